// Writes the pictures of one skin into a folder: skinart <scheme> <folder>.
#include "PictureFile.h"
#include "SkinArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    // Drawing text needs a GUI application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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
            QSaveFile file(folder + QLatin1Char('/') + art.file);
            const bool written = file.open(QIODevice::WriteOnly)
                                 && (bitmap ? art.image.save(&file, "BMP")
                                            : file.write(platform::encodeJpeg(art.image)) > 0)
                                 && file.commit();
            if (!written) {
                std::fprintf(stderr, "skinart: cannot write %s: %s\n", qPrintable(file.fileName()),
                             qPrintable(file.errorString()));
                return 1;
            }
        }
        return 0;
    }
    std::fprintf(stderr, "skinart: no scheme %s\n", qPrintable(name));
    return 2;
}
