// Actions by keys and typing, the moves that depend on the layout, and the undo at the end.
#include "FieldRun.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace notemodel {

namespace {

// Types one character (a surrogate pair or a combining mark counts as one) as a key press.
void typeUnit(QWidget *widget, const QString &unit, Qt::KeyboardModifiers mods)
{
    // A unit of two code units is a surrogate pair and is combined into one code point; any other
    // unit is a single code unit, so a combining mark arrives as a key press of its own.
    const char32_t code = unit.size() == 2 ? QChar::surrogateToUcs4(unit.at(0), unit.at(1)) : unit.at(0).unicode();
    // Upper-casing gives Qt's letter keys, whose codes are the upper-case Latin code points: "a"
    // becomes Qt::Key_A; other characters keep their code point as the key.
    Qt::Key key = Qt::Key(QChar::toUpper(code));
    // U+0009 is not the code of Qt::Key_Tab, so the tab needs its key named here.
    if (unit == QLatin1String("\t"))
        key = Qt::Key_Tab;
    // The event carries the unit as its text, which is what the field inserts; the key code alone
    // does not decide what is typed.
    QTest::sendKeyEvent(QTest::Press, widget, key, unit, mods);
    QTest::sendKeyEvent(QTest::Release, widget, key, unit, mods);
}

// Splits text into code points: a high surrogate directly followed by a low one stays together,
// and a lone surrogate becomes a unit of its own. For example, "a" and then a pair (three code
// units) gives two units.
QStringList unitsOf(const QString &text)
{
    QStringList units;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        units << text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return units;
}

// The roles after which the caret may only keep its place or move toward the text's start;
// layoutMove rejects any forward step for them.
bool isBackward(KeyRole role) { return role == KeyRole::Up || role == KeyRole::PageUp || role == KeyRole::Home; }

} // namespace

FieldRun::FieldRun(controls::NoteField *field, const RunSetup &setup, FieldWindow *window)
    : m_field(field), m_setup(setup), m_window(window)
{
    // Counts the field's change signals; each action resets the count and checkChangeEvents
    // compares it with whether the text changed.
    m_connections << QObject::connect(field, &controls::NoteField::changed, field, [this] { ++m_changes; });
    // Alone, the field's double click is followed by what the window does with a link: the
    // link finder's selection.
    if (!window)
        m_connections << QObject::connect(field, &controls::NoteField::doubleClicked, field,
                                          [this] { recordWordSelection(); });
}

// The lambdas capture this while their context is the field, which can outlive the run, so they
// are cut here.
FieldRun::~FieldRun()
{
    for (const QMetaObject::Connection &c : m_connections)
        QObject::disconnect(c);
}

// The model is loaded first and then given the field's limits, so that its later edits keep the
// same maximum length, return handling and ANSI restriction as the field.
void FieldRun::begin(const ModelText &loaded)
{
    m_loaded = loaded;
    m_model.load(loaded);
    m_model.maxLength = m_setup.maxLength;
    m_model.wantReturns = m_setup.wantReturns;
    m_model.ansiOnly = m_field->ansiOnly();
    // A short double-click time: a double click that follows another at the same place waits
    // that long, so that it is not taken for the third click of a triple click.
    QApplication::setDoubleClickInterval(40);
    // Pasting it brings line breaks of three kinds.
    m_model.clipboard = QStringLiteral("Ablage\r\nzwei\u2028drei");
    // The system clipboard and the model's copy must hold the same text, or a paste would differ
    // between them.
    QGuiApplication::clipboard()->setText(m_model.clipboard);
    m_field->setFocus();
}

ModelText FieldRun::fieldText() const { return ModelText::fromText(m_field->storedText()); }

Selection FieldRun::fieldSelection() const
{
    const int start = m_field->selStart();
    const int caret = m_field->caretPosition();
    // The other end of the selection comes first and the caret second: with start 3, length 4 and
    // the caret at 3 this gives {7, 3}; with the caret at 7 it gives {3, 7}.
    return {caret == start ? start + m_field->selLength() : start, caret};
}

QString FieldRun::apply(const Action &action)
{
    // Each action counts its change events from zero.
    m_changes = 0;
    switch (action.kind) {
    case ActionKind::Key:
        for (int i = 0; i < action.repeat; ++i) {
            const QString problem = applyKey(action.key, action.mods);
            if (!problem.isEmpty())
                return action.repeat > 1 ? QStringLiteral("press %1: %2").arg(i + 1).arg(problem) : problem;
        }
        return {};
    case ActionKind::Type:
        return typeText(action.text, {});
    case ActionKind::TypeAltGr:
        // Ctrl+Alt is how AltGr arrives.
        return typeText(action.text, Qt::ControlModifier | Qt::AltModifier);
    case ActionKind::SetSelection:
        return setSelection(action.a, action.b);
    case ActionKind::Find:
        return find(action.a, action.b, action.c);
    case ActionKind::LinkClick:
        return linkClick();
    case ActionKind::Wrap:
        m_field->setWordWrap(!m_field->wordWrap());
        // Toggling the wrap edits nothing, so the model only idles before the comparison.
        m_model.idle();
        return check();
    case ActionKind::Clipboard:
        QGuiApplication::clipboard()->setText(action.text);
        m_model.clipboard = action.text;
        m_model.idle();
        return check();
    case ActionKind::Drag:
        return dragWithin(action.a, action.b, action.c, action.text);
    case ActionKind::DragOut:
        return dragOut(action.a, action.b, action.text);
    case ActionKind::DragIn:
        return dragIn(action.c, action.text2, action.text);
    case ActionKind::Compose:
        return compose(action.text, action.text2);
    }
    // Reached only for a kind that the switch does not list.
    return {};
}

QString FieldRun::typeText(const QString &text, Qt::KeyboardModifiers mods)
{
    for (const QString &unit : unitsOf(text)) {
        // A heading takes no tabs: the window takes the key.
        if (unit == QLatin1String("\t") && m_window && m_window->takesKey(Qt::Key_Tab, mods, m_model)) {
            if (const QString problem = applyWindowKey(Qt::Key_Tab, mods); !problem.isEmpty())
                return QStringLiteral("typing U+0009: ") + problem;
            continue;
        }
        const ModelText before = m_model.text;
        m_changes = 0;
        typeUnit(m_field, unit, mods);
        // The field gets the key first and the model follows with the same unit, so check compares
        // the two after every unit.
        m_model.type(unit);
        QString problem = check();
        if (problem.isEmpty())
            problem = checkChangeEvents(before, true);
        if (!problem.isEmpty())
            return QStringLiteral("typing U+%1: %2").arg(unit.at(0).unicode(), 4, 16, QLatin1Char('0')).arg(problem);
    }
    return {};
}

QString FieldRun::applyKey(Qt::Key key, Qt::KeyboardModifiers mods)
{
    if (m_window && m_window->takesKey(key, mods, m_model))
        return applyWindowKey(key, mods);
    const KeyRole role = roleOf(key, mods);
    const bool shift = mods & Qt::ShiftModifier;
    // Vertical moves, and Home or End while wrapping, depend on rows that only the field's layout
    // knows, so the field's result is judged by rules instead of being computed by the model.
    if (role == KeyRole::Up || role == KeyRole::Down || role == KeyRole::PageUp || role == KeyRole::PageDown
        || ((role == KeyRole::Home || role == KeyRole::End) && m_field->wordWrap()))
        return layoutMove(role, shift, key, mods);

    const ModelText before = m_model.text;
    m_changes = 0;
    QTest::keyClick(m_field, key, mods);
    NoteModel &m = m_model;
    // The selection is copied before the model changes, and the caret's line is taken from it, so
    // the cases below see the state from before the key.
    const Selection s = m.sel;
    const ModelText &t = m.text;
    const int line = t.at(s.caret).line;
    switch (role) {
    case KeyRole::Return: m.lineBreak(); break;
    case KeyRole::Tab: m.type(QStringLiteral("\t")); break;
    case KeyRole::Backspace: m.backspace(); break;
    case KeyRole::Delete: m.deleteForward(); break;
    case KeyRole::WordBackspace: m.wordBackspace(); break;
    case KeyRole::WordDelete: m.wordDelete(); break;
    case KeyRole::Left:
        // Without Shift, Left on a selection collapses it to its start instead of stepping one
        // grapheme; Right likewise goes to the end.
        m.moveTo(!shift && s.length() > 0 ? s.start() : t.previousGrapheme(s.caret), shift);
        break;
    case KeyRole::Right: m.moveTo(!shift && s.length() > 0 ? s.end() : t.nextGrapheme(s.caret), shift); break;
    case KeyRole::WordLeft: m.moveTo(t.previousWord(s.caret), shift); break;
    case KeyRole::WordRight: m.moveTo(t.nextWord(s.caret), shift); break;
    case KeyRole::Home: m.moveTo(t.lineStart(line), shift); break;
    case KeyRole::End: m.moveTo(t.lineEnd(line), shift); break;
    case KeyRole::TextStart: m.moveTo(0, shift); break;
    case KeyRole::TextEnd: m.moveTo(t.length(), shift); break;
    case KeyRole::SelectAll: m.selectAll(); break;
    // The model's undo is given the field's text and selection as they are after the key.
    case KeyRole::Undo: m.undo(fieldText(), fieldSelection()); break;
    case KeyRole::Redo: m.redo(); break;
    case KeyRole::Cut: m.cut(); break;
    case KeyRole::Copy: m.copy(); break;
    case KeyRole::Paste: m.paste(); break;
    default: m.idle(); break;
    }
    // Only these roles may change the text; moves, SelectAll and Copy must give no change event.
    const bool edits = role == KeyRole::Return || role == KeyRole::Tab || role == KeyRole::Backspace
        || role == KeyRole::Delete || role == KeyRole::WordBackspace || role == KeyRole::WordDelete
        || role == KeyRole::Undo || role == KeyRole::Redo || role == KeyRole::Cut || role == KeyRole::Paste;
    QString problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(before, edits);
    return problem;
}

QString FieldRun::layoutMove(KeyRole role, bool shift, Qt::Key key, Qt::KeyboardModifiers mods)
{
    const ModelText &t = m_model.text;
    const int caret = m_model.sel.caret;
    const int line = t.at(caret).line;
    const int lastLine = int(t.parts().size()) - 1;
    // The rows are read before the key, because they describe where the caret starts.
    const controls::NoteField::CaretLines rows = m_field->caretLines();
    const bool wrap = m_field->wordWrap();
    const ModelText before = t;
    m_changes = 0;
    QTest::keyClick(m_field, key, mods);
    const int moved = m_field->caretPosition();
    const auto fail = [&](const QString &why) {
        return QStringLiteral("%1 moved the caret from %2 (line %3) to %4: %5")
            .arg(Action::keyPress(key, mods).token())
            .arg(caret)
            .arg(line)
            .arg(moved)
            .arg(why);
    };
    if (fieldText() != before)
        return fail(QStringLiteral("the text changed: ") + firstDifference(m_field->storedText(), before.text()));
    // The position must lie in the text and not between the CR and LF of a break.
    if (moved < 0 || moved > t.length() || t.insideBreak(moved))
        return fail(QStringLiteral("that is no place in the text"));
    if (isBackward(role) ? moved > caret : moved < caret)
        return fail(QStringLiteral("the wrong way"));
    const int movedLine = t.at(moved).line;
    const bool up = role == KeyRole::Up || role == KeyRole::PageUp;
    const int step = up ? -1 : 1;
    switch (role) {
    case KeyRole::Up:
    case KeyRole::Down:
    case KeyRole::PageUp:
    case KeyRole::PageDown: {
        const bool vertical = role == KeyRole::Up || role == KeyRole::Down;
        if (!wrap) {
            // One row a line: exactly one line, none from the first or last.
            const bool edge = up ? line == 0 : line == lastLine;
            if (edge && moved != caret)
                return fail(QStringLiteral("nothing moves from the first or last line"));
            if (!edge && vertical && movedLine != line + step)
                return fail(QStringLiteral("not to the next line"));
            if (!edge && !vertical && (movedLine - line) * step < 1)
                return fail(QStringLiteral("a page moved less than a line"));
        } else {
            // When wrapping, Up or Down may stay in the same line on another row, but it must not
            // skip a line.
            if (vertical && movedLine != line && movedLine != line + step)
                return fail(QStringLiteral("a line passed over"));
            // For Up, the first row is the edge; for Down, only the last row on the last line is,
            // since && binds inside the else branch.
            const bool edgeRow = up ? rows.onFirst : rows.onLast && line == lastLine;
            if (edgeRow && moved != caret)
                return fail(QStringLiteral("nothing moves from the first or last row"));
            // Staying in place is allowed only when the field reports the caret on the row in that
            // direction.
            if (moved == caret && !(up ? rows.onFirst : rows.onLast))
                return fail(QStringLiteral("did not move although the field says the caret is not on its edge row"));
        }
        break;
    }
    default:
        if (movedLine != line)
            return fail(QStringLiteral("Home and End stay in the line"));
        break;
    }
    // On the edge row nothing moves; whether a selection then goes is left open.
    const bool selectionKept = moved == caret && m_field->selStart() == m_model.sel.start()
        && m_field->selLength() == m_model.sel.length();
    if (selectionKept)
        m_model.idle();
    else
        m_model.moveTo(moved, shift);
    QString problem = check();
    if (problem.isEmpty())
        problem = checkChangeEvents(before, false);
    return problem;
}

QString FieldRun::undoAll()
{
    // Steps that the field joined count once; the model never has fewer than the field.
    for (int left = m_model.undoCount() + 1; m_field->canUndo(); --left) {
        if (left <= 0)
            return QStringLiteral("the field can still undo after the model's %1 steps").arg(m_model.undoCount());
        // Going through applyKey checks each undo against the model's own undo.
        const QString problem = applyKey(Qt::Key_Z, Qt::ControlModifier);
        if (!problem.isEmpty())
            return QStringLiteral("Ctrl+Z: ") + problem;
    }
    // Once the field can undo no more, the model must have no step left either.
    if (m_model.canUndo())
        return QStringLiteral("the field has nothing left to undo, the model has %1 steps").arg(m_model.undoCount());
    if (m_model.text != m_loaded)
        return QStringLiteral("undoing everything did not give the loaded text back: ")
            + firstDifference(m_field->storedText(), m_loaded.text());
    return {};
}

RunFailure runActions(FieldRun &run, const QList<Action> &actions)
{
    // The loaded state is checked before any action, and a problem there is reported at index 0.
    if (const QString problem = run.check(); !problem.isEmpty())
        return {0, QStringLiteral("as loaded: ") + problem};
    for (int i = 0; i < actions.size(); ++i) {
        const QString problem = run.apply(actions.at(i));
        if (!problem.isEmpty())
            return {i, QStringLiteral("action %1 (%2): %3").arg(i).arg(actions.at(i).token().left(80), problem)};
    }
    // The final undo reports the number of actions as its index, one past the last action.
    if (const QString problem = run.undoAll(); !problem.isEmpty())
        return {int(actions.size()), QStringLiteral("undoing everything: ") + problem};
    return {};
}

} // namespace notemodel
