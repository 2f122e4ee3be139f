// Writes the pictures of one skin into a folder: skinart <scheme> <folder>. With --pixels,
// writes the pixels of the given pictures as the program compiles them in:
// skinart --pixels <folder> <picture>...
#include "PictureFile.h"
#include "PixelPicture.h"
#include "SkinArt.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QString error;
    if (platform::writeFileBytes(path, bytes, &error))
        return true;
    std::fprintf(stderr, "skinart: cannot write %s: %s\n", qPrintable(path), qPrintable(error));
    return false;
}

// The program reads pictures no larger than the screen; this tool runs without one, and the
// skin's pictures are far below this.
constexpr qint64 MostPixels = qint64(1) << 26;

// Each picture as the program decodes it, so that the compiled pixels are those of the file.
int writePixels(const QString &folder, const QStringList &pictures)
{
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "skinart: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    for (const QString &picture : pictures) {
        const platform::PictureRead read = platform::readPictureFile(picture, MostPixels);
        if (!read.ok()) {
            std::fprintf(stderr, "skinart: cannot read %s: %s\n", qPrintable(picture), qPrintable(read.error));
            return 1;
        }
        if (!writeFile(folder + QLatin1Char('/') + QFileInfo(picture).fileName() + QStringLiteral(".pixels"),
                       platform::encodePixelPicture(read.image)))
            return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--pixels") {
        QStringList pictures;
        for (int i = 3; i < argc; ++i)
            pictures << QString::fromLocal8Bit(argv[i]);
        return writePixels(QString::fromLocal8Bit(argv[2]), pictures);
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinart <scheme> <folder>\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    for (const skinart::Scheme &scheme : skinart::schemes()) {
        if (scheme.name != name)
            continue;
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "skinart: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        for (const skinart::Art &art : skinart::draw(scheme)) {
            const bool bitmap = art.file.endsWith(QLatin1String(".Bmp"));
            QByteArray bytes;
            if (bitmap) {
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                art.image.save(&buffer, "BMP");
            } else {
                bytes = platform::encodeJpeg(art.image);
            }
            if (bytes.isEmpty() || !writeFile(folder + QLatin1Char('/') + art.file, bytes))
                return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "skinart: no scheme %s\n", qPrintable(name));
    return 2;
}
