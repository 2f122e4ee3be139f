// The window as a whole: exits, stay on top, minimise and restore, keys and the tray.
#include "Form1.h"
#include "FileAttributes.h"
#include "SiteFile.h"
#include "WindowControl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QWindow>

void TForm1::Exit1Click()
{
    Log(QStringLiteral("(Exit Icon Click)"));
    const QString playList = st.ProgramDir + QStringLiteral("OutList.m3u");
    if (QFile::exists(playList))
        QFile::remove(playList);
    FormClose();
    if (st.Modified) {
        // The open site could not be written: the program stays open with its text.
        Log(QStringLiteral("(Exit Icon End)"));
        return;
    }
    endProgram();
    Log(QStringLiteral("(Exit Icon End)"));
}

void TForm1::FormClose()
{
    Log(QStringLiteral("[Form Close Begin]"));
    if (!SaveConfig(this))
        Msg(QStringLiteral("#4"));
    // The open site is saved even when the configuration could not be written.
    Save(this);
    Log(QStringLiteral("[Form Closed]"));
}

void TForm1::ExitButtonClick()
{
    Log(QStringLiteral("(Exit Button)"));
    st.SiteFilePrefix = sitefile::siteFilePrefix(st.CurrentSite);
    // Only a lock that this instance took is released.
    if (st.LockTaken)
        platform::clearAttributes(SiteFileName());
    endProgram();
}

void TForm1::endProgram()
{
    m_exitRequested = true;
    QApplication::processEvents();
    // exit() rather than quit(): quit() would ask the window to close, which it refuses.
    QApplication::exit(0);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A close request never closes the window itself: it takes the saving exit.
    event->ignore();
    if (m_exitRequested)
        return;
    Log(QStringLiteral("(Exit Click)"));
    Exit1Click();
}

void TForm1::MenueStayOnTopClick()
{
    Log(QStringLiteral("! Stay On Top Click "));
    if (MenueStayOnTop->isChecked()) {
        Log(QStringLiteral("! Stay On Top = UnChecked "));
        applyStayOnTop(false);
        MenueStayOnTop->setChecked(false);
    } else {
        Log(QStringLiteral("! Stay On Top = Checked "));
        applyStayOnTop(true);
        MenueStayOnTop->setChecked(true);
    }
    Log(QStringLiteral("! Stay On Top End"));
}

void TForm1::applyStayOnTop(bool on) { platform::setStayOnTop(this, on); }

void TForm1::ShowIcon()
{
    Log(QStringLiteral("(Show Icon)"));
}

void TForm1::MakeTrayOrBar() {}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        const auto *change = static_cast<QWindowStateChangeEvent *>(event);
        if (isMinimized())
            Save(this); // every minimise saves the open site
        else if (change->oldState() & Qt::WindowMinimized)
            move(st.WindowLeft, st.WindowTop);
    }
    QWidget::changeEvent(event);
}

void TForm1::FormKeyDown(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    event->ignore();
    switch (event->key()) {
    case Qt::Key_Escape:
        st.KeyConsumed = true;
        event->accept();
        Exit1Click();
        break;
    case Qt::Key_S:
        if (ctrl || alt) {
            event->accept();
            if (ctrl) {
                Save(this);
                st.KeyConsumed = true;
            }
            if (alt)
                Save(this);
        }
        break;
    case Qt::Key_L:
        if (mods == Qt::AltModifier || mods == Qt::ControlModifier) {
            event->accept();
            st.KeyConsumed = true;
            ViewErrorButtonClick();
        }
        break;
    default:
        break;
    }
}
