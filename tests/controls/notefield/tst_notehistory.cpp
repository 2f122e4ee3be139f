// The note field's undo history: which edits merge into one step, edit groups, and the selection
// that undo and redo give back.
#include "NoteHistory.h"
#include "TextPosSupport.h"

using controls::EditTransaction;
using controls::NoteHistory;
using controls::NoteText;
using controls::TextEdit;
using controls::TextPos;
using controls::TextSelection;

namespace {

// A small editor on the history: each action is a letter of a script.
struct Editor {
    NoteText text;
    NoteHistory history;
    TextSelection selection;

    void apply(const QString &inserted, NoteHistory::Kind kind)
    {
        const TextSelection before = selection;
        const TextPos from = std::min(selection.anchor, selection.caret);
        const TextPos to = std::max(selection.anchor, selection.caret);
        const QString removed = text.replace(from, to, inserted);
        const TextPos end = NoteText::endOf(from, inserted);
        selection = {end, end};
        history.record({from, removed.split(QLatin1Char('\n')), inserted.split(QLatin1Char('\n'))}, before, selection, kind);
    }
    void moveTo(TextPos pos)
    {
        selection = {pos, pos};
        history.breakMerge();
    }
};

} // namespace

class TestNoteHistory : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void undoAndRedoGiveTheSelection();
    void groupIsOneStep();
    void newEditEmptiesRedo();
    void removedLinesComeBackAsTheyWere();
};

void TestNoteHistory::steps_data()
{
    // Script: a letter is typed, "R" is Return, "P" pastes "xy", "|" moves the caret to where it
    // is (a click), "<" moves it one column left.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("afterEachUndo");
    QTest::newRow("typing merges") << "abc" << QStringList{""};
    QTest::newRow("a click ends the merge") << "ab|cd" << QStringList{"ab", ""};
    QTest::newRow("a caret move ends the merge") << "ab<c" << QStringList{"ab", ""};
    QTest::newRow("Return is a step of its own") << "abRcd" << QStringList{"ab\n", "ab", ""};
    QTest::newRow("a paste is a step of its own") << "aPb" << QStringList{"axy", "a", ""};
}

void TestNoteHistory::steps()
{
    QFETCH(QString, script);
    QFETCH(QStringList, afterEachUndo);
    Editor e;
    for (QChar c : script) {
        if (c == QLatin1Char('R'))
            e.apply(QStringLiteral("\n"), NoteHistory::Kind::Typing);
        else if (c == QLatin1Char('P'))
            e.apply(QStringLiteral("xy"), NoteHistory::Kind::Other);
        else if (c == QLatin1Char('|'))
            e.moveTo(e.selection.caret);
        else if (c == QLatin1Char('<'))
            e.moveTo({e.selection.caret.line, e.selection.caret.column - 1});
        else
            e.apply(QString(c), NoteHistory::Kind::Typing);
    }
    for (const QString &expected : afterEachUndo) {
        QVERIFY(e.history.undo(e.text, &e.selection));
        QCOMPARE(e.text.text(), expected);
    }
    QVERIFY(!e.history.canUndo());
}

void TestNoteHistory::undoAndRedoGiveTheSelection()
{
    Editor e;
    e.text.setText(QStringLiteral("eins zwei"));
    // "zwei" selected and typed over.
    e.selection = {{0, 5}, {0, 9}};
    e.apply(QStringLiteral("drei"), NoteHistory::Kind::Typing);
    QCOMPARE(e.text.text(), QStringLiteral("eins drei"));
    TextSelection shown;
    QVERIFY(e.history.undo(e.text, &shown));
    QCOMPARE(e.text.text(), QStringLiteral("eins zwei"));
    QCOMPARE(shown.anchor, (TextPos{0, 5}));
    QCOMPARE(shown.caret, (TextPos{0, 9}));
    QVERIFY(e.history.redo(e.text, &shown));
    QCOMPARE(e.text.text(), QStringLiteral("eins drei"));
    QCOMPARE(shown.anchor, (TextPos{0, 9}));
    QCOMPARE(shown.caret, (TextPos{0, 9}));
    QVERIFY(!e.history.redo(e.text, &shown));
}

void TestNoteHistory::groupIsOneStep()
{
    // As the calendar writes a date line: a line inserted and an empty line removed.
    Editor e;
    e.text.setText(QStringLiteral("a\n\nb"));
    {
        const EditTransaction group(e.history, [&] { return e.selection; });
        e.text.replace({2, 0}, {2, 0}, QStringLiteral("1.1.\n"));
        e.history.record({{2, 0}, {QString()}, {QStringLiteral("1.1."), QString()}}, e.selection, e.selection,
                         NoteHistory::Kind::Other);
        e.text.replace({0, 1}, {1, 0}, QString());
        e.history.record({{0, 1}, {QString(), QString()}, {QString()}}, e.selection, e.selection,
                         NoteHistory::Kind::Other);
    }
    QCOMPARE(e.text.text(), QStringLiteral("a\n1.1.\nb"));
    QVERIFY(e.history.undo(e.text, &e.selection));
    QCOMPARE(e.text.text(), QStringLiteral("a\n\nb"));
    QVERIFY(!e.history.canUndo());
    QVERIFY(e.history.redo(e.text, &e.selection));
    QCOMPARE(e.text.text(), QStringLiteral("a\n1.1.\nb"));
}

void TestNoteHistory::newEditEmptiesRedo()
{
    Editor e;
    e.apply(QStringLiteral("a"), NoteHistory::Kind::Typing);
    QVERIFY(e.history.undo(e.text, &e.selection));
    QVERIFY(e.history.canRedo());
    e.apply(QStringLiteral("b"), NoteHistory::Kind::Typing);
    QVERIFY(!e.history.canRedo());
    // Typing right after an undo starts a step of its own.
    QVERIFY(e.history.undo(e.text, &e.selection));
    QCOMPARE(e.text.text(), QString());
}

void TestNoteHistory::removedLinesComeBackAsTheyWere()
{
    // Lines removed whole are kept as the same lines, not joined into one text and split
    // again: undo puts the very same strings back, and redo takes them again.
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    Editor e;
    e.text.setLines(lines);
    const TextSelection all{{0, 0}, {999, 9}};
    e.history.record({{0, 3}, e.text.replaceLines({0, 3}, {999, 9}, {QString()}), {QString()}}, all, {{0, 3}, {0, 3}},
                     NoteHistory::Kind::Other);
    QCOMPARE(e.text.text(), QStringLiteral("Zei"));
    QVERIFY(e.history.undo(e.text, &e.selection));
    QCOMPARE(e.text.allLines(), lines);
    for (int i = 1; i < 999; ++i)
        QVERIFY(e.text.line(i).isSharedWith(lines.at(i)));
    QCOMPARE(e.selection, all);
    QVERIFY(e.history.redo(e.text, &e.selection));
    QCOMPARE(e.text.text(), QStringLiteral("Zei"));
}

QTEST_APPLESS_MAIN(TestNoteHistory)
#include "tst_notehistory.moc"
