// The note field's view: painting, the scroll bars, the caret's blinking, and the mouse.
#include "RichEdit.h"
#include "TextMoves.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

namespace platform {

void RichEdit::refresh()
{
    if (!isVisible())
        return;
    syncScrollBars();
    viewport()->update();
}

void RichEdit::syncScrollBars()
{
    if (m_syncing)
        return;
    m_syncing = true;
    m_layout.setViewportSize(viewport()->size());
    QScrollBar *v = verticalScrollBar();
    const int value = m_layout.verticalValue();
    v->setRange(0, std::max(m_layout.verticalMaximum(), value));
    v->setPageStep(viewport()->height());
    v->setSingleStep(m_layout.rowHeight());
    v->setValue(value);
    QScrollBar *h = horizontalScrollBar();
    h->setRange(0, m_layout.horizontalMaximum());
    h->setPageStep(viewport()->width());
    h->setSingleStep(20);
    h->setValue(m_layout.horizontalValue());
    m_layout.setHorizontalValue(h->value());
    m_syncing = false;
    layOutScrollBars();
}

void RichEdit::layOutScrollBars()
{
    // Qt shows or hides a scroll bar for a new range only later, from the event loop; until then
    // the viewport keeps its old size and every place taken from it (the caret kept in view, a
    // click) is off by the bar. A layout request sent now lays the bars out at once.
    const auto outOfStep = [this](QScrollBar *bar, Qt::ScrollBarPolicy policy) {
        const bool needed = policy == Qt::ScrollBarAlwaysOn
            || (policy == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
        return needed != bar->isVisibleTo(this);
    };
    if (m_layingOutBars || !isVisible()
        || (!outOfStep(horizontalScrollBar(), horizontalScrollBarPolicy())
            && !outOfStep(verticalScrollBar(), verticalScrollBarPolicy())))
        return;
    m_layingOutBars = true;
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
    m_layingOutBars = false;
}

void RichEdit::scrollContentsBy(int, int)
{
    if (m_syncing)
        return;
    forgetPress();
    m_layout.setVerticalValue(verticalScrollBar()->value());
    m_layout.setHorizontalValue(horizontalScrollBar()->value());
    syncScrollBars();
    viewport()->update();
}

void RichEdit::ensureCaretVisible()
{
    if (!isVisible()) {
        m_pendingVisible = true;
        return;
    }
    m_pendingVisible = false;
    // A scroll bar that comes or goes with the scrolling changes the view: once more then.
    for (int pass = 0; pass < 2; ++pass) {
        const QSize size = viewport()->size();
        m_layout.setViewportSize(size);
        m_layout.ensureVisible(m_caret);
        refresh();
        if (viewport()->size() == size)
            break;
    }
}

void RichEdit::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    m_layout.setViewportSize(viewport()->size());
    const QPalette &p = palette();
    m_layout.draw(&painter, event->rect(), m_anchor, m_caret,
                  {textColor(), p.color(QPalette::Highlight), p.color(QPalette::HighlightedText)});
    if (hasFocus() && m_caretShown)
        painter.fillRect(m_layout.caretRect(m_caret), textColor());
    // Laying out what is shown may have made heights exact: the thumb follows.
    if (!m_syncing) {
        const int value = m_layout.verticalValue();
        if (value != verticalScrollBar()->value() || m_layout.verticalMaximum() != verticalScrollBar()->maximum())
            QMetaObject::invokeMethod(this, [this] { syncScrollBars(); }, Qt::QueuedConnection);
    }
}

void RichEdit::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A caret in view stays in view when the view shrinks, as when a scroll bar comes.
    const QRect before = isVisible() ? m_layout.caretRect(m_caret) : QRect();
    const bool wasShown = QRect(QPoint(), m_layout.viewportSize()).contains(before);
    m_layout.setViewportSize(viewport()->size());
    if (m_pendingVisible || (wasShown && !viewport()->rect().contains(m_layout.caretRect(m_caret))))
        ensureCaretVisible();
    refresh();
}

void RichEdit::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    m_layout.setViewportSize(viewport()->size());
    if (m_pendingVisible)
        ensureCaretVisible();
    refresh();
}

void RichEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_layout.setFont(font());
        refresh();
    }
    QAbstractScrollArea::changeEvent(event);
}

void RichEdit::restartBlink()
{
    m_caretShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
    viewport()->update();
}

void RichEdit::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
}

void RichEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    viewport()->update();
}

void RichEdit::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretShown = !m_caretShown;
        viewport()->update(m_layout.caretRect(m_caret));
    } else if (event->timerId() == m_dragTimer.timerId()) {
        dragScroll(m_dragPoint);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void RichEdit::copyToSelectionClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

bool RichEdit::atLastPress(QPoint point) const
{
    return m_sincePress.isValid() && (point - m_press.point).manhattanLength() < QApplication::startDragDistance();
}

void RichEdit::forgetPress() { m_sincePress.invalidate(); }

void RichEdit::mousePressEvent(QMouseEvent *event)
{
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
        if (third) {
            // The line with its break.
            const TextPos next = pos.line + 1 < m_text.lineCount() ? TextPos{pos.line + 1, 0} : m_text.end();
            moveCaret({pos.line, 0}, false);
            moveCaret(next, true);
        } else {
            moveCaret(pos, event->modifiers() & Qt::ShiftModifier);
            m_dragging = true;
        }
        refresh();
    } else if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        const QString text = pasteable(QGuiApplication::clipboard()->text(QClipboard::Selection));
        moveCaret(m_layout.hitTest(point), false);
        if (!text.isEmpty())
            insertText(text);
    }
    event->accept();
}

void RichEdit::dragScroll(const QPoint &point)
{
    if (point.y() < 0 || point.y() >= viewport()->height())
        forgetPress();
    if (point.y() < 0)
        m_layout.scrollBy(-m_layout.rowHeight());
    else if (point.y() >= viewport()->height())
        m_layout.scrollBy(m_layout.rowHeight());
    const int desired = m_desiredX;
    m_caret = m_layout.hitTest(point);
    m_desiredX = desired;
    refresh();
}

void RichEdit::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragPoint = event->position().toPoint();
    // Outside the view the view scrolls towards the pointer while the button is held.
    if (!viewport()->rect().contains(QPoint(viewport()->width() / 2, m_dragPoint.y())))
        m_dragTimer.start(50, this);
    else
        m_dragTimer.stop();
    dragScroll(m_dragPoint);
    m_history.breakMerge();
}

void RichEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = false;
        m_dragTimer.stop();
        copyToSelectionClipboard();
    }
    event->accept();
}

void RichEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    const TextPos at = atLastPress(point) ? m_press.under : m_layout.characterAt(point);
    const auto [first, last] = textmoves::wordAt(m_text.line(at.line), at.column);
    moveCaret({at.line, first}, false);
    moveCaret({at.line, last}, true);
    m_dragging = false;
    refresh();
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position().toPoint();
    emit doubleClicked(this);
}

} // namespace platform
