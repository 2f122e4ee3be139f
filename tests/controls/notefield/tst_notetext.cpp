// The note field's text: lines in and out, the three ways of counting positions, and replace.
#include "NoteText.h"
#include "TextPosSupport.h"

using controls::NoteText;
using controls::TextChange;
using controls::TextPos;

class TestNoteText : public QObject {
    Q_OBJECT
private slots:
    void linesInAndOut_data();
    void linesInAndOut();
    void positionsBothWays_data();
    void positionsBothWays();
    void replace_data();
    void replace();
    void lengthFollowsEveryEdit();
};

// Each row gives lines for setLines, the text text() must write for them, and the lines that
// lines() returns both after setLines and after setText of that text.
void TestNoteText::linesInAndOut_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("linesBack");
    QTest::newRow("none") << QStringList{} << "" << QStringList{};
    // A lone empty line is written as one break, so a last empty line adds a break to text():
    // {"a", ""} gives "a\n\n", and setText turns that back into two lines, not three.
    QTest::newRow("one empty") << QStringList{""} << "\n" << QStringList{""};
    QTest::newRow("one") << QStringList{"a"} << "a" << QStringList{"a"};
    QTest::newRow("empty last") << QStringList{"a", ""} << "a\n\n" << QStringList{"a", ""};
    QTest::newRow("two empty") << QStringList{"", ""} << "\n\n" << QStringList{"", ""};
    QTest::newRow("inner empty") << QStringList{"a", "", "b"} << "a\n\nb" << QStringList{"a", "", "b"};
    // U+2028, CR LF, a lone CR and U+2029 inside a given line each start a new line, and text()
    // writes every break as '\n'.
    QTest::newRow("breaks inside lines are split")
        << QStringList{"a\u2028b", "c\r\nd", "e\rf\u2029g"} << "a\nb\nc\nd\ne\nf\ng"
        << QStringList{"a", "b", "c", "d", "e", "f", "g"};
}

void TestNoteText::linesInAndOut()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, text);
    QFETCH(QStringList, linesBack);
    NoteText t;
    t.setLines(lines);
    QCOMPARE(t.text(), text);
    QCOMPARE(t.lines(), linesBack);
    // allLines() follows the written text, so for "one empty" it holds two empty lines where
    // lines() holds one.
    QCOMPARE(t.allLines(), text.split(QLatin1Char('\n')));
    // length() counts every break as two units, a CR and an LF: "a\n\nb" has 4 characters and two
    // breaks, so its length is 6.
    QCOMPARE(t.length(), text.size() + text.count(QLatin1Char('\n')));
    NoteText fromText;
    fromText.setText(text);
    QCOMPARE(fromText.lines(), linesBack);
}

// Each row pairs a TextPos with its position, which counts two units per break, and its offset,
// which counts one.
void TestNoteText::positionsBothWays_data()
{
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<TextPos>("pos");
    QTest::addColumn<qsizetype>("offset");
    // "ab", "", "cde", "f": lines start at 0, 4, 6 and 11.
    QTest::newRow("start") << qsizetype(0) << TextPos{0, 0} << qsizetype(0);
    QTest::newRow("end of a line") << qsizetype(2) << TextPos{0, 2} << qsizetype(2);
    QTest::newRow("empty line") << qsizetype(4) << TextPos{1, 0} << qsizetype(3);
    // The 'd' of "cde" is at position 2+2+0+2+1 = 7 and at offset 2+1+0+1+1 = 5.
    QTest::newRow("inside a line") << qsizetype(7) << TextPos{2, 1} << qsizetype(5);
    QTest::newRow("last line") << qsizetype(11) << TextPos{3, 0} << qsizetype(8);
    QTest::newRow("end of the text") << qsizetype(12) << TextPos{3, 1} << qsizetype(9);
}

void TestNoteText::positionsBothWays()
{
    QFETCH(qsizetype, position);
    QFETCH(TextPos, pos);
    QFETCH(qsizetype, offset);
    NoteText t;
    t.setLines({"ab", "", "cde", "f"});
    QCOMPARE(t.posAt(position), pos);
    QCOMPARE(t.position(pos), position);
    QCOMPARE(t.offset(pos), offset);
    QCOMPARE(t.posAtOffset(offset), pos);
    // Between the CR and the LF of the break behind a line the position stands before the break.
    const TextPos lineEnd{pos.line, int(t.line(pos.line).size())};
    // The last line has no break behind it. For "start", lineEnd is {0, 2} at position 2, and
    // posAt(3) must give {0, 2}, not {1, 0}.
    if (pos.line + 1 < t.lineCount())
        QCOMPARE(t.posAt(t.position(lineEnd) + 1), lineEnd);
    // Beyond the ends: the ends.
    QCOMPARE(t.posAt(-5), (TextPos{0, 0}));
    // 99 lies past 12, the text's end, so it clamps to end(), {3, 1}.
    QCOMPARE(t.posAt(99), t.end());
}

void TestNoteText::replace_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<TextPos>("from");
    QTest::addColumn<TextPos>("to");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QList<int>>("change"); // first line, lines removed, lines inserted
    // In "typing" one line is replaced by one: the first line is 1, one line is removed and one is
    // inserted.
    QTest::newRow("typing") << "ab\ncd" << TextPos{1, 1} << TextPos{1, 1} << "x" << "ab\ncxd" << "" << QList<int>{1, 1, 1};
    QTest::newRow("line break") << "ab\ncd" << TextPos{0, 1} << TextPos{0, 1} << "\n" << "a\nb\ncd" << ""
                                << QList<int>{0, 1, 2};
    // A range over a break returns the break as "\n" and reports both lines as removed and the
    // joined line as the one inserted.
    QTest::newRow("join two lines") << "ab\ncd" << TextPos{0, 2} << TextPos{1, 0} << "" << "abcd" << "\n"
                                    << QList<int>{0, 2, 1};
    QTest::newRow("from a line start into the next line")
        << "first\nlong line\nlast" << TextPos{1, 0} << TextPos{2, 2} << "" << "first\nst" << "long line\nla"
        << QList<int>{1, 2, 1};
    QTest::newRow("a whole line with its break") << "a\nb\nc" << TextPos{1, 0} << TextPos{2, 0} << "" << "a\nc"
                                                 << "b\n" << QList<int>{1, 2, 1};
    QTest::newRow("lines over lines") << "a\nb\nc" << TextPos{0, 1} << TextPos{2, 0} << "X\nY\nZ\n"
                                      << "aX\nY\nZ\nc" << "\nb\n" << QList<int>{0, 3, 4};
    // With from behind to, the range is taken as {0, 1} to {0, 3}, so "bc" is removed.
    QTest::newRow("backwards range") << "abc" << TextPos{0, 3} << TextPos{0, 1} << "" << "a" << "bc"
                                     << QList<int>{0, 1, 1};
    // The CR LF and the U+2028 in the inserted text each make one break, so one line becomes
    // three.
    QTest::newRow("other breaks pasted") << "ab" << TextPos{0, 1} << TextPos{0, 1} << "1\r\n2\u20283" << "a1\n2\n3b"
                                         << "" << QList<int>{0, 1, 3};
    // Removing everything leaves one empty line, which is reported as one line inserted.
    QTest::newRow("everything") << "a\nb" << TextPos{0, 0} << TextPos{1, 1} << "" << "" << "a\nb" << QList<int>{0, 2, 1};
}

void TestNoteText::replace()
{
    QFETCH(QString, before);
    QFETCH(TextPos, from);
    QFETCH(TextPos, to);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(QString, removed);
    QFETCH(QList<int>, change);
    NoteText t;
    t.setText(before);
    QList<int> told;
    // Only the last change told is kept, and that is the one compared.
    t.setChangeListener([&](const TextChange &c) { told = {c.firstLine, c.linesRemoved, c.linesInserted}; });
    QCOMPARE(t.replace(from, to, inserted), removed);
    QCOMPARE(t.text(), after);
    QCOMPARE(told, change);
    QCOMPARE(t.length(), after.size() + after.count(QLatin1Char('\n')));
    // The removed text put back where it was gives the text before.
    const TextPos start = std::min(from, to);
    // The end is measured in the inserted text with plain breaks: for "other breaks pasted" it is
    // {2, 1}, behind the "3", and putting "" over {0, 1} to {2, 1} gives "ab" again.
    t.replace(start, NoteText::endOf(start, NoteText::withPlainBreaks(inserted)), removed);
    QCOMPARE(t.text(), before);
}

void TestNoteText::lengthFollowsEveryEdit()
{
    // Positions far down are asked for between edits near the top, so that the starts worked
    // out earlier must be forgotten where an edit changed them.
    QStringList lines;
    // The 3000 lines hold 0 to 6 'x's in turn, so each line start differs from the one before.
    for (int i = 0; i < 3000; ++i)
        lines << QString(i % 7, QLatin1Char('x'));
    NoteText t;
    t.setLines(lines);
    for (int step = 0; step < 50; ++step) {
        const TextPos near{step % 5, 0};
        // Every third step inserts a break and so shifts every line below by one; the other steps
        // lengthen an early line by one character.
        t.replace(near, near, step % 3 == 0 ? QStringLiteral("ab\ncd") : QStringLiteral("q"));
        // Every fourth step also removes line step together with its break, which lowers the line
        // count.
        if (step % 4 == 0)
            t.replace({step, 0}, {step + 1, 0}, QString());
        const QString all = t.text();
        QCOMPARE(t.length(), all.size() + all.count(QLatin1Char('\n')));
        // far moves up one line each step but stays thousands of lines below the edits.
        const int far = t.lineCount() - 1 - step;
        qsizetype expected = 0;
        for (int i = 0; i < far; ++i)
            expected += t.line(i).size() + 2;
        QCOMPARE(t.position({far, 0}), expected);
        // One unit past the start of line far lies inside the line if it has a character;
        // otherwise it lies between the CR and LF of its break and stays at {far, 0}.
        QCOMPARE(t.posAt(expected + 1), (TextPos{far, qMin(1, int(t.line(far).size()))}));
    }
}

QTEST_APPLESS_MAIN(TestNoteText)
#include "tst_notetext.moc"
