/*
 * A tab bar that emits mouseDown and mouseUp with mouseInfo for every press and release, hands
 * only left presses to QTabBar, and on a context-menu request shows the popup when one is set and
 * auto-popup is on.
 */
#include "TabSet.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace platform {

TabSet::TabSet(QWidget *parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
}

void TabSet::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(this, mouseInfo(event));
    // The handler decides what a right press selects.
    if (event->button() == Qt::LeftButton)
        QTabBar::mousePressEvent(event);
}

void TabSet::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    emit mouseUp(this, mouseInfo(event));
}

void TabSet::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_popup && m_autoPopup) {
        // The popup is shown with this tab set recorded in its popupComponent property.
        m_popup->setProperty("popupComponent", QVariant::fromValue<QObject *>(this));
        m_popup->popup(event->globalPos());
    }
    // Accepted even when no popup shows, so the request does not travel on to the parent widget.
    event->accept();
}

} // namespace platform
