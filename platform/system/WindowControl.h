#pragma once
// What a program does with its own top-level window beyond showing it: stay on top, keep out
// of the task bar, follow the mouse, come back from the tray.

#include <QList>

class QWidget;

namespace platform {

// Keeps the window above all others, or lets it go back among them, without moving or sizing it.
void setStayOnTop(QWidget *window, bool onTop);
bool staysOnTop(const QWidget *window);

// Keeps the window's button out of the desktop's task bar. Call before the window is shown.
void hideTaskbarButton(QWidget *window);
// Shows or hides the window's button in the task bar; the window keeps its place and state.
void setTaskbarButtonShown(QWidget *window, bool shown);
bool taskbarButtonShown(const QWidget *window);

// The window follows the mouse until the button is released. False when the desktop cannot
// move it.
bool startWindowMove(QWidget *window);

// A hidden or minimised window is shown again in its normal size; a shown one stays as it is.
void restoreWindow(QWidget *window);

// Raises the window and gives it the keyboard.
void bringToFront(QWidget *window);

// Tests see which windows were asked to follow the mouse; nothing is moved.
class WindowTestHook {
public:
    WindowTestHook();
    ~WindowTestHook();
    WindowTestHook(const WindowTestHook &) = delete;
    WindowTestHook &operator=(const WindowTestHook &) = delete;

    const QList<QWidget *> &movesStarted() const { return m_moves; }
    void recordMove(QWidget *window) { m_moves.append(window); }

private:
    QList<QWidget *> m_moves;
};

} // namespace platform
