// What the note field tells assistive technology: every change of its text, from the one place
// that all changes pass (typing, edits, undo and redo, loads), and every move of its caret and
// its selection. Only while an assistive tool listens.
#include "NoteField.h"

#include <QAccessible>

namespace controls {

void NoteField::announceTextChange(const TextChange &change)
{
    if (!QAccessible::isActive())
        return;
    const TextPos from{change.firstLine, change.fromColumn};
    const int offset = int(m_text.offset(from));
    const QString removed = change.removedText ? *change.removedText
        : change.removedLines                  ? change.removedLines->join(QLatin1Char('\n'))
                                               : QString();
    const QString inserted = m_text.text(from, {change.firstLine + change.linesInserted - 1, change.insertedToColumn});
    if (removed.isEmpty() && inserted.isEmpty())
        return;
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, offset, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, offset, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, offset, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void NoteField::announceCaret()
{
    if (!QAccessible::isActive())
        return;
    const Announced now{int(m_text.offset(m_caret)), int(m_text.offset(selectionStart())),
                        int(m_text.offset(selectionEnd()))};
    const bool hadSelection = m_announced.start != m_announced.end;
    if ((now.start != now.end || hadSelection) && (now.start != m_announced.start || now.end != m_announced.end)) {
        QAccessibleTextSelectionEvent event(this, now.start, now.end);
        event.setCursorPosition(now.caret);
        QAccessible::updateAccessibility(&event);
    }
    if (now.caret != m_announced.caret) {
        QAccessibleTextCursorEvent event(this, now.caret);
        QAccessible::updateAccessibility(&event);
    }
    m_announced = now;
}

} // namespace controls
