#pragma once
// A player for one sound or video file at a time, played once, without a picture. The back
// end reads the file in the background: a file that exists but cannot be played is reported
// through cannotPlay shortly after open() returned.

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace platform {

// What plays the file: Qt Multimedia with its GStreamer back end, or in tests a stand-in.
class MediaBackEnd : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Takes a regular file to play, or lets go of it (empty path). loaded() or failed() follows
    // later, never inside the call.
    virtual void setFile(const QString &path) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;

signals:
    void loaded();
    void failed(const QString &errorText);
    void ended();
};

// Tests that do not test sound give the players made from now on a back end of their own, so
// that they never load the sound system (empty: Qt Multimedia again).
void setMediaBackEndForTest(std::function<MediaBackEnd *(QObject *parent)> make);

enum class MediaAction { Open, Play, Pause, Stop, Close };

struct MediaCall {
    MediaAction action;
    QString fileName;
};

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject *parent = nullptr);
    ~MediaPlayer() override;

    // Hands the file to the back end. False at once, with errorText(), for an empty name or a
    // file that is missing or cannot be read.
    bool open(const QString &path);
    // Lets go of the file; never fails.
    void close();
    // Plays from the current position, from the start when the end was reached. False when
    // no file is open.
    bool play();
    bool pause();
    // Stops where it is: the next play() goes on from there.
    bool stop();

    bool isOpen() const { return m_state == State::Opening || m_state == State::Open; }
    bool isPlaying() const;
    QString fileName() const { return m_fileName; }
    QString errorText() const { return m_errorText; }

signals:
    void opened();
    void cannotPlay(const QString &errorText);
    void ended();

private:
    enum class State { Closed, Opening, Open, Failed };
    void ensureBackEnd();
    void fail(const QString &errorText);

    MediaBackEnd *m_backEnd = nullptr;
    State m_state = State::Closed;
    QString m_fileName;
    QString m_errorText;
};

// Tests see what every player was asked to do, whatever back end plays.
class MediaPlayerTestHook {
public:
    MediaPlayerTestHook();
    ~MediaPlayerTestHook();
    MediaPlayerTestHook(const MediaPlayerTestHook &) = delete;
    MediaPlayerTestHook &operator=(const MediaPlayerTestHook &) = delete;

    const QList<MediaCall> &calls() const { return m_calls; }
    int count(MediaAction action) const;
    void clear() { m_calls.clear(); }
    void record(const MediaCall &call) { m_calls.append(call); }

private:
    QList<MediaCall> m_calls;
};

} // namespace platform
