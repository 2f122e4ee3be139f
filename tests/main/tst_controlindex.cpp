// Looking controls up by name through the remembered index: it must find what a search of
// the children finds, also after controls go, are renamed or share a name.
#include "ControlIndex.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

class TestControlIndex : public QObject {
    Q_OBJECT
private slots:
    void findsWhatASearchFinds_data();
    void findsWhatASearchFinds();
};

void TestControlIndex::findsWhatASearchFinds_data()
{
    QTest::addColumn<bool>("rememberAll");
    QTest::newRow("learnt on first look-up") << false;
    QTest::newRow("all remembered at once") << true;
}

void TestControlIndex::findsWhatASearchFinds()
{
    QFETCH(bool, rememberAll);
    QWidget window;
    auto *inner = new QWidget(&window);
    auto *edit = new QLineEdit(inner);
    edit->setObjectName(QStringLiteral("Edit1"));
    auto *label = new QLabel(&window);
    label->setObjectName(QStringLiteral("Label1"));
    auto *action = new QAction(&window);
    action->setObjectName(QStringLiteral("Item1"));
    auto *twinA = new QLabel(inner);
    twinA->setObjectName(QStringLiteral("Twin"));
    auto *twinB = new QLabel(&window);
    twinB->setObjectName(QStringLiteral("Twin"));

    ControlIndex index(&window);
    if (rememberAll)
        index.rememberAll();
    QCOMPARE(index.find<QLineEdit>(QStringLiteral("Edit1")), edit);
    QCOMPARE(index.find<QWidget>(QStringLiteral("Edit1")), edit);
    QCOMPARE(index.find<QAction>(QStringLiteral("Item1")), action);
    // The wrong type, an unknown name and the empty name find nothing.
    QCOMPARE(index.find<QLabel>(QStringLiteral("Edit1")), nullptr);
    QCOMPARE(index.find<QWidget>(QStringLiteral("Nowhere")), nullptr);
    QCOMPARE(index.find<QObject>(QString()), nullptr);
    // A shared name finds what findChild finds.
    QCOMPARE(index.find<QLabel>(QStringLiteral("Twin")), window.findChild<QLabel *>(QStringLiteral("Twin")));

    // A control created after the index was filled.
    auto *late = new QLineEdit(&window);
    late->setObjectName(QStringLiteral("Edit2"));
    QCOMPARE(index.find<QLineEdit>(QStringLiteral("Edit2")), late);

    // A renamed control answers only to its new name.
    label->setObjectName(QStringLiteral("Label2"));
    QCOMPARE(index.find<QLabel>(QStringLiteral("Label1")), nullptr);
    QCOMPARE(index.find<QLabel>(QStringLiteral("Label2")), label);

    // A deleted control is gone, and one newly given its name is found instead.
    delete edit;
    QCOMPARE(index.find<QLineEdit>(QStringLiteral("Edit1")), nullptr);
    auto *again = new QLineEdit(&window);
    again->setObjectName(QStringLiteral("Edit1"));
    QCOMPARE(index.find<QLineEdit>(QStringLiteral("Edit1")), again);
}

QTEST_MAIN(TestControlIndex)
#include "tst_controlindex.moc"
