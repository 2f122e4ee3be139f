#include "NoteField.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using controls::NoteField;

class TestNoteField : public QObject {
    Q_OBJECT
private slots:
    void linesRoundTrip_data();
    void linesRoundTrip();
    void linesTypedAcrossParagraphs();
    void positionsCountEveryBreakAsTwo_data();
    void positionsCountEveryBreakAsTwo();
    void thirdClickSelectsTheLine();
    void hiddenFieldKeepsItsLinesUntilShown();
    void maxLengthRefusesTyping();
    void headingRefusesReturn();
    void textLengthCountsBreaksAsTwo();
    void pastedSeparatorsBecomeLineBreaks_data();
    void pastedSeparatorsBecomeLineBreaks();
    void appendedLinesKeepCaretAndHistory_data();
    void appendedLinesKeepCaretAndHistory();
    void emptiedFieldForgetsItsHistory_data();
    void emptiedFieldForgetsItsHistory();
    void historyEmptiedInsideAGroupKeepsTheGroupWhole();
};

namespace {

// Lines enough for several of the document's paragraphs, with empty lines at their edges.
QStringList manyLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << (i % 63 == 0 ? QString() : QStringLiteral("line %1").arg(i));
    return lines;
}

// Where a line and column stand as the class library counts: a line break counts as two.
int windowsPosition(const QStringList &lines, int line, int column)
{
    int position = column;
    for (int i = 0; i < line; ++i)
        position += int(lines.at(i).size()) + 2;
    return position;
}

} // namespace

void TestNoteField::linesRoundTrip_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList{"a"};
    QTest::newRow("one empty") << QStringList{""};
    QTest::newRow("empty last") << QStringList{"a", ""};
    QTest::newRow("two empty") << QStringList{"", ""};
    QTest::newRow("inner empty") << QStringList{"a", "", "b"};
    QTest::newRow("nbsp and umlauts") << QStringList{QStringLiteral("a\u00A0b"), QStringLiteral("Grüße")};
    QTest::newRow("many") << manyLines(300) + QStringList{QString()};
}

void TestNoteField::linesRoundTrip()
{
    QFETCH(QStringList, lines);
    NoteField shown;
    shown.setWordWrap(false);
    shown.show();
    shown.setLines(lines);
    QCOMPARE(shown.lines(), lines);
    QCOMPARE(shown.lineCount(), lines.size());
    // Each line shows as a line of its own.
    QCOMPARE(shown.displayLineCount(), lines.size());
    // Setting the same text again gives the same lines: nothing grows or shrinks.
    shown.setLines(shown.lines());
    QCOMPARE(shown.lines(), lines);
    // The same through a hidden field, whose lines wait until it is shown.
    NoteField hidden;
    hidden.setLines(lines);
    hidden.show();
    QCOMPARE(hidden.lines(), lines);
}

void TestNoteField::linesTypedAcrossParagraphs()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    NoteField field;
    field.show();
    field.setLines(lines);
    // A new line typed in the middle of a paragraph of many lines, and a line joined to its
    // neighbour across the end of one.
    field.setSelection(windowsPosition(lines, 1, 4), 0);
    QTest::keyClick(&field, Qt::Key_Return);
    lines[1] = QStringLiteral(" 1");
    lines.insert(1, QStringLiteral("line"));
    QCOMPARE(field.lines(), lines);
    QCOMPARE(field.selStart(), windowsPosition(lines, 2, 0));
    // Line 64 joined to the line above, by Backspace at its start.
    field.setSelection(windowsPosition(lines, 65, 0), 0);
    QTest::keyClick(&field, Qt::Key_Backspace);
    lines[64] += lines.takeAt(65);
    QCOMPARE(field.lines(), lines);
    QCOMPARE(field.selStart(), windowsPosition(lines, 64, QStringLiteral("line 63").size()));
    // Positions after the edits still count every break as two.
    field.setSelection(windowsPosition(lines, 150, 5), 3);
    QCOMPARE(field.selectedText(), lines.at(150).mid(5, 3));
}

void TestNoteField::positionsCountEveryBreakAsTwo_data()
{
    const QStringList lines = manyLines(200);
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("selected");
    QTest::newRow("start") << 0 << 0 << QString();
    QTest::newRow("word in the first paragraph") << 5 << 2 << QStringLiteral("ne ");
    QTest::newRow("last line of a paragraph") << 62 << 5 << QStringLiteral("62");
    QTest::newRow("empty line at a paragraph's edge") << 63 << 0 << QString();
    QTest::newRow("first line of the next paragraph") << 64 << 0 << QStringLiteral("line");
    QTest::newRow("across the end of a paragraph") << 127 << 5 << QStringLiteral("127\nline 128");
    QTest::newRow("across an empty line") << 125 << 5 << QStringLiteral("125\n\nline 127");
    QTest::newRow("end of the last line") << 199 << 8 << QString();
}

void TestNoteField::positionsCountEveryBreakAsTwo()
{
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, selected);
    const QStringList lines = manyLines(200);
    NoteField field;
    field.show();
    field.setLines(lines);
    const int start = windowsPosition(lines, line, column);
    // The selected breaks count two each; the length is given as the class library counts.
    const int windowsLength = int(selected.size() + selected.count(QLatin1Char('\n')));
    field.setSelection(start, windowsLength);
    QCOMPARE(field.selectedText(), selected);
    QCOMPARE(field.selStart(), start);
    QCOMPARE(field.selLength(), windowsLength);
    // A position between the CR and the LF of a break stays before the break.
    const int lineEnd = windowsPosition(lines, line, int(lines.at(line).size()));
    field.setSelection(lineEnd + 1, 0);
    QCOMPARE(field.selStart(), lineEnd);
}

void TestNoteField::thirdClickSelectsTheLine()
{
    NoteField field;
    field.resize(300, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines(manyLines(100));
    field.setSelection(windowsPosition(manyLines(100), 5, 2), 0);
    const QPoint at = field.cursorRect().center();
    QTest::mouseDClick(field.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(field.selectedText(), QStringLiteral("line 5\n"));
}

void TestNoteField::hiddenFieldKeepsItsLinesUntilShown()
{
    QStringList many;
    for (int i = 0; i < 1000; ++i)
        many << QStringLiteral("line %1").arg(i);
    NoteField field;
    QSignalSpy changes(&field, &NoteField::changed);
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

void TestNoteField::maxLengthRefusesTyping()
{
    NoteField field;
    field.setMaxLength(5);
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("abcdefg"));
    QCOMPARE(field.lines(), QStringList{"abcde"});
}

void TestNoteField::headingRefusesReturn()
{
    NoteField field;
    field.setWantReturns(false);
    field.show();
    QTest::keyClicks(&field, QStringLiteral("ab"));
    QTest::keyClick(&field, Qt::Key_Return);
    QTest::keyClicks(&field, QStringLiteral("c"));
    QCOMPARE(field.lines(), QStringList{"abc"});
}

void TestNoteField::textLengthCountsBreaksAsTwo()
{
    NoteField field;
    field.setLines({QStringLiteral("ab"), QStringLiteral("c")});
    QCOMPARE(field.textLength(), qsizetype(5));
}

void TestNoteField::pastedSeparatorsBecomeLineBreaks_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::newRow("line separators") << QStringLiteral("eins\u2028zwei\u2028drei");
    QTest::newRow("paragraph separators") << QStringLiteral("eins\u2029zwei\u2029drei");
    QTest::newRow("CR LF") << QStringLiteral("eins\r\nzwei\r\ndrei");
    QTest::newRow("mixed") << QStringLiteral("eins\u2029zwei\rdrei");
}

void TestNoteField::pastedSeparatorsBecomeLineBreaks()
{
    QFETCH(QString, pasted);
    NoteField field;
    field.show();
    QGuiApplication::clipboard()->setText(pasted);
    field.paste();
    QCOMPARE(field.lines(), (QStringList{"eins", "zwei", "drei"}));
    QCOMPARE(field.textLength(), qsizetype(16));
    // Positions count each break as two: "drei" starts at 12.
    field.setSelection(12, 4);
    QCOMPARE(field.selectedText(), QStringLiteral("drei"));
    QCOMPARE(field.selStart(), 12);
    QCOMPARE(field.selLength(), 4);
}

void TestNoteField::appendedLinesKeepCaretAndHistory_data()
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

void TestNoteField::appendedLinesKeepCaretAndHistory()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(int, selected);
    QFETCH(QStringList, after);
    NoteField field;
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
    QSignalSpy changes(&field, &NoteField::changed);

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

void TestNoteField::emptiedFieldForgetsItsHistory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("erased");
    QTest::addColumn<bool>("byClearAll");
    QTest::newRow("untouched, lines set") << QString() << 0 << false;
    QTest::newRow("text, lines set") << QStringLiteral("alt") << 0 << false;
    QTest::newRow("typed and erased, lines set") << QStringLiteral("alt") << 3 << false;
    QTest::newRow("untouched, cleared") << QString() << 0 << true;
    QTest::newRow("text, cleared") << QStringLiteral("alt") << 0 << true;
    QTest::newRow("typed and erased, cleared") << QStringLiteral("alt") << 3 << true;
}

void TestNoteField::emptiedFieldForgetsItsHistory()
{
    QFETCH(QString, typed);
    QFETCH(int, erased);
    QFETCH(bool, byClearAll);
    NoteField field;
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, typed);
    for (int i = 0; i < erased; ++i)
        QTest::keyClick(&field, Qt::Key_Backspace);
    QSignalSpy changes(&field, &NoteField::changed);

    // A field emptied by typing is as empty as a new one, but an undo would bring its text back.
    if (byClearAll)
        field.clearAll(QStringLiteral("Times New Roman"), 17, Qt::black);
    else
        field.setLines({});
    QVERIFY(field.lines().isEmpty());
    QVERIFY(!changes.isEmpty());
    if (!byClearAll)
        QVERIFY(!field.canUndo());
    for (int i = 0; i < 5; ++i)
        field.undo();
    QVERIFY(field.lines().isEmpty());
    QTest::keyClicks(&field, QStringLiteral("neu"));
    QCOMPARE(field.lines(), QStringList{"neu"});
}

void TestNoteField::historyEmptiedInsideAGroupKeepsTheGroupWhole()
{
    // What a group edits after the history was emptied inside it is one step, and its change is
    // announced once, when it closes.
    NoteField field;
    field.setLines({QStringLiteral("abc")});
    QSignalSpy changed(&field, &NoteField::changed);
    {
        const controls::EditTransaction group = field.editGroup();
        field.replaceText(0, 0, QStringLiteral("1"));
        field.clearUndo();
        field.replaceText(1, 0, QStringLiteral("2"));
        field.replaceText(2, 0, QStringLiteral("3"));
        QCOMPARE(changed.count(), 0);
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(field.lines(), QStringList{QStringLiteral("123abc")});
    field.undo();
    QCOMPARE(field.lines(), QStringList{QStringLiteral("1abc")});
    QVERIFY(!field.canUndo());
}

QTEST_MAIN(TestNoteField)
#include "tst_notefield.moc"
