#include "RichEdit.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

using platform::RichEdit;

namespace {

// Pasting and dropping text both end in insertFromMimeData.
struct PastingField : RichEdit {
    using RichEdit::insertFromMimeData;
};

} // namespace

class TestRichEdit : public QObject {
    Q_OBJECT
private slots:
    void linesRoundTrip_data();
    void linesRoundTrip();
    void hiddenFieldKeepsItsLinesUntilShown();
    void maxLengthRefusesTyping();
    void headingRefusesReturn();
    void textLengthCountsBreaksAsTwo();
    void pastedSeparatorsBecomeLineBreaks_data();
    void pastedSeparatorsBecomeLineBreaks();
    void appendedLinesKeepCaretAndHistory_data();
    void appendedLinesKeepCaretAndHistory();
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

void TestRichEdit::pastedSeparatorsBecomeLineBreaks_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line separators") << QStringLiteral("eins\u2028zwei\u2028drei");
    QTest::newRow("paragraph separators") << QStringLiteral("eins\u2029zwei\u2029drei");
    QTest::newRow("CR LF") << QStringLiteral("eins\r\nzwei\r\ndrei");
    QTest::newRow("mixed") << QStringLiteral("eins\u2029zwei\rdrei");
}

void TestRichEdit::pastedSeparatorsBecomeLineBreaks()
{
    QFETCH(QString, pasted);
    PastingField field;
    field.show();
    QMimeData data;
    data.setText(pasted);
    field.insertFromMimeData(&data);
    QCOMPARE(field.lines(), (QStringList{"eins", "zwei", "drei"}));
    QCOMPARE(field.textLength(), qsizetype(16));
    // Positions count each break as two: "drei" starts at 12.
    field.setSelection(12, 4);
    QCOMPARE(field.textCursor().selectedText(), QStringLiteral("drei"));
    QCOMPARE(field.selStart(), 12);
    QCOMPARE(field.selLength(), 4);
}

void TestRichEdit::appendedLinesKeepCaretAndHistory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("empty field") << QString() << 0 << 0 << QStringList{"/a", "/b"};
    QTest::newRow("caret inside") << QStringLiteral("eins\nzwei") << 2 << 0 << QStringList{"eins", "zwei", "/a", "/b"};
    QTest::newRow("caret at the end") << QStringLiteral("eins") << 4 << 0 << QStringList{"eins", "/a", "/b"};
    QTest::newRow("selection") << QStringLiteral("eins\nzwei") << 1 << 6 << QStringList{"eins", "zwei", "/a", "/b"};
    QTest::newRow("text ends with a break") << QStringLiteral("eins\n") << 6 << 0 << QStringList{"eins", "/a", "/b"};
}

void TestRichEdit::appendedLinesKeepCaretAndHistory()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    RichEdit field;
    field.show();
    field.setFocus();
    // Typed, so that there is a history to keep.
    for (QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(&field, Qt::Key_Return);
        else
            QTest::keyClicks(&field, QString(c));
    }
    const QStringList before = field.lines();
    field.setSelection(caret, selected);
    const int start = field.selStart();
    const int length = field.selLength();
    QSignalSpy changes(&field, &RichEdit::changed);

    field.appendLines({QStringLiteral("/a"), QStringLiteral("/b")});
    QCOMPARE(field.lines(), after);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field.selStart(), start);
    QCOMPARE(field.selLength(), length);
    // One undo step takes the names away again; the typing before it stays undoable.
    QVERIFY(field.canUndo());
    field.undo();
    QCOMPARE(field.lines(), before);
    QCOMPARE(field.canUndo(), !typed.isEmpty());
}

QTEST_MAIN(TestRichEdit)
#include "tst_richedit.moc"
