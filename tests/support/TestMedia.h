#pragma once
// Sound files that the tests make themselves.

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

} // namespace testmedia
