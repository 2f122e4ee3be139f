// Drag and drop of text, as in Qt's text fields: the selection is dragged out (moved, or
// copied with Ctrl) to the same field, another field or another program, and dropped text goes
// in the way a paste does. A move within the field is one undo step.
#include "NoteField.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace controls {

namespace {

// The field whose drag is under way, so that a drop knows its own text.
const NoteField *dragSource = nullptr;

NoteField::DragRunner &dragRunner()
{
    static NoteField::DragRunner runner = [](QDrag *drag, Qt::DropActions actions, Qt::DropAction preferred) {
        return drag->exec(actions, preferred);
    };
    return runner;
}

} // namespace

NoteField::DragRunner NoteField::setDragRunner(DragRunner runner) { return std::exchange(dragRunner(), std::move(runner)); }

void NoteField::startDrag()
{
    const TextPos start = selectionStart();
    const TextPos end = selectionEnd();
    auto *data = new QMimeData;
    data->setText(selectedText());
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    dragSource = this;
    m_droppedOnSelf = false;
    const Qt::DropAction action = dragRunner()(drag, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    dragSource = nullptr;
    // Moved into another field or program: the text leaves this one, as an undo step of its own.
    if (action == Qt::MoveAction && !m_droppedOnSelf && selectionStart() == start && selectionEnd() == end)
        removeSelection();
    refresh();
}

bool NoteField::takesDrop(const QDropEvent *event) const { return event->mimeData() && event->mimeData()->hasText(); }

void NoteField::showDropCaret(QPoint point)
{
    m_dropPoint = point;
    m_dropCaret = m_layout.hitTest(point);
    m_dropCaretShown = true;
    // Near the top or bottom edge the view scrolls on while the drag stays there.
    const int edge = m_layout.rowHeight();
    if (point.y() >= edge && point.y() < viewport()->height() - edge)
        m_dropScroll.stop();
    else if (!m_dropScroll.isActive())
        m_dropScroll.start(100, this);
    viewport()->update();
}

void NoteField::scrollTowardsDrop()
{
    m_layout.scrollBy(m_dropPoint.y() < m_layout.rowHeight() ? -m_layout.rowHeight() : m_layout.rowHeight());
    m_dropCaret = m_layout.hitTest(m_dropPoint);
    refresh();
}

void NoteField::hideDropCaret()
{
    m_dropCaretShown = false;
    m_dropScroll.stop();
    viewport()->update();
}

void NoteField::dragEnterEvent(QDragEnterEvent *event) { dragMoveEvent(event); }

void NoteField::dragMoveEvent(QDragMoveEvent *event)
{
    if (!takesDrop(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    showDropCaret(event->position().toPoint());
}

void NoteField::dragLeaveEvent(QDragLeaveEvent *) { hideDropCaret(); }

void NoteField::dropEvent(QDropEvent *event)
{
    hideDropCaret();
    if (!takesDrop(event)) {
        event->ignore();
        return;
    }
    commitPreedit();
    event->acceptProposedAction();
    TextPos at = m_layout.hitTest(event->position().toPoint());
    const bool own = dragSource == this;
    const bool move = own && event->dropAction() == Qt::MoveAction;
    m_droppedOnSelf = own;
    const TextPos from = selectionStart();
    const TextPos to = selectionEnd();
    // Dropped onto itself: nothing moves.
    if (move && at >= from && at <= to)
        return;
    QList<platform::AnsiStandIn> replaced;
    {
        const EditTransaction group = editGroup();
        if (move) {
            removeSelection();
            // The place of the drop, once the dragged text has left the lines before it.
            if (at > to)
                at = at.line == to.line ? TextPos{from.line, from.column + at.column - to.column}
                                        : TextPos{at.line - (to.line - from.line), at.column};
        }
        select(at, at);
        // The way a paste goes in: a field without Return takes the first line, within its
        // length. What does not go in whole stays where it came from: the drop is a copy then.
        const QString dropped = NoteText::withPlainBreaks(event->mimeData()->text());
        const QString text = pasteable(dropped, &replaced);
        if (text.isEmpty() && !move)
            event->ignore();
        else if (text != dropped && !move)
            event->setDropAction(Qt::CopyAction);
        if (!text.isEmpty())
            insertText(text);
    }
    refresh();
    announceReplaced(replaced, Input::Pasted);
}

} // namespace controls
