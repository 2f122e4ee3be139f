// Compares points of the screen with points of skin pictures:
//   skinprobe <skin folder> <window x> <window y> <file>:<x>:<y>:<window-relative x>:<y> ...
// Prints each point that differs and exits 1 when any does or none lies on the screen, 2 when
// the screen cannot be read.
#include "PictureFile.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int windowX = QByteArray(argv[2]).toInt();
    const int windowY = QByteArray(argv[3]).toInt();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 2;
    const QImage shown = screen->grabWindow(0).toImage();
    if (shown.isNull())
        return 2;
    // For a look at what the screen showed: QIV_SCREENSHOT names a PNG file to write.
    if (const QString keep = qEnvironmentVariable("QIV_SCREENSHOT"); !keep.isEmpty())
        shown.save(keep, "PNG");
    int differing = 0;
    int compared = 0;
    for (int i = 4; i < argc; ++i) {
        const QStringList f = QString::fromLocal8Bit(argv[i]).split(QLatin1Char(':'));
        if (f.size() != 5)
            return 2;
        const QImage picture = platform::readPictureFile(folder + QLatin1Char('/') + f[0], qint64(4000) * 4000).image;
        const QPoint at(f[1].toInt(), f[2].toInt());
        const QPoint onScreen(windowX + f[3].toInt(), windowY + f[4].toInt());
        if (!picture.valid(at)) {
            std::printf("%s: point outside the picture\n", argv[i]);
            ++differing;
            continue;
        }
        // Whether the window fits the screen is the layout's test; here only what is shown counts.
        if (!shown.valid(onScreen)) {
            std::printf("%s: off the screen, not compared\n", argv[i]);
            continue;
        }
        ++compared;
        const QColor want = picture.pixelColor(at);
        const QColor got = shown.pixelColor(onScreen);
        const bool close = qAbs(want.red() - got.red()) <= 6 && qAbs(want.green() - got.green()) <= 6
                           && qAbs(want.blue() - got.blue()) <= 6;
        if (!close) {
            std::printf("%s: screen %s, picture %s\n", argv[i], qPrintable(got.name()), qPrintable(want.name()));
            ++differing;
        }
    }
    return differing || !compared ? 1 : 0;
}
