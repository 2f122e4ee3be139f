#include "RichEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using platform::RichEdit;

class TestRichEdit : public QObject {
    Q_OBJECT
private slots:
    void linesRoundTrip_data();
    void linesRoundTrip();
    void hiddenFieldKeepsItsLinesUntilShown();
    void maxLengthRefusesTyping();
    void headingRefusesReturn();
    void textLengthCountsBreaksAsTwo();
};

void TestRichEdit::linesRoundTrip_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList{"a"};
    QTest::newRow("one empty") << QStringList{""};
    QTest::newRow("empty last") << QStringList{"a", ""};
    QTest::newRow("two empty") << QStringList{"", ""};
    QTest::newRow("inner empty") << QStringList{"a", "", "b"};
    QTest::newRow("nbsp and umlauts") << QStringList{QStringLiteral("a\u00A0b"), QStringLiteral("Grüße")};
}

void TestRichEdit::linesRoundTrip()
{
    QFETCH(QStringList, lines);
    RichEdit shown;
    shown.show();
    shown.setLines(lines);
    QCOMPARE(shown.lines(), lines);
    // Setting the same text again gives the same lines: nothing grows or shrinks.
    shown.setLines(shown.lines());
    QCOMPARE(shown.lines(), lines);
}

void TestRichEdit::hiddenFieldKeepsItsLinesUntilShown()
{
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("line %1").arg(i);
    RichEdit field;
    QSignalSpy changes(&field, &RichEdit::changed);
    field.setLines(many);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field.lines(), many);
    QCOMPARE(field.firstLine(), QStringLiteral("line 0"));
    field.show();
    // Building the document later is no change of the text.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field.lines(), many);
    QVERIFY(!field.canUndo());
}

void TestRichEdit::maxLengthRefusesTyping()
{
    RichEdit field;
    field.setMaxLength(5);
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("abcdefg"));
    QCOMPARE(field.lines(), QStringList{"abcde"});
}

void TestRichEdit::headingRefusesReturn()
{
    RichEdit field;
    field.setWantReturns(false);
    field.show();
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClicks(&field, QStringLiteral("c"));
    QCOMPARE(field.lines(), QStringList{"abc"});
}

void TestRichEdit::textLengthCountsBreaksAsTwo()
{
    RichEdit field;
    field.setLines({QStringLiteral("ab"), QStringLiteral("c")});
    QCOMPARE(field.textLength(), qsizetype(5));
}

QTEST_MAIN(TestRichEdit)
#include "tst_richedit.moc"
