// The tray icon with its menu, the keys of the window, dragging and minimising to the tray.
#include "Unit1.h"

#include "MessageBox.h"
#include "TimerTexts.h"
#include "WindowControl.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace kesto {

void TForm1::TrayIconLeftPressed()
{
    platform::restoreWindow(this);
    platform::bringToFront(this);
}

void TForm1::TrayIconRightPressed()
{
    platform::bringToFront(this);
    PopupSymbol->popup(QCursor::pos());
}

void TForm1::Schliessen1Click() { close(); }

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this)
        return FormKeyDown(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

bool TForm1::FormKeyDown(int key)
{
    switch (key) {
    case Qt::Key_F1:
        platform::informationBox(QString::fromUtf8(texts::Welcome), this);
        return true;
    case Qt::Key_F12:
        minimiseToTray();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return false;
    }
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    // Any button on the window's own surface drags the window.
    platform::startWindowMove(this);
    event->accept();
}

void TForm1::changeEvent(QEvent *event)
{
    // Minimised, the window lives in the tray only, when there is a tray to come back from.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_tray->isReachable())
        QTimer::singleShot(0, this, &TForm1::minimiseToTray);
    QWidget::changeEvent(event);
}

void TForm1::minimiseToTray()
{
    if (m_tray->isReachable())
        hide();
    else
        showMinimized(); // the task-bar button brings it back
}

} // namespace kesto
