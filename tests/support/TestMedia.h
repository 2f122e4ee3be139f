#pragma once
// Sound files that the tests make themselves, and a back end for the platform's media player
// that plays nothing, for the tests that do not test sound.

#include "MediaPlayer.h"

#include <QFile>
#include <QString>
#include <QtEndian>
#include <QtMath>

namespace testmedia {

// A mono 16-bit PCM WAV file holding a tone of the given length.
inline bool writeWav(const QString &path, int milliseconds)
{
    const quint32 rate = 8000;
    const quint32 samples = rate * quint32(milliseconds) / 1000;
    QByteArray data;
    data.reserve(int(samples * 2));
    for (quint32 i = 0; i < samples; ++i) {
        const qint16 value = qint16(8000 * qSin(2 * M_PI * 440 * i / rate));
        data.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    }
    const auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const auto u16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray file = "RIFF" + u32(36 + quint32(data.size())) + "WAVE";
    file += "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    file += "data" + u32(quint32(data.size())) + data;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

// A file named like a sound file that holds none.
inline bool writeNonsense(const QString &path)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(QByteArray("this is no sound at all\n").repeated(20)) > 0;
}

// Takes a WAV file (as writeWav makes it) and refuses every other file, a moment later as the
// real back end does; plays silently until it is paused.
class SilentBackEnd : public platform::MediaBackEnd {
public:
    using MediaBackEnd::MediaBackEnd;

    void setFile(const QString &path) override
    {
        m_playing = false;
        const int file = ++m_file; // a later file makes the answer for this one void
        if (path.isEmpty())
            return;
        QFile in(path);
        const QByteArray head = in.open(QIODevice::ReadOnly) ? in.read(12) : QByteArray();
        const bool sound = head.startsWith("RIFF") && head.mid(8) == "WAVE";
        QMetaObject::invokeMethod(
            this,
            [this, file, sound] {
                if (file != m_file)
                    return;
                if (sound)
                    emit loaded();
                else
                    emit failed(QStringLiteral("The test player takes WAV files only."));
            },
            Qt::QueuedConnection);
    }
    void play() override { m_playing = true; }
    void pause() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }

private:
    int m_file = 0;
    bool m_playing = false;
};

// While it lives, new players play through SilentBackEnd.
class SilentPlayers {
public:
    SilentPlayers()
    {
        platform::setMediaBackEndForTest([](QObject *parent) { return new SilentBackEnd(parent); });
    }
    ~SilentPlayers() { platform::setMediaBackEndForTest(nullptr); }
    SilentPlayers(const SilentPlayers &) = delete;
    SilentPlayers &operator=(const SilentPlayers &) = delete;
};

// Whether this process has loaded GStreamer, the sound system under Qt Multimedia.
inline bool gstreamerLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgstreamer-1.0");
}

} // namespace testmedia
