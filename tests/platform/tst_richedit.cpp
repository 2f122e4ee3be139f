/*
 * Tests platform::RichEdit as a field whose text is a list of lines, driven through setLines,
 * lines, appendLines and real key events. Each case checks that lines come back exactly as set,
 * empty first and last lines included, both in the plain view and in the grouped view, where one
 * paragraph of the document holds many lines. A field that is not yet shown keeps its lines
 * without building its document, and building it later emits no change and leaves nothing to undo.
 * Positions and lengths count each line break as two characters, whichever separator a paste
 * brought in.
 */
#include "RichEdit.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using platform::RichEdit;

namespace {

// Pasting and dropping text both end in insertFromMimeData.
struct PastingField : RichEdit {
    using RichEdit::insertFromMimeData;
};

} // namespace

// Each private slot is one test case; a slot ending in _data fills the table that the slot of the
// same name then runs once per row.
class TestRichEdit : public QObject {
    Q_OBJECT
private slots:
    void linesRoundTrip_data();
    void linesRoundTrip();
    void groupedViewTypesLinesAsAnyField();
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
    // Every row is added twice, once for the plain view and once for the grouped one, with the
    // view's name appended to the row's name.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("grouped");
    // Long enough for several paragraphs of a grouped view, with empty lines at their edges.
    QStringList many;
    // Five of the first 300 lines are empty (0, 63, 126, 189 and 252), and a sixth empty line ends
    // the list, so it holds 301 lines.
    for (int i = 0; i < 300; ++i)
        many << (i % 63 == 0 ? QString() : QStringLiteral("line %1").arg(i));
    many << QString();
    for (bool grouped : {false, true}) {
        const char *view = grouped ? " (grouped)" : "";
        QTest::addRow("none%s", view) << QStringList() << grouped;
        QTest::addRow("one%s", view) << QStringList{"a"} << grouped;
        QTest::addRow("one empty%s", view) << QStringList{""} << grouped;
        QTest::addRow("empty last%s", view) << QStringList{"a", ""} << grouped;
        QTest::addRow("two empty%s", view) << QStringList{"", ""} << grouped;
        QTest::addRow("inner empty%s", view) << QStringList{"a", "", "b"} << grouped;
        QTest::addRow("nbsp and umlauts%s", view)
            << QStringList{QStringLiteral("a\u00A0b"), QStringLiteral("Grüße")} << grouped;
        QTest::addRow("many%s", view) << many << grouped;
    }
}

void TestRichEdit::linesRoundTrip()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, grouped);
    RichEdit shown;
    shown.setGroupedLines(grouped);
    // Without word wrap, each line takes exactly one display line, so the display line count can
    // equal the line count.
    shown.setWordWrap(false);
    shown.show();
    shown.setLines(lines);
    QCOMPARE(shown.lines(), lines);
    // Each line shows as a line of its own.
    QCOMPARE(shown.displayLineCount(), lines.size());
    // Setting the same text again gives the same lines: nothing grows or shrinks.
    shown.setLines(shown.lines());
    QCOMPARE(shown.lines(), lines);
    // The same through a hidden field, whose lines wait until it is shown.
    RichEdit hidden;
    hidden.setGroupedLines(grouped);
    // The lines are set while the field is hidden, so they must survive until show builds the
    // document.
    hidden.setLines(lines);
    hidden.show();
    QCOMPARE(hidden.lines(), lines);
}

void TestRichEdit::groupedViewTypesLinesAsAnyField()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    RichEdit view;
    view.setGroupedLines(true);
    view.show();
    view.setLines(lines);
    // A new line typed in the middle of a paragraph of many lines, and a line joined to its
    // neighbour across the end of one.
    QTextCursor cursor(view.document());
    // The caret goes 11 characters in, between "line" and " 1" of the second line; inside a
    // paragraph, lines are parted by one line separator that counts as one document position.
    cursor.setPosition(QStringLiteral("line 0\nline").size());
    view.setTextCursor(cursor);
    QTest::keyClick(&view, Qt::Key_Return);
    lines[1] = QStringLiteral(" 1");
    lines.insert(1, QStringLiteral("line"));
    QCOMPARE(view.lines(), lines);
    // The third paragraph now starts with "line 64", after the two halves of the first.
    cursor.setPosition(view.document()->findBlockByNumber(2).position());
    QCOMPARE(cursor.block().text().section(QChar::LineSeparator, 0, 0), QStringLiteral("line 64"));
    view.setTextCursor(cursor);
    QTest::keyClick(&view, Qt::Key_Backspace);
    lines[64] += lines.takeAt(65);
    QCOMPARE(view.lines(), lines);
}

void TestRichEdit::hiddenFieldKeepsItsLinesUntilShown()
{
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("line %1").arg(i);
    RichEdit field;
    // The spy exists before setLines, so it counts that emission too.
    QSignalSpy changes(&field, &RichEdit::changed);
    field.setLines(many);
    // setLines emits changed once, even though the field is hidden.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field.lines(), many);
    // firstLine answers from the kept lines before any document exists.
    QCOMPARE(field.firstLine(), QStringLiteral("line 0"));
    field.show();
    // Building the document later is no change of the text.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(field.lines(), many);
    // Building the document on show must leave no undo step.
    QVERIFY(!field.canUndo());
}

void TestRichEdit::maxLengthRefusesTyping()
{
    RichEdit field;
    field.setMaxLength(5);
    field.show();
    field.setFocus();
    // Seven keys are typed, and the last two are refused once five characters are in.
    QTest::keyClicks(&field, QStringLiteral("abcdefg"));
    QCOMPARE(field.lines(), QStringList{"abcde"});
}

void TestRichEdit::headingRefusesReturn()
{
    RichEdit field;
    // With returns not wanted, Return is ignored, and the later text joins the same line.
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
    // "ab" (2) + break (2) + "c" (1) = 5.
    QCOMPARE(field.textLength(), qsizetype(5));
}

void TestRichEdit::pastedSeparatorsBecomeLineBreaks_data()
{
    QTest::addColumn<QString>("pasted");
    // Each row parts the same three words with another separator; the last mixes a paragraph
    // separator with a lone carriage return.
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
    // Goes straight down the paste and drop path, which the using-declaration in PastingField
    // makes public.
    field.insertFromMimeData(&data);
    QCOMPARE(field.lines(), (QStringList{"eins", "zwei", "drei"}));
    // 4 + 2 + 4 + 2 + 4 = 16, every break counting two, whatever separator it came from.
    QCOMPARE(field.textLength(), qsizetype(16));
    // Positions count each break as two: "drei" starts at 12.
    field.setSelection(12, 4);
    // The field's position 12 with length 4 must map onto exactly "drei" in the document, where
    // each break counts as one.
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
    // Caret and selection count breaks as two: the "selection" row starts after "e" and spans
    // "ins", the break (2) and "z"; in the last row the caret sits after the break at 6, and the
    // appended lines take the place of the empty last line instead of following it.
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
        // Each newline is typed as Return, so the break is made the way a user makes it.
        if (c == QLatin1Char('\n'))
            QTest::keyClick(&field, Qt::Key_Return);
        else
            QTest::keyClicks(&field, QString(c));
    }
    const QStringList before = field.lines();
    field.setSelection(caret, selected);
    // Start and length are read back from the field rather than taken from the row, and the append
    // must leave them unchanged.
    const int start = field.selStart();
    const int length = field.selLength();
    // The spy is made after the typing, so it counts only the append.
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
    // With nothing typed, the append was the only step; otherwise, after undoing it, the typing is
    // still there to undo.
    QCOMPARE(field.canUndo(), !typed.isEmpty());
}

QTEST_MAIN(TestRichEdit)
#include "tst_richedit.moc"
