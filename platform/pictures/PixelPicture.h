#pragma once
// Pictures kept as their pixels, for those compiled into the program: the window shows them
// at every start, and taking them as they are costs nothing, where decoding a JPEG costs
// milliseconds each time.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// A small header (a tag, the width and the height) and the picture's pixels as 32-bit RGB.
QByteArray encodePixelPicture(const QImage &image);

// The picture in `bytes`, or a null picture when they are not one. The picture shares the bytes
// where their layout allows it, so they must outlive it; the program's own resources do.
QImage pixelPictureView(const QByteArray &bytes);

// The picture compiled in at `resourcePath`, or a null picture.
QImage compiledPixelPicture(const QString &resourcePath);

} // namespace platform
