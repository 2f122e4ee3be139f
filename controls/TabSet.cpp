#include "TabSet.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace platform {

TabSet::TabSet(QWidget *parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (m_syncing || index == m_tabIndex)
            return;
        m_tabIndex = index;
        emit tabChanged();
    });
}

void TabSet::setTabIndex(int index)
{
    if (index < -1 || index >= count() || index == m_tabIndex)
        return;
    m_tabIndex = index;
    if (index >= 0) {
        m_syncing = true;
        setCurrentIndex(index);
        m_syncing = false;
    }
    emit tabChanged();
}

void TabSet::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(this, mouseInfo(event));
    // A right press selects only what its handler selects.
    if (event->button() == Qt::LeftButton)
        QTabBar::mousePressEvent(event);
}

void TabSet::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    emit mouseUp(this, mouseInfo(event));
    // The popup menu comes with the release of the right button, after the handlers ran.
    if (event->button() == Qt::RightButton && m_popup && m_autoPopup) {
        m_popup->setProperty("popupComponent", QVariant::fromValue<QObject *>(this));
        m_popup->popup(event->globalPosition().toPoint());
    }
}

void TabSet::contextMenuEvent(QContextMenuEvent *event)
{
    // The release of the right button opens the menu.
    event->accept();
}

} // namespace platform
