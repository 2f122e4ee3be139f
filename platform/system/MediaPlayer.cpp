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

// Qt Multimedia, made only when a file is to be played.
class QtMediaBackEnd : public MediaBackEnd {
public:
    explicit QtMediaBackEnd(QObject *parent) : MediaBackEnd(parent)
    {
        m_player.setAudioOutput(&m_output);
        connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
            switch (status) {
            case QMediaPlayer::LoadedMedia:
                emit loaded();
                break;
            case QMediaPlayer::EndOfMedia:
                emit ended();
                break;
            case QMediaPlayer::InvalidMedia:
                emit failed(m_player.errorString());
                break;
            default:
                break;
            }
        });
        connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString &text) {
            if (error != QMediaPlayer::NoError)
                emit failed(text);
        });
    }

    void setFile(const QString &path) override
    {
        m_player.setSource(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    bool isPlaying() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }

private:
    QAudioOutput m_output; // outlives the player that plays into it
    QMediaPlayer m_player;
};

std::function<MediaBackEnd *(QObject *)> &backEndForTest()
{
    static std::function<MediaBackEnd *(QObject *)> make;
    return make;
}
} // namespace

void setMediaBackEndForTest(std::function<MediaBackEnd *(QObject *parent)> make) { backEndForTest() = std::move(make); }

MediaPlayer::MediaPlayer(QObject *parent) : QObject(parent) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::ensureBackEnd()
{
    // Made on first use, so that a program that never plays never loads the back end.
    if (m_backEnd)
        return;
    m_backEnd = backEndForTest() ? backEndForTest()(this) : new QtMediaBackEnd(this);
    connect(m_backEnd, &MediaBackEnd::loaded, this, [this] {
        if (m_state == State::Opening) {
            m_state = State::Open;
            emit opened();
        }
    });
    connect(m_backEnd, &MediaBackEnd::ended, this, [this] {
        if (m_state == State::Open)
            emit ended();
    });
    connect(m_backEnd, &MediaBackEnd::failed, this, &MediaPlayer::fail);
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
        if (m_backEnd)
            m_backEnd->setFile(QString());
        m_state = State::Failed;
        return false;
    }
    ensureBackEnd();
    m_state = State::Opening;
    m_backEnd->setFile(path);
    return true;
}

void MediaPlayer::close()
{
    recordCall(MediaAction::Close, m_fileName);
    m_state = State::Closed;
    if (m_backEnd)
        m_backEnd->setFile(QString());
}

bool MediaPlayer::play()
{
    recordCall(MediaAction::Play, m_fileName);
    if (!isOpen())
        return false;
    m_backEnd->play();
    return true;
}

bool MediaPlayer::pause()
{
    recordCall(MediaAction::Pause, m_fileName);
    if (!isOpen())
        return false;
    m_backEnd->pause();
    return true;
}

bool MediaPlayer::stop()
{
    recordCall(MediaAction::Stop, m_fileName);
    if (!isOpen())
        return false;
    // Pausing keeps the position, as a stopped player of the class library does.
    if (m_backEnd->isPlaying())
        m_backEnd->pause();
    return true;
}

bool MediaPlayer::isPlaying() const
{
    return m_backEnd && m_backEnd->isPlaying();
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
