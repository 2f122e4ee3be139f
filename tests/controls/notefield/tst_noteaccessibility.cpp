// What a screen reader hears from a note field: a caret-moved event for every move of the caret,
// a text-changed event for every change of the text (typing, deletes, paste, undo, redo, a
// load), and a selection event when the selection changes. Runs where an assistive tool
// listens: on an X server with the accessibility bus (see CMakeLists.txt).
#include "NoteField.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>

using controls::NoteField;

namespace {

// Each event the listener records, as one string in the order it arrived; a row passes only if
// this list equals its events column exactly.
QStringList heard;
// Only events whose object is this one are recorded; it stays null during setup so that showing,
// focusing and the first load of a row add nothing to the list.
QObject *listenedTo = nullptr;

// Wraps text in double quotes and writes each line break as backslash-n, so that "eins\nzwei"
// matches the table's escaped form; the parameter is a copy, so replace does not touch the event's
// text.
QString quoted(QString text) { return QLatin1Char('"') + text.replace(QLatin1Char('\n'), QLatin1String("\\n")) + QLatin1Char('"'); }

// Installed as the accessibility update handler: it turns the caret, selection, insert, remove and
// update events into the strings the table expects and ignores every other type.
void listen(QAccessibleEvent *event)
{
    if (event->object() != listenedTo)
        return;
    switch (event->type()) {
    case QAccessible::TextCaretMoved:
        // The position is an offset that counts a line break as one, so "caret 5" is the start of
        // "zwei" in "eins|zwei".
        heard << QStringLiteral("caret %1").arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
        break;
    case QAccessible::TextSelectionChanged: {
        const auto *e = static_cast<QAccessibleTextSelectionEvent *>(event);
        // A collapsed selection is heard with equal ends, as in "selection 2-2".
        heard << QStringLiteral("selection %1-%2").arg(e->selectionStart()).arg(e->selectionEnd());
        break;
    }
    case QAccessible::TextInserted: {
        const auto *e = static_cast<QAccessibleTextInsertEvent *>(event);
        heard << QStringLiteral("insert %1 %2").arg(e->changePosition()).arg(quoted(e->textInserted()));
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *e = static_cast<QAccessibleTextRemoveEvent *>(event);
        heard << QStringLiteral("remove %1 %2").arg(e->changePosition()).arg(quoted(e->textRemoved()));
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *e = static_cast<QAccessibleTextUpdateEvent *>(event);
        // An update carries the removed and the inserted text at one position, as when "eins" is
        // typed over with "x".
        heard << QStringLiteral("update %1 %2 %3").arg(e->changePosition()).arg(quoted(e->textRemoved()), quoted(e->textInserted()));
        break;
    }
    default:
        break;
    }
}

// Does what a step of the table says: a key ("Right", "S+Right", "C+Z"...), typed text
// ("t:xy"), text an input method composes ("p:xy") or commits ("c:xy"), a load ("load:a|b"),
// emptying and filling as a site's load does ("clear", "append:a|b"), or setSelection
// ("set:start,length").
void act(NoteField &field, const QString &step)
{
    // Everything after the first colon, further colons included; for a plain key step there is no
    // colon and it is empty.
    const QString rest = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("t:"))) {
        QTest::keyClicks(&field, rest);
    } else if (step.startsWith(QLatin1String("p:"))) {
        // A preedit with its cursor after the composed text and no commit string: the text is
        // shown but not yet in the field.
        QInputMethodEvent event(rest, {{QInputMethodEvent::Cursor, int(rest.size()), 1, QVariant()}});
        QCoreApplication::sendEvent(&field, &event);
    } else if (step.startsWith(QLatin1String("c:"))) {
        QInputMethodEvent event;
        // The commit takes the place of the preedit, so the table expects a single insert of the
        // committed text.
        event.setCommitString(rest);
        QCoreApplication::sendEvent(&field, &event);
    } else if (step.startsWith(QLatin1String("load:"))) {
        field.setLines(rest.split(QLatin1Char('|')));
    } else if (step == QLatin1String("clear")) {
        field.clearAll(QStringLiteral("DejaVu Sans"), 14, Qt::black);
    } else if (step.startsWith(QLatin1String("append:"))) {
        field.appendLines(rest.split(QLatin1Char('|')));
    } else if (step.startsWith(QLatin1String("set:"))) {
        // Start and length are positions that count a break as two: "set:6,3" selects offsets 5 to
        // 8.
        field.setSelection(rest.section(QLatin1Char(','), 0, 0).toInt(), rest.section(QLatin1Char(','), 1).toInt());
    } else if (step.startsWith(QLatin1String("click:"))) {
        // A click on the caret's place at a Windows position.
        const int position = rest.toInt();
        // posAt turns the position into a line and column: 8 is column 2 of "zwei", offset 7, so
        // the click is heard as "caret 7".
        const QRect caret = field.layout().caretRect(field.text().posAt(position));
        QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, QPoint(caret.left(), caret.center().y()));
    } else {
        // "S+" and "C+" are spelled out for QKeySequence, so "S+Right" becomes "Shift+Right" and
        // "C+Z" becomes "Ctrl+Z".
        QKeySequence sequence(QString(step).replace(QLatin1String("S+"), QLatin1String("Shift+")).replace(QLatin1String("C+"), QLatin1String("Ctrl+")));
        QTest::keySequence(&field, sequence);
    }
}

} // namespace

class TestNoteAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eventsOfEachAction_data();
    void eventsOfEachAction();
};

// The bridge may take up to ten seconds to come up; the handler is installed once and serves every
// row.
void TestNoteAccessibility::initTestCase()
{
    // The desktop's accessibility bridge comes up from the event loop.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no assistive tool listens: this test needs the accessibility bus", 10000);
    QAccessible::installUpdateHandler(listen);
}

void TestNoteAccessibility::eventsOfEachAction_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("events");
    // Offsets count a line break as one character; Windows positions (set:) count it as two.
    const QString two = QStringLiteral("eins|zwei");
    QTest::newRow("arrow right") << two << "Right" << QStringList{"caret 1"};
    QTest::newRow("arrow down, end, home") << two << "Down End Home"
                                           << QStringList{"caret 5", "caret 9", "caret 5"};
    QTest::newRow("to the text's end and back") << two << "C+End C+Home" << QStringList{"caret 9", "caret 0"};
    // At offset 0 Left cannot move the caret, so no event at all is heard.
    QTest::newRow("arrow on the edge: nothing moves") << two << "Left" << QStringList{};
    QTest::newRow("a click") << two << "click:8" << QStringList{"caret 7"};
    // The plain Right collapses the selection at its end; the caret is already at 2, so only the
    // selection event is heard.
    QTest::newRow("select by keys, then collapse")
        << two << "S+Right S+Right Right"
        << QStringList{"selection 0-1", "caret 1", "selection 0-2", "caret 2", "selection 2-2"};
    QTest::newRow("select all") << two << "C+A" << QStringList{"selection 0-9", "caret 9"};
    // Position 6 lies just after the two-character break, at offset 5; with length 3 the caret
    // ends at offset 8.
    QTest::newRow("setSelection as the search does") << two << "set:6,3" << QStringList{"selection 5-8", "caret 8"};
    QTest::newRow("typing") << two << "End t:ab"
                            << QStringList{"caret 4", "insert 4 \"a\"", "caret 5", "insert 5 \"b\"", "caret 6"};
    QTest::newRow("Return") << two << "Right Return" << QStringList{"caret 1", "insert 1 \"\\n\"", "caret 2"};
    // Down goes to offset 5, Backspace joins the lines by removing the break at 4, and Delete
    // removes "z" without moving the caret, so no caret event follows it.
    QTest::newRow("Backspace and Delete") << two << "Down Backspace Delete"
                                          << QStringList{"caret 5", "remove 4 \"\\n\"", "caret 4", "remove 4 \"z\""};
    QTest::newRow("typed over a selection") << two << "S+End t:x"
                                            << QStringList{"selection 0-4", "caret 4", "update 0 \"eins\" \"x\"", "selection 1-1", "caret 1"};
    // Shift+Home leaves the anchor at 10 and the caret at 0; the selection is still heard as 0-10.
    QTest::newRow("paste and cut") << two << "End C+V S+Home C+X"
                                   << QStringList{"caret 4", "insert 4 \"Ablage\"", "caret 10", "selection 0-10", "caret 0",
                                                  "remove 0 \"einsAblage\"", "selection 0-0"};
    // The composed text is not in the field yet: a reader hears it when it is committed.
    QTest::newRow("composed, then committed") << two << "End p:ab c:ab"
                                              << QStringList{"caret 4", "insert 4 \"ab\"", "caret 6"};
    QTest::newRow("undo and redo") << two << "End t:ab C+Z C+Y"
                                   << QStringList{"caret 4", "insert 4 \"a\"", "caret 5", "insert 5 \"b\"", "caret 6",
                                                  "remove 4 \"ab\"", "caret 4", "insert 4 \"ab\"", "caret 6"};
    // Undo brings back the text and the selection 0-9 that the delete removed.
    QTest::newRow("undo of a delete over lines") << two << "C+A Delete C+Z"
                                                 << QStringList{"selection 0-9", "caret 9", "remove 0 \"eins\\nzwei\"",
                                                                "selection 0-0", "caret 0", "insert 0 \"eins\\nzwei\"",
                                                                "selection 0-9", "caret 9"};
    // A load is heard as one update of the whole text, old and new, followed by the caret at 0.
    QTest::newRow("a load with the caret inside") << two << "C+End load:drei|vier|fünf"
                                                  << QStringList{"caret 9", "update 0 \"eins\\nzwei\" \"drei\\nvier\\nfünf\"", "caret 0"};
    QTest::newRow("a site's load: emptied, then filled")
        << two << "C+End clear append:drei|vier"
        << QStringList{"caret 9", "remove 0 \"eins\\nzwei\"", "caret 0", "insert 0 \"drei\\nvier\""};
}

void TestNoteAccessibility::eventsOfEachAction()
{
    QFETCH(QString, lines);
    QFETCH(QString, steps);
    QFETCH(QStringList, events);
    // Each row gets a new field, shown, exposed and focused before anything is recorded.
    NoteField field;
    field.resize(300, 200);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setFocus();
    field.setLines(lines.split(QLatin1Char('|')));
    // Gives Ctrl+V a known text, the "Ablage" the paste row expects.
    QApplication::clipboard()->setText(QStringLiteral("Ablage"));
    heard.clear();
    listenedTo = &field;
    // Steps are separated by single blanks, so no step may contain a blank.
    for (const QString &step : steps.split(QLatin1Char(' ')))
        act(field, step);
    listenedTo = nullptr;
    // On failure the message lists everything that was heard, in order.
    QVERIFY2(heard == events, qPrintable(QStringLiteral("heard: ") + heard.join(QLatin1String(" | "))));
}

QTEST_MAIN(TestNoteAccessibility)
#include "tst_noteaccessibility.moc"
