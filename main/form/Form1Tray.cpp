// The tray icon, the task-bar button, minimising and restoring.
#include "Form1.h"
#include "PluginSlots.h"
#include "WindowControl.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>

void TForm1::ShowIcon()
{
    Log(QStringLiteral("(Show Icon)"));
    // Removes the icon that an earlier call added; the first time the empty record matches none.
    m_trayIcon->deleteIcon(TrayIconData);
    TrayIconData.identifier = 100;
    TrayIconData.callbackMessage = 0x400 + 1;
    TrayIconData.icon = QApplication::windowIcon();
    TrayIconData.tip = QApplication::applicationName();
    m_trayIcon->add(TrayIconData);
}

void TForm1::MakeTrayOrBar()
{
    if (st.TrayMode == QLatin1String("0")) {
        platform::setTaskbarButtonShown(this, true);
        m_trayIcon->deleteIcon(TrayIconData);
    } else if (st.TrayMode == QLatin1String("1")) {
        ShowIcon();
        if (trayHoldsTheWindow())
            platform::setTaskbarButtonShown(this, false);
        else
            Log(QStringLiteral("(No Tray Area: Taskbar Button Kept)"));
    }
}

bool TForm1::trayHoldsTheWindow() const
{
    // Without a notification area a window hidden to the tray could not come back.
    return st.TrayMode == QLatin1String("1") && m_trayIcon->isReachable();
}

void TForm1::minimizeApplication()
{
    if (m_appMinimized)
        return;
    m_appMinimized = true;
    // In the tray there is no task-bar button to come back by: the window goes away whole.
    if (trayHoldsTheWindow())
        hide();
    else
        showMinimized();
    Save(this);
}

void TForm1::restoreApplication()
{
    if (!m_appMinimized)
        return;
    m_appMinimized = false;
    platform::restoreWindow(this);
    show();
    OnRestore();
}

void TForm1::changeEvent(QEvent *event)
{
    // Minimising by the system saves like the program's own minimise; restoring by the
    // system runs the restore event.
    if (event->type() == QEvent::WindowStateChange) {
        if (isMinimized() && !m_appMinimized) {
            m_appMinimized = true;
            Save(this);
        } else if (!isMinimized() && m_appMinimized && isVisible()) {
            m_appMinimized = false;
            OnRestore();
        }
    }
    QWidget::changeEvent(event);
}

void TForm1::ImageMinClick()
{
    Log(QStringLiteral("(Image Minimize Click)"));
    st.WindowLeft = x();
    st.WindowTop = y();
    Save(this);
    minimizeApplication();
    st.MinimizedToTray = true;
    if (trayHoldsTheWindow())
        platform::setTaskbarButtonShown(this, false);
}

void TForm1::MenueOpenClick()
{
    Log(QStringLiteral("(Restore Icon Click)"));
    restoreApplication();
    st.MinimizedToTray = false;
    move(st.WindowLeft, st.WindowTop);
    if (trayHoldsTheWindow())
        platform::setTaskbarButtonShown(this, false);
}

void TForm1::OnRestore()
{
    st.MinimizedToTray = false;
    move(st.WindowLeft, st.WindowTop);
    TodayClick();
}

void TForm1::TrayIconLeftPressed()
{
    restoreApplication();
    st.MinimizedToTray = false;
    move(st.WindowLeft, st.WindowTop);
    st.WindowLeft = 20;
    st.WindowTop = 20;
    if (trayHoldsTheWindow())
        platform::setTaskbarButtonShown(this, false);
    platform::bringToFront(this);
    Log(QStringLiteral("(Left Click On Icon)"));
}

void TForm1::TrayIconRightPressed()
{
    platform::bringToFront(this);
    PopupSymbol->popup(QCursor::pos());
    Log(QStringLiteral("(PopupSymbol)"));
}

void TForm1::PopupSymbolPopup()
{
    control<QAction>(QStringLiteral("MenueOpen"))->setVisible(st.MinimizedToTray);
    control<QAction>(QStringLiteral("MenueTrayMinimize"))->setVisible(!st.MinimizedToTray);
    QList<QAction *> items;
    for (QAction *a : PopupSymbol->actions()) {
        if (a->property("tag").toInt() > 0)
            items << a;
    }
    applyPluginItems(items);
}
