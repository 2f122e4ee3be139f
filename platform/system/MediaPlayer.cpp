#include "MediaPlayer.h"
#include "WholeFile.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace platform {

namespace {
MediaPlayerTestHook *activeHook = nullptr;

void recordCall(MediaAction action, const QString &fileName)
{
    if (activeHook)
        activeHook->record({action, fileName});
}

// Why a file cannot be handed to the back end, or an empty text when it can. Only a regular
// file is handed on, looked at without blocking: a FIFO or a device would keep the open (or
// the back end) waiting for a writer for ever.
QString unreadableReason(const QString &path)
{
    if (path.isEmpty())
        return QStringLiteral("No file name given.");
    QString error;
    switch (regularFileStatus(path, &error)) {
    case ReadStatus::Ok:
        return QString();
    case ReadStatus::Missing:
        return QStringLiteral("Resource not found.");
    case ReadStatus::Unreadable:
        break;
    }
    return error;
}
} // namespace

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::ensureBackEnd()
{
    // Made on first use, so that a program that never plays never loads the back end.
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_output = new QAudioOutput(this);
    m_player->setAudioOutput(m_output);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        switch (status) {
        case QMediaPlayer::LoadedMedia:
            if (m_state == State::Opening) {
                m_state = State::Open;
                emit opened();
            }
            break;
        case QMediaPlayer::EndOfMedia:
            if (m_state == State::Open)
                emit ended();
            break;
        case QMediaPlayer::InvalidMedia:
            fail(m_player->errorString());
            break;
        default:
            break;
        }
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
        if (error != QMediaPlayer::NoError)
            fail(text);
    });
}

void MediaPlayer::fail(const QString &errorText)
{
    if (m_state != State::Opening && m_state != State::Open)
        return; // one report per file
    m_state = State::Failed;
    m_errorText = errorText.isEmpty() ? QStringLiteral("The file cannot be played.") : errorText;
    emit cannotPlay(m_errorText);
}

bool MediaPlayer::open(const QString &path)
{
    recordCall(MediaAction::Open, path);
    m_fileName = path;
    m_errorText = unreadableReason(path);
    if (!m_errorText.isEmpty()) {
        if (m_player)
            m_player->setSource(QUrl());
        m_state = State::Failed;
        return false;
    }
    ensureBackEnd();
    m_state = State::Opening;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    return true;
}

void MediaPlayer::close()
{
    recordCall(MediaAction::Close, m_fileName);
    m_state = State::Closed;
    if (m_player)
        m_player->setSource(QUrl());
}

bool MediaPlayer::play()
{
    recordCall(MediaAction::Play, m_fileName);
    if (!isOpen())
        return false;
    m_player->play();
    return true;
}

bool MediaPlayer::pause()
{
    recordCall(MediaAction::Pause, m_fileName);
    if (!isOpen())
        return false;
    m_player->pause();
    return true;
}

bool MediaPlayer::stop()
{
    recordCall(MediaAction::Stop, m_fileName);
    if (!isOpen())
        return false;
    // Pausing keeps the position, as a stopped player of the class library does.
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    return true;
}

bool MediaPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

MediaPlayerTestHook::MediaPlayerTestHook() { activeHook = this; }

MediaPlayerTestHook::~MediaPlayerTestHook()
{
    if (activeHook == this)
        activeHook = nullptr;
}

int MediaPlayerTestHook::count(MediaAction action) const
{
    int n = 0;
    for (const MediaCall &call : m_calls)
        n += call.action == action ? 1 : 0;
    return n;
}

} // namespace platform
