// The window's fields keep what the site file keeps: characters outside its code page are shown
// as their stand-ins when they come in, the user is told which, and the save writes what was
// shown. The fields' colours come from the window, not from the desktop.
#include "FormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>

namespace {

TForm1 *startWithEmptySites(FormFixture &f)
{
    f.writeConfig();
    f.writePlainSite(1, QList<QStringList>(24));
    f.writePlainSite(2, QList<QStringList>(24));
    return f.start();
}

// The boxes asked since the last look, once the window has shown what it defers.
QStringList boxesAsked(FormFixture &f)
{
    QCoreApplication::processEvents();
    QStringList texts;
    for (const platform::AskedBox &box : f.boxes.asked())
        texts << box.text;
    f.boxes.clear();
    return texts;
}

} // namespace

class TestFieldCodePage : public QObject {
    Q_OBJECT
private slots:
    void pastedTextIsKeptAsTheFileKeepsIt_data();
    void pastedTextIsKeptAsTheFileKeepsIt();
    void typedCharacterIsToldInABoxOnce();
    void darkDesktopGivesNoLightTextOnWhite();
};

void TestFieldCodePage::pastedTextIsKeptAsTheFileKeepsIt_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("told");
    QTest::newRow("text field") << "Rich1" << QStringLiteral("abc שלום ő Привет 😀") << QStringLiteral("abc ???? ö ?????? ?")
                                << QStringLiteral("„ő“ durch „ö“");
    QTest::newRow("heading") << "de2" << QStringLiteral("Ű\u2212ﬁ") << QStringLiteral("Ü-fi")
                             << QStringLiteral("„Ű“ durch „Ü“; „−“ durch „-“; „ﬁ“ durch „fi“");
}

void TestFieldCodePage::pastedTextIsKeptAsTheFileKeepsIt()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QFETCH(QString, told);
    FormFixture f;
    TForm1 *form = startWithEmptySites(f);
    QVERIFY(form);
    auto *target = form->control<controls::NoteField>(field);
    target->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    // The field shows what the file will keep, and the user is told which characters went.
    QCOMPARE(target->firstLine(), kept);
    const QStringList boxes = boxesAsked(f);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(told), qPrintable(boxes.first()));
    QVERIFY(form->logLines().contains(boxes.first()));
    // The save writes what was shown; the next load shows what was written.
    QTest::keyClick(target, Qt::Key_S, Qt::ControlModifier);
    const platform::ReadResult read = platform::readAnsiLines(f.path(QStringLiteral("01 Site.QIV")));
    QVERIFY(read.lines.contains(kept));
    form->Load(form);
    QCOMPARE(form->control<controls::NoteField>(field)->firstLine(), kept);
}

void TestFieldCodePage::typedCharacterIsToldInABoxOnce()
{
    FormFixture f;
    TForm1 *form = startWithEmptySites(f);
    QVERIFY(form);
    controls::NoteField *field = form->Rich(1);
    field->setFocus();
    const auto type = [field](const QString &text) {
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_unknown, text, {});
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_unknown, text, {});
    };
    type(QStringLiteral("ő"));
    QCOMPARE(boxesAsked(f).size(), 1);
    // The same character typed again is only logged; a new one is shown again.
    type(QStringLiteral("ő"));
    QCOMPARE(boxesAsked(f).size(), 0);
    type(QStringLiteral("ű"));
    QCOMPARE(boxesAsked(f).size(), 1);
    QCOMPARE(field->firstLine(), QStringLiteral("ööü"));
    QCOMPARE(form->logLines().filter(QStringLiteral("„ő“ durch „ö“")).size(), 2);
}

void TestFieldCodePage::darkDesktopGivesNoLightTextOnWhite()
{
    // A dark desktop scheme: light text on a dark face.
    const QPalette before = QGuiApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    QApplication::setPalette(dark);
    FormFixture f;
    TForm1 *form = startWithEmptySites(f);
    QVERIFY(form);
    // A load and an emptied site both give every field the text colour of its own face.
    f.boxes.queueAnswer(platform::BoxAnswer::Yes);
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = 1; controls::NoteField *field = form->Rich(n); ++n) {
            const QColor face = field->palette().color(QPalette::Base);
            QCOMPARE(face, QColor(Qt::white));
            QCOMPARE(field->textColor(), QColor(Qt::black));
        }
        form->ClearAll(form);
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TestFieldCodePage)
#include "tst_fieldcodepage.moc"
