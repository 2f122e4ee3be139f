// Keys in the note fields: moving between the fields of a page like one large form, and
// Return after a search hit.
#include "Form1.h"
#include "FieldNeighbours.h"
#include "NoteField.h"

#include <QAction>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

// Any state but a checked standard item counts as BigFields, so the neighbour table always follows
// the check mark on MenueDesignStandard.
fieldneighbours::Design designOf(const QAction *standard)
{
    return standard->isChecked() ? fieldneighbours::Design::Standard : fieldneighbours::Design::BigFields;
}

} // namespace

bool TForm1::isNoteField(const QObject *object) const
{
    // A null object or a widget of another type fails the cast, so either gives false.
    const auto *field = qobject_cast<const controls::NoteField *>(object);
    return field && field->window() == this
        && (field->objectName().startsWith(QLatin1String("Rich")) || field->objectName().startsWith(QLatin1String("de")));
}

// Returns true when the key moved the focus or was swallowed. Setting KeyConsumed also marks this
// key's own character to be dropped by FormKeyPress, and the flag is cleared at the start so only
// this key's decisions count.
bool TForm1::Memo1KeyDown(controls::NoteField *field, QKeyEvent *key)
{
    st.KeyConsumed = false;
    const int code = key->key();
    const Qt::KeyboardModifiers mods = key->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool isReturn = code == Qt::Key_Return || code == Qt::Key_Enter;
    // A heading takes no tabs: Tab leaves it as Return does, Shift+Tab as Shift+Return.
    const bool heading = field->objectName().contains(QLatin1String("de"));
    const bool tab = heading && (code == Qt::Key_Tab || code == Qt::Key_Backtab) && !ctrl && !alt;
    // Shift+Tab may arrive either as Key_Backtab or as Key_Tab with Shift, so both count as going
    // back.
    const bool backTab = tab && (shift || code == Qt::Key_Backtab);
    if (!ErrorLog->isVisibleTo(ErrorLog->parentWidget()))
        Log(QStringLiteral("(Rich Key Down = ") + QString::number(code));
    // Any key other than Return or F3 ends the search-hit state, so a later Return no longer
    // repeats the search.
    if (!isReturn && code != Qt::Key_F3)
        st.SearchHitActive = false;

    const fieldneighbours::Design design = designOf(MenueDesignStandard);
    const QString name = field->objectName();
    // An empty neighbour name means there is no field in that direction; the caller still reports
    // the key as handled.
    auto moveTo = [&](fieldneighbours::Direction direction) {
        const QString target = fieldneighbours::neighbour(design, name, direction);
        if (!target.isEmpty())
            ShiftReturn(control<controls::NoteField>(target));
    };
    const bool movesOrPages = isReturn || tab || code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_Left
        || code == Qt::Key_Right || code == Qt::Key_PageUp || code == Qt::Key_PageDown;
    if (!movesOrPages) {
        // Typing is the common case: no display lines are worked out for it.
        Log(QStringLiteral("Memo1KeyPress: Return !nicht! wenn vorher Suche!"));
        return false;
    }
    // The display lines are worked out only for the navigation keys that reach this point.
    const controls::NoteField::CaretLines caret = field->caretLines();
    const bool onLastLine = caret.onLast;
    const bool nextLineEmpty = caret.nextEmpty;
    const bool atStart = field->caretPosition() == 0;

    // Going up can come from Shift+Return, Shift+Tab in a heading, or Up on the first display
    // line. In Standard design NavigatingUp is set around the move, so ShiftReturn leaves the
    // target's caret where it was.
    if ((isReturn && shift) || backTab || (code == Qt::Key_Up && !ctrl && !alt && caret.onFirst)) {
        st.KeyConsumed = true;
        if (design == fieldneighbours::Design::Standard) {
            st.NavigatingUp = true;
            moveTo(fieldneighbours::Direction::Up);
            st.NavigatingUp = false;
        } else {
            moveTo(fieldneighbours::Direction::Up);
        }
        Log(QStringLiteral("Memo1KeyPress: Return !nicht! wenn vorher Suche!"));
        return true;
    }
    Log(QStringLiteral("Memo1KeyPress: Return !nicht! wenn vorher Suche!"));
    // Going down can come from Return in a heading unless a search hit is open, from Tab, or from
    // Down on the last line when the line after it is empty.
    if ((isReturn && !st.SearchHitActive && heading) || (tab && !backTab)
        || (code == Qt::Key_Down && !ctrl && !alt && !shift && onLastLine && nextLineEmpty)) {
        moveTo(fieldneighbours::Direction::Down);
        return true;
    }
    // Left at position 0 is always swallowed, but it moves to another field only in Standard
    // design.
    if (code == Qt::Key_Left && !alt && atStart) {
        st.KeyConsumed = true;
        if (design == fieldneighbours::Design::Standard)
            moveTo(fieldneighbours::Direction::Left);
        return true;
    }
    // Shift is excluded so that Shift+Right can still extend a selection; the caret must be at the
    // very end of the text.
    if (code == Qt::Key_Right && !alt && !shift && onLastLine && field->selStart() == field->textLength()) {
        st.KeyConsumed = true;
        if (design == fieldneighbours::Design::Standard)
            moveTo(fieldneighbours::Direction::Right);
        return true;
    }
    // PageUp on the first line, and PageDown at the end, are swallowed without any move.
    if (code == Qt::Key_PageUp && caret.onFirst)
        return true;
    if (code == Qt::Key_PageDown && onLastLine && nextLineEmpty && !shift)
        return true;
    return false;
}

void TForm1::ShiftReturn(controls::NoteField *target)
{
    // Except when moving up, the caret starts at the top of the target field.
    if (!st.NavigatingUp)
        target->setSelection(0, 0);
    target->ensureCursorVisible();
    target->setFocus();
}

bool TForm1::Rich1KeyPress(controls::NoteField *field, QKeyEvent *key)
{
    const bool isReturn = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Return while a hit is selected collapses the selection to its start and searches again, and
    // returning true keeps the line break out of the text.
    if (isReturn && st.SearchHitActive) {
        field->setSelection(field->selStart(), 0);
        ButtonFindClick();
        return true;
    }
    st.SearchHitActive = false;
    return false;
}
