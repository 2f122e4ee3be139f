#include "PixelPicture.h"

#include <QResource>

#include <cstring>

namespace platform {

namespace {

constexpr char Tag[4] = {'Q', 'P', 'X', '1'};
constexpr qsizetype HeaderSize = 12;
// No compiled picture is anywhere near this wide or high.
constexpr quint32 MostSide = 1 << 14;

} // namespace

QByteArray encodePixelPicture(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const quint32 width = quint32(rgb.width());
    const quint32 height = quint32(rgb.height());
    QByteArray bytes(HeaderSize + qsizetype(width) * height * 4, Qt::Uninitialized);
    std::memcpy(bytes.data(), Tag, sizeof Tag);
    std::memcpy(bytes.data() + 4, &width, 4);
    std::memcpy(bytes.data() + 8, &height, 4);
    for (quint32 y = 0; y < height; ++y)
        std::memcpy(bytes.data() + HeaderSize + qsizetype(y) * width * 4, rgb.constScanLine(int(y)), width * 4);
    return bytes;
}

QImage pixelPictureView(const QByteArray &bytes)
{
    if (bytes.size() < HeaderSize || std::memcmp(bytes.constData(), Tag, sizeof Tag) != 0)
        return {};
    quint32 width = 0;
    quint32 height = 0;
    std::memcpy(&width, bytes.constData() + 4, 4);
    std::memcpy(&height, bytes.constData() + 8, 4);
    if (width == 0 || height == 0 || width > MostSide || height > MostSide
        || bytes.size() != HeaderSize + qsizetype(width) * height * 4)
        return {};
    const auto *pixels = reinterpret_cast<const uchar *>(bytes.constData() + HeaderSize);
    const QImage view(pixels, int(width), int(height), int(width * 4), QImage::Format_RGB32);
    // Rows of 32-bit pixels are read a pixel at a time: bytes not on a 4-byte boundary are copied.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? view : view.copy();
}

QImage compiledPixelPicture(const QString &resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return pixelPictureView(resource.uncompressedData()).copy();
    // The program's resources stay where they are for its whole run.
    return pixelPictureView(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                                    qsizetype(resource.size())));
}

} // namespace platform
