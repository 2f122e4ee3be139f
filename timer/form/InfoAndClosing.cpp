// The information dialogs and closing, which keeps the note and the alarm file.
#include "Unit1.h"

#include "AnsiTextFile.h"
#include "Makers.h"
#include "MediaPlayer.h"
#include "MessageBox.h"
#include "Shell.h"
#include "TimerMemory.h"
#include "TimerTexts.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

namespace kesto {

void TForm1::btnAboutClick()
{
    // The tick is stopped while the modal boxes wait for the user and started again afterwards;
    // the first tick also calls this method, so ticking resumes only once all three boxes are
    // answered.
    TimerKesto->stop();
    platform::informationBox(QString::fromUtf8(texts::InfoDragAndDrop), this);
    platform::informationBox(QString::fromUtf8(texts::InfoPlugin), this);
    const QString page = QString::fromLatin1(makers::KestoTimerPageUrl);
    if (platform::confirmYesNo(QString::fromUtf8(texts::AskProductPage) + QStringLiteral(" (") + page
                                   + QLatin1Char(')'),
                               this))
        platform::shellOpen(page);
    TimerKesto->start();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closing by the title bar, by Escape or by the tray menu's item ends here, and FormCloseQuery
    // decides whether the window goes.
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}

bool TForm1::FormCloseQuery()
{
    const QStringList lines = fileLinesFromNote(noteLines(Memo1->document()->toRawText()), MediaFile->text());
    QString error;
    if (!platform::writeAnsiLines(timerMemoryPath(), lines, &error)) {
        platform::errorBox(QString::fromUtf8(texts::CannotWriteFile).arg(timerMemoryPath()) + QStringLiteral("\r\n")
                               + error,
                           this);
        // The note is lost only when the user says so; otherwise the window stays open.
        if (!platform::confirmYesNo(QString::fromUtf8(texts::CloseWithoutSaving), this))
            return false;
    }
    // Shutting down happens only after saving or after the user agrees to lose the note; the
    // explicit quit is needed because the application does not quit when its last window closes.
    TimerKesto->stop();
    m_player->close();
    m_tray->deleteIcon(TrayIconData);
    QCoreApplication::quit();
    return true;
}

} // namespace kesto
