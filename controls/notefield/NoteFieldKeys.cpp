// The keys of the note field: typing, line breaks, deletes, caret moves and the edit commands,
// matched against the platform's standard key sequences.
#include "NoteField.h"
#include "TextMoves.h"

#include <QApplication>
#include <QKeyEvent>

namespace controls {

namespace {

bool isReturn(const QKeyEvent *event) { return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter; }

// Text that a key types: printable, a format character, a surrogate pair or a tab, without Ctrl
// unless with Alt as well (AltGr).
QString typedText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const Qt::KeyboardModifiers mods = event->modifiers();
    // Ctrl alone types nothing, so Ctrl+letter shortcuts never insert the control text the key
    // reports.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return {};
    const QChar c = text.at(0);
    // A lone high surrogate is not printable, so a character that arrives as two code units is
    // accepted as a pair.
    const bool pair = c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate();
    if (c.isPrint() || pair || c == QLatin1Char('\t') || c.category() == QChar::Other_Format
        || c.category() == QChar::Other_PrivateUse)
        return text;
    return {};
}

bool isRedo(const QKeyEvent *event)
{
    // The keypad flag is masked so that only exact Ctrl or Ctrl+Shift match the extra Y and Z
    // pairs.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    return event->matches(QKeySequence::Redo) || (event->key() == Qt::Key_Y && mods == Qt::ControlModifier)
        || (event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
}

// The move and select sequences that handleMoveKey answers; isFieldKey checks them too, so the two
// must stay in step.
constexpr QKeySequence::StandardKey MoveKeys[] = {
    QKeySequence::MoveToNextChar,        QKeySequence::MoveToPreviousChar,  QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,    QKeySequence::MoveToNextLine,      QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,        QKeySequence::MoveToPreviousPage,  QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,       QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,        QKeySequence::SelectPreviousChar,  QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,    QKeySequence::SelectNextLine,      QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,        QKeySequence::SelectPreviousPage,  QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,       QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
};

constexpr QKeySequence::StandardKey EditKeys[] = {
    QKeySequence::Undo,  QKeySequence::Cut,        QKeySequence::Copy,
    QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
};

} // namespace

// Decides which keys the field keeps when a shortcut override is asked for.
bool NoteField::isFieldKey(QKeyEvent *event) const
{
    // Tab and Backtab are given up first when the field takes no tabs, before typedText would
    // claim the tab character.
    if (!m_wantTabs && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab))
        return false;
    if (!typedText(event).isEmpty() || isReturn(event) || isRedo(event))
        return true;
    for (QKeySequence::StandardKey key : MoveKeys) {
        if (event->matches(key))
            return true;
    }
    for (QKeySequence::StandardKey key : EditKeys) {
        if (event->matches(key))
            return true;
    }
    return event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
}

bool NoteField::event(QEvent *event)
{
    // Window shortcuts do not take the keys that the field handles.
    if (event->type() == QEvent::ShortcutOverride && isFieldKey(static_cast<QKeyEvent *>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary key press to the field
        // instead of firing a matching shortcut.
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

// Length still free under m_maxLength: with a maximum of 10, 8 in the text and 3 selected, room is
// 10 - (8 - 3) = 5.
qsizetype NoteField::room() const
{
    // The selection goes before the new text comes.
    return m_maxLength - (m_text.length() - selLength());
}

// Returns false, after a beep, only when the text does not fit; true even when nothing was typed.
bool NoteField::typeText(const QString &given)
{
    // A line separator typed into a field that takes no line breaks is no more typed than Return.
    QString text = NoteText::withPlainBreaks(given);
    if (!m_wantReturns)
        text = text.section(QLatin1Char('\n'), 0, 0);
    QList<platform::AnsiStandIn> replaced;
    // fitted may change the text and lists in replaced what announceReplaced reports once the edit
    // is done.
    text = fitted(text, &replaced);
    // The test is all or nothing: text that is too long is refused whole, not cut down to the room
    // left.
    if (m_maxLength > 0 && NoteText::windowsLength(text) > room()) {
        QApplication::beep();
        return false;
    }
    if (!text.isEmpty()) {
        // Replaces the selection, or inserts at the caret when it is empty, as a Typing edit.
        edit(selectionStart(), selectionEnd(), text, NoteHistory::Kind::Typing);
        ensureCaretVisible();
    }
    announceReplaced(replaced, Input::Typed);
    return true;
}

void NoteField::moveCaret(TextPos pos, bool extend)
{
    const TextPos anchor = extend ? m_anchor : pos;
    // The goal x is kept across select, so a run of Up or Down keys keeps aiming at the same
    // column.
    const int desired = m_desiredX;
    select(anchor, pos);
    m_desiredX = desired;
    copyToSelectionClipboard();
}

// Returns false for keys that are no move, leaving them to typing; Shift decides whether the
// selection grows.
bool NoteField::handleMoveKey(QKeyEvent *event)
{
    const auto is = [event](QKeySequence::StandardKey move, QKeySequence::StandardKey extend) {
        return event->matches(move) || event->matches(extend);
    };
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    TextPos target = m_caret;
    bool vertical = false;
    if (is(QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar)) {
        // With a selection and no Shift, Right collapses it to its end; Left below does the same
        // to its start.
        target = hasSelection() && !extend ? selectionEnd() : textmoves::nextCharacter(m_text, m_caret);
    } else if (is(QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar)) {
        target = hasSelection() && !extend ? selectionStart() : textmoves::previousCharacter(m_text, m_caret);
    } else if (is(QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord)) {
        target = textmoves::nextWord(m_text, m_caret);
    } else if (is(QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord)) {
        target = textmoves::previousWord(m_text, m_caret);
    } else if (is(QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine)) {
        // Home and End go by the layout's row at the caret rather than by the text line.
        target = m_layout.rowStart(m_caret);
    } else if (is(QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine)) {
        target = m_layout.rowEnd(m_caret);
    } else if (is(QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument)) {
        target = {};
    } else if (is(QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument)) {
        target = m_text.end();
    } else if (is(QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine)
               || is(QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine)) {
        vertical = true;
        const bool down = is(QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine);
        // A negative goal x means none: the first vertical move takes the caret's x and later ones
        // reuse it, so a short line passed on the way does not pull the caret left.
        if (m_desiredX < 0)
            m_desiredX = m_layout.xOf(m_caret);
        // Above the first row or below the last the caret stays where it is.
        if (!(down ? m_layout.rowBelow(m_caret, m_desiredX, &target) : m_layout.rowAbove(m_caret, m_desiredX, &target)))
            target = m_caret;
    } else if (is(QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage)
               || is(QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage)) {
        vertical = true;
        const bool down = is(QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage);
        if (m_desiredX < 0)
            m_desiredX = m_layout.xOf(m_caret);
        // Row by row until a view's height is covered; the view moves by as much.
        const int rows = std::max(1, viewport()->height() / m_layout.rowHeight());
        int moved = 0;
        for (; moved < rows; ++moved) {
            TextPos next;
            if (!(down ? m_layout.rowBelow(target, m_desiredX, &next) : m_layout.rowAbove(target, m_desiredX, &next)))
                break;
            target = next;
        }
        // Scrolls by the rows actually passed, so with only 4 rows left the view moves 4 rows, not
        // a page.
        m_layout.scrollBy((down ? 1 : -1) * moved * m_layout.rowHeight());
    } else {
        return false;
    }
    if (!vertical)
        m_desiredX = -1;
    moveCaret(target, extend);
    refresh();
    return true;
}

// Returns false for keys that are no edit command; each handled key ends with the caret brought
// into view.
bool NoteField::handleEditKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (isRedo(event)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::DeleteStartOfWord) || event->matches(QKeySequence::DeleteEndOfWord)) {
        const bool back = event->matches(QKeySequence::DeleteStartOfWord);
        if (hasSelection())
            removeSelection();
        else if (back)
            edit(textmoves::previousWord(m_text, m_caret), m_caret, QString(), NoteHistory::Kind::Other);
        else
            edit(m_caret, textmoves::nextWord(m_text, m_caret), QString(), NoteHistory::Kind::Other);
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (hasSelection()) {
            removeSelection();
        } else if (m_caret.column > 0) {
            const TextPos before{m_caret.line, textmoves::previousCodePoint(m_text.line(m_caret.line), m_caret.column)};
            edit(before, m_caret, QString(), NoteHistory::Kind::Other);
        } else if (m_caret.line > 0) {
            // At the start of a line Backspace removes the break before it, joining the line to
            // the one above; at the start of the text nothing happens.
            edit({m_caret.line - 1, int(m_text.line(m_caret.line - 1).size())}, m_caret, QString(), NoteHistory::Kind::Other);
        }
    } else if (event->key() == Qt::Key_Delete && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (event->modifiers() & Qt::ShiftModifier)
            cut();
        else if (hasSelection())
            removeSelection();
        else
            edit(m_caret, textmoves::nextCharacter(m_text, m_caret), QString(), NoteHistory::Kind::Other);
    } else if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier) {
        paste();
    } else if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier) {
        copy();
    } else {
        return false;
    }
    ensureCaretVisible();
    return true;
}

bool NoteField::focusNextPrevChild(bool)
{
    // Tab is the field's key (typed, or left to the parents without tabs); it never moves the
    // focus by itself.
    return false;
}

void NoteField::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    // A key between clicks breaks a double click, and the text being composed is committed before
    // the key acts on the caret.
    forgetPress();
    commitPreedit();
    // Return is accepted and handled first even when the field takes no breaks, so it never
    // reaches the parents.
    if (isReturn(event)) {
        if (m_wantReturns)
            typeText(QStringLiteral("\n"));
        return;
    }
    if (handleEditKey(event) || handleMoveKey(event))
        return;
    const QString text = typedText(event);
    if (!m_wantTabs && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        event->ignore();
        return;
    }
    if (!text.isEmpty()) {
        typeText(text);
        return;
    }
    event->ignore();
    QAbstractScrollArea::keyPressEvent(event);
}

} // namespace controls
