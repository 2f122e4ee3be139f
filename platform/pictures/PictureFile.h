#pragma once
// Picture files of skins, logos and previews: JPEG through libjpeg, Windows bitmaps through
// Qt's reader. A damaged, empty or oversized file is refused before anything big is allocated.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

enum class PictureStatus { Ok, Missing, Damaged, TooLarge };

struct PictureRead {
    PictureStatus status = PictureStatus::Missing;
    QImage image; // may be empty for a bitmap whose header gives zero width or height
    QString error;
    bool ok() const { return status == PictureStatus::Ok; }
};

// The most pixels a picture may have: the primary screen's pixel count. No skin picture is
// larger than the window, and the window fits the screen.
qint64 pictureLimit();

PictureRead decodeJpeg(const QByteArray &bytes, qint64 maxPixels);
PictureRead decodeBitmap(const QByteArray &bytes, qint64 maxPixels);

// Reads a regular file and decodes it by its extension, ignoring case: ".jpg" and ".jpeg" as
// JPEG, ".bmp" as Windows bitmap; any other extension is refused as damaged.
PictureRead readPictureFile(const QString &path, qint64 maxPixels = pictureLimit());

// Baseline JPEG of the picture's colours (alpha dropped); empty when the picture is.
QByteArray encodeJpeg(const QImage &image, int quality = 92);

} // namespace platform
