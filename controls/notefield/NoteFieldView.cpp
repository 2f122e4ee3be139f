// The note field's view: painting, the scroll bars and the caret's blinking.
#include "NoteField.h"
#include "TextMoves.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>

namespace controls {

void NoteField::refresh()
{
    if (!isVisible())
        return;
    syncScrollBars();
    viewport()->update();
}

void NoteField::syncScrollBars()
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

void NoteField::layOutScrollBars()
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

void NoteField::scrollContentsBy(int, int)
{
    if (m_syncing)
        return;
    forgetPress();
    m_layout.setVerticalValue(verticalScrollBar()->value());
    m_layout.setHorizontalValue(horizontalScrollBar()->value());
    syncScrollBars();
    viewport()->update();
}

void NoteField::ensureCaretVisible()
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

void NoteField::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    m_layout.setViewportSize(viewport()->size());
    // A field without the focus shows its selection in the inactive colours.
    const QPalette &p = palette();
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : hasFocus()                                ? p.currentColorGroup()
                                                    : QPalette::Inactive;
    m_layout.draw(&painter, event->rect(), m_anchor, m_caret,
                  {textColor(), p.color(group, QPalette::Highlight), p.color(group, QPalette::HighlightedText)});
    if (hasFocus() && m_caretShown && m_layout.preeditCaretShown())
        painter.fillRect(m_layout.caretRect(m_caret), textColor());
    // Where a drag over the field would drop its text.
    if (m_dropCaretShown)
        painter.fillRect(m_layout.caretRect(m_dropCaret), textColor());
    // Laying out what is shown may have made heights exact: the thumb follows.
    if (!m_syncing) {
        const int value = m_layout.verticalValue();
        if (value != verticalScrollBar()->value() || m_layout.verticalMaximum() != verticalScrollBar()->maximum())
            QMetaObject::invokeMethod(this, [this] { syncScrollBars(); }, Qt::QueuedConnection);
    }
}

void NoteField::resizeEvent(QResizeEvent *event)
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

void NoteField::showEvent(QShowEvent *event)
{
    QAbstractScrollArea::showEvent(event);
    m_layout.setViewportSize(viewport()->size());
    if (m_pendingVisible)
        ensureCaretVisible();
    refresh();
}

void NoteField::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_layout.setFont(font());
        refresh();
    }
    QAbstractScrollArea::changeEvent(event);
}

void NoteField::restartBlink()
{
    m_caretShown = true;
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
    viewport()->update();
}

void NoteField::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
}

void NoteField::focusOutEvent(QFocusEvent *event)
{
    commitPreedit();
    QAbstractScrollArea::focusOutEvent(event);
    m_blink.stop();
    viewport()->update();
}

void NoteField::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blink.timerId()) {
        m_caretShown = !m_caretShown;
        viewport()->update(m_layout.caretRect(m_caret));
    } else if (event->timerId() == m_dragTimer.timerId()) {
        dragScroll(m_dragPoint);
    } else if (event->timerId() == m_dropScroll.timerId()) {
        scrollTowardsDrop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

} // namespace controls
