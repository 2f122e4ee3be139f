#include "WindowControl.h"

#include <QWidget>
#include <QWindow>

namespace platform {

namespace {
WindowTestHook *activeHook = nullptr;
}

WindowTestHook::WindowTestHook() { activeHook = this; }

WindowTestHook::~WindowTestHook()
{
    if (activeHook == this)
        activeHook = nullptr;
}

void setStayOnTop(QWidget *window, bool onTop)
{
    if (staysOnTop(window) == onTop)
        return;
    Qt::WindowFlags flags = window->windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow *handle = window->windowHandle()) {
        // setWindowFlags would hide the window and place it anew; the native window takes the
        // flag as it stands.
        window->overrideWindowFlags(flags);
        handle->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}

bool staysOnTop(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void hideTaskbarButton(QWidget *window) { setTaskbarButtonShown(window, false); }

bool taskbarButtonShown(const QWidget *window)
{
    return (window->windowFlags() & Qt::WindowType_Mask) != Qt::Tool;
}

void setTaskbarButtonShown(QWidget *window, bool shown)
{
    if (taskbarButtonShown(window) == shown)
        return;
    // Desktops leave tool windows out of the task bar.
    const bool wasVisible = window->isVisible();
    // A window that has a place keeps it. A new one is not given one: a position set before
    // the first show counts as the user's, and the desktop would put the client area there,
    // with the title bar above the screen.
    const bool placed = wasVisible || window->testAttribute(Qt::WA_Moved);
    const QRect where = window->geometry();
    window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | (shown ? Qt::Window : Qt::Tool));
    if (placed)
        window->setGeometry(where);
    if (wasVisible)
        window->show();
}

bool startWindowMove(QWidget *window)
{
    if (activeHook) {
        activeHook->recordMove(window);
        return true;
    }
    QWindow *handle = window->windowHandle();
    return handle && handle->startSystemMove();
}

void restoreWindow(QWidget *window)
{
    if (window->isVisible() && !window->isMinimized())
        return;
    window->showNormal();
}

void bringToFront(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

} // namespace platform
