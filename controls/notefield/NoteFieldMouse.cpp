// The mouse in the note field, as in Qt's text fields: a press puts the caret, a held button
// selects (by words after a double click, by lines after a triple click), a press inside the
// selection may start a drag, and the middle button pastes the X selection.
#include "NoteField.h"
#include "TextMoves.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QStyleHints>

namespace controls {

bool NoteField::atLastPress(QPoint point) const
{
    // Where Qt takes a press for the next click of a double click; a press further away, even
    // within the drag distance, is one of its own (the start of a new drag).
    const int near = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return m_sincePress.isValid() && std::abs(point.x() - m_press.point.x()) < near
        && std::abs(point.y() - m_press.point.y()) < near;
}

void NoteField::forgetPress() { m_sincePress.invalidate(); }

bool NoteField::inSelection(QPoint point)
{
    if (!hasSelection())
        return false;
    for (const QRect &rect : m_layout.selectionRects(m_anchor, m_caret)) {
        if (rect.contains(point))
            return true;
    }
    return false;
}

void NoteField::selectUnit(SelectUnit unit, TextPos start, TextPos end)
{
    m_selectUnit = unit;
    m_unitStart = start;
    m_unitEnd = end;
    // In one step: only the caret is brought into view, and the view stays under the pointer.
    select(start, end);
    copyToSelectionClipboard();
    m_dragging = true;
}

void NoteField::mousePressEvent(QMouseEvent *event)
{
    commitPreedit();
    const QPoint point = event->position().toPoint();
    // A third click comes soon after a double click, at the same place.
    const bool third = event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid()
        && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval()
        && (point - m_doubleClickPoint).manhattanLength() < QApplication::startDragDistance();
    m_sinceDoubleClick.invalidate();
    if (event->button() == Qt::LeftButton) {
        // The presses of a double or triple click act on what the first one found under the
        // pointer: it may have scrolled the view to show the caret.
        if (!atLastPress(point) || m_sincePress.elapsed() >= QApplication::doubleClickInterval())
            m_press = {point, m_layout.hitTest(point), m_layout.characterAt(point)};
        m_sincePress.start();
        const TextPos pos = m_press.hit;
        m_selectUnit = SelectUnit::Character;
        m_mightDrag = false;
        if (third) {
            // The line with its break.
            const TextPos next = pos.line + 1 < m_text.lineCount() ? TextPos{pos.line + 1, 0} : m_text.end();
            selectUnit(SelectUnit::Line, {pos.line, 0}, next);
        } else if (!(event->modifiers() & Qt::ShiftModifier) && inSelection(point)) {
            // Perhaps a drag of the selection; a release without one puts the caret here.
            m_mightDrag = true;
        } else {
            moveCaret(pos, event->modifiers() & Qt::ShiftModifier);
            m_dragging = true;
        }
        refresh();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        const QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
        moveCaret(m_layout.hitTest(point), false);
        insertInput(text, Input::Pasted);
    }
    event->accept();
}

void NoteField::extendSelectionTo(QPoint point)
{
    const int desired = m_desiredX;
    const TextPos at = m_layout.hitTest(point);
    const QString &line = m_text.line(at.line);
    if (m_selectUnit == SelectUnit::Character) {
        m_caret = at;
    } else if (at >= m_unitStart && at <= m_unitEnd && !(m_selectUnit == SelectUnit::Line && at == m_unitEnd)) {
        // Within what the double or triple click selected: that stays.
        m_anchor = m_unitStart;
        m_caret = m_unitEnd;
    } else if (at < m_unitStart) {
        // Backwards to the start of the word or line under the pointer.
        m_anchor = m_unitEnd;
        m_caret = {at.line, m_selectUnit == SelectUnit::Word ? textmoves::wordAt(line, at.column).first : 0};
    } else if (m_selectUnit == SelectUnit::Word) {
        // Forwards to the end of the word that the pointer has reached.
        m_anchor = m_unitStart;
        const int before = at.column > 0 ? textmoves::previousGrapheme(line, at.column) : 0;
        m_caret = {at.line, at.column > 0 ? textmoves::wordAt(line, before).second : 0};
    } else {
        m_anchor = m_unitStart;
        m_caret = at.line + 1 < m_text.lineCount() ? TextPos{at.line + 1, 0} : m_text.end();
    }
    m_desiredX = desired;
    announceCaret();
}

void NoteField::dragScroll(const QPoint &point)
{
    if (point.y() < 0 || point.y() >= viewport()->height())
        forgetPress();
    if (point.y() < 0)
        m_layout.scrollBy(-m_layout.rowHeight());
    else if (point.y() >= viewport()->height())
        m_layout.scrollBy(m_layout.rowHeight());
    extendSelectionTo(point);
    refresh();
}

void NoteField::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    // As for Qt, a press that the pointer has moved away from begins no double click.
    if (!atLastPress(point))
        forgetPress();
    if (m_mightDrag) {
        if ((point - m_press.point).manhattanLength() >= QApplication::startDragDistance()) {
            m_mightDrag = false;
            startDrag();
        }
        return;
    }
    if (!m_dragging)
        return;
    m_dragPoint = point;
    // Outside the view the view scrolls towards the pointer while the button is held.
    if (!viewport()->rect().contains(QPoint(viewport()->width() / 2, m_dragPoint.y())))
        m_dragTimer.start(50, this);
    else
        m_dragTimer.stop();
    dragScroll(m_dragPoint);
    m_history.breakMerge();
}

void NoteField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_mightDrag) {
            m_mightDrag = false;
            moveCaret(m_press.hit, false);
            refresh();
        }
        m_dragging = false;
        m_selectUnit = SelectUnit::Character;
        m_dragTimer.stop();
        copyToSelectionClipboard();
    }
    event->accept();
}

void NoteField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    commitPreedit();
    const QPoint point = event->position().toPoint();
    const TextPos at = atLastPress(point) ? m_press.under : m_layout.characterAt(point);
    const auto [first, last] = textmoves::wordAt(m_text.line(at.line), at.column);
    m_mightDrag = false;
    selectUnit(SelectUnit::Word, {at.line, first}, {at.line, last});
    refresh();
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position().toPoint();
    emit doubleClicked(this);
}

} // namespace controls
