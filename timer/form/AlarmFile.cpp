// The alarm file: chosen through the open dialog, dropped onto the window, or read at start.
#include "Unit1.h"

#include "MediaPlayer.h"
#include "MessageBox.h"
#include "OpenFileDialog.h"
#include "TimerColours.h"
#include "TimerTexts.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace kesto {

namespace {
// The first dropped item, when it is a file of this computer.
QString firstDroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return QString();
    const QUrl first = data->urls().constFirst();
    return first.isLocalFile() ? first.toLocalFile() : QString();
}
} // namespace

void TForm1::PlayClick(bool checked)
{
    TimerKesto->stop();
    if (checked) {
        const platform::OpenFileRequest request{
            m_state.ProgramDir, QString::fromUtf8(texts::MediaFilterFileName),
            QString::fromUtf8(texts::MediaFilterDescription),
            {QStringLiteral("*.mp3"), QStringLiteral("*.wav"), QStringLiteral("*.midi"), QStringLiteral("*.avi")}};
        const QString chosen = platform::chooseFileToOpen(request, this);
        if (chosen.isEmpty()) {
            Play->setChecked(false);
            setMediaFileColour(failedFileColour());
        } else {
            openAlarmFile(chosen, OpenOrigin::Chosen);
        }
    }
    TimerKesto->start();
}

void TForm1::dragEnterEvent(QDragEnterEvent *event)
{
    if (!firstDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event)
{
    const QString file = firstDroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    WMDropFiles(file);
}

void TForm1::WMDropFiles(const QString &firstFile) { openAlarmFile(firstFile, OpenOrigin::Dropped); }

void TForm1::openAlarmFile(const QString &path, OpenOrigin origin)
{
    CountdownState &s = m_countdown.state();
    if (s.MediaOpened)
        m_player->close();
    // The path stays shown, in red, when the player cannot use it, and is kept at closing.
    MediaFile->setText(path);
    s.MediaOpened = true;
    m_state.pendingOpen = origin;
    if (!m_player->open(path)) {
        alarmFileFailed(m_player->errorText());
        return;
    }
    Play->setChecked(true);
}

void TForm1::alarmFileFailed(const QString &playerError)
{
    const OpenOrigin origin = m_state.pendingOpen;
    m_state.pendingOpen = OpenOrigin::None;
    switch (origin) {
    case OpenOrigin::None:
        return; // a failure while playing leaves the alarm silent
    case OpenOrigin::StartUp:
        Play->setChecked(false); // no message at start
        return;
    case OpenOrigin::Chosen:
    case OpenOrigin::Dropped:
        break;
    }
    m_state.ErrorText = QString::fromUtf8(texts::MediaErrorCode);
    platform::errorBox(m_state.ErrorText + playerError, this);
    m_countdown.state().MediaOpened = false;
    Play->setChecked(false);
    setMediaFileColour(failedFileColour());
}

} // namespace kesto
