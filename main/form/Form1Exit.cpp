// The ways the program ends, and the window handling of a window without a frame.
#include "Form1.h"
#include "FileAttributes.h"
#include "SiteFile.h"
#include "UxColorButton.h"
#include "WindowControl.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMenu>

void TForm1::Exit1Click()
{
    Log(QStringLiteral("(Exit Icon Click)"));
    // When the open site could not be written, the program stays open with its text.
    if (saveForExit())
        finishExit();
    Log(QStringLiteral("(Exit Icon End)"));
}

bool TForm1::saveForExit()
{
    const QString playList = st.ProgramDir + QStringLiteral("OutList.m3u");
    if (QFile::exists(playList))
        QFile::remove(playList);
    FormClose();
    return !st.Modified;
}

void TForm1::finishExit()
{
    if (m_trayIcon->isAdded())
        m_trayIcon->deleteIcon(TrayIconData);
    endProgram();
}

void TForm1::FormClose()
{
    Log(QStringLiteral("[Form Close Begin]"));
    // Each box names the file that was not written: Config.QIV with the reason, and the site's
    // own box only when the site itself was not saved. The open site is saved even when the
    // configuration could not be written.
    if (!SaveConfig(this))
        reportConfigWriteFailure();
    Save(this, QStringLiteral("#4"));
    Log(QStringLiteral("[Form Closed]"));
}

void TForm1::ExitButtonClick()
{
    Log(QStringLiteral("(Exit Button)"));
    st.SiteFilePrefix = sitefile::siteFilePrefix(st.CurrentSite);
    // Only a lock that this instance took is released; another instance's stays.
    if (st.LockTaken)
        platform::clearAttributes(SiteFileName());
    if (m_trayIcon->isAdded())
        m_trayIcon->deleteIcon(TrayIconData);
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
    // FormCloseQuery: a close request never closes the window; it takes the saving exit.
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
        platform::setStayOnTop(this, false);
        MenueStayOnTop->setChecked(false);
    } else {
        Log(QStringLiteral("! Stay On Top = Checked "));
        platform::setStayOnTop(this, true);
        MenueStayOnTop->setChecked(true);
    }
    Log(QStringLiteral("! Stay On Top End"));
}

void TForm1::AllSitesVisible()
{
    Log(QStringLiteral("(Make Sites visible )"));
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        button->show();
}

void TForm1::FakeClient(QWidget *, const platform::MouseInfo &mouse)
{
    if (mouse.held & Qt::LeftButton)
        platform::startWindowMove(this);
}

void TForm1::ImageRightMouseDown(QWidget *sender, const platform::MouseInfo &mouse)
{
    Log(QStringLiteral("(Make Sites visible )"));
    AllSitesVisible();
    startDoubleClickWindow();
    FakeClient(sender, mouse);
}

void TForm1::ImageLogoMouseDown(QWidget *sender, const platform::MouseInfo &mouse)
{
    PopupMenue->setProperty("popupComponent", QVariant::fromValue<QObject *>(sender));
    PopupMenue->popup(sender->mapToGlobal(mouse.pos));
}
