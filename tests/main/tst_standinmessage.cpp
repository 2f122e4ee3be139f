// The German text that names the characters an input lost and what stands in their place.
#include "StandInMessage.h"

#include <QTest>

using platform::AnsiStandIn;

Q_DECLARE_METATYPE(QList<AnsiStandIn>)

class TestStandInMessage : public QObject {
    Q_OBJECT
private slots:
    void text_data();
    void text();
};

void TestStandInMessage::text_data()
{
    const QString start = QStringLiteral("Nicht jedes Zeichen lässt sich in der Site-Datei speichern. Ersetzt wurde ");
    QTest::addColumn<QList<AnsiStandIn>>("replaced");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << QList<AnsiStandIn>{{"ő", "ö"}} << start + "„ő“ durch „ö“.";
    // The characters with the same stand-in are named together.
    QTest::newRow("grouped") << QList<AnsiStandIn>{{"ש", "?"}, {"ő", "ö"}, {"😀", "?"}, {"ל", "?"}}
                             << start + "„ש“, „😀“ und „ל“ durch „?“; „ő“ durch „ö“.";
    // What cannot be seen is named by its code; what went without a stand-in, as nothing.
    QTest::newRow("invisible") << QList<AnsiStandIn>{{"\u200B", ""}, {"\u2003", " "}}
                               << start + "U+200B durch nichts; U+2003 durch U+0020.";
    QList<AnsiStandIn> many;
    for (char16_t c = u'א'; c < u'א' + 15; ++c)
        many << AnsiStandIn{QString(QChar(c)), "?"};
    QString named;
    for (int i = 0; i < 12; ++i)
        named += QStringLiteral("„%1“%2").arg(QChar(u'א' + i)).arg(i < 10 ? ", " : i == 10 ? " und " : "");
    QTest::newRow("more than are named") << many << start + named + " durch „?“; dazu 3 weitere Zeichen.";
}

void TestStandInMessage::text()
{
    QFETCH(QList<AnsiStandIn>, replaced);
    QFETCH(QString, text);
    QCOMPARE(standinmessage::text(replaced), text);
}

QTEST_APPLESS_MAIN(TestStandInMessage)
#include "tst_standinmessage.moc"
