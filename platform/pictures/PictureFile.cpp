/*
 * Reads picture files into images, or gives a status and a message saying why not. readPictureFile
 * checks that the path is a regular file within MaxFileBytes, reads it and picks decodeJpeg or
 * decodeBitmap by its extension. Both decoders compare the header's pixel count with maxPixels (by
 * default pictureLimit, from the screen size) before the image is allocated. JPEG errors come back
 * from libjpeg by longjmp into decodeJpegInto, and its early-end warning is flagged through
 * jpegMessage. encodeJpeg goes the other way, from an image to JPEG bytes in memory.
 */
#include "PictureFile.h"
#include "ProgramFolder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>

namespace platform {

namespace {

// No picture file worth showing is this big; a larger one is not even read.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;

// The result of every early refusal: the given status and message, with a null image.
PictureRead refused(PictureStatus status, const QString &why)
{
    PictureRead r;
    r.status = status;
    r.error = why;
    return r;
}

// mgr must stay the first member: libjpeg hands back cinfo->err, which points at mgr, and the
// handlers cast it to the whole struct.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

// libjpeg's error_exit must not return, so this formats the message into err->message and jumps
// back to the setjmp in decodeJpegInto.
void jpegFail(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void jpegMessage(j_common_ptr cinfo, int level)
{
    // A file that ends early is decoded to the end in grey by libjpeg; we count it damaged.
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    // A negative level is a warning. Every other message is dropped here, so nothing is printed.
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        err->truncated = true;
}

// Kept free of objects with destructors between setjmp and longjmp: the picture lives in
// the caller.
PictureStatus decodeJpegInto(const QByteArray &bytes, qint64 maxPixels, QImage *out, char *why)
{
    jpeg_decompress_struct cinfo;
    JpegError err;
    // Zeroing first makes truncated start false.
    std::memset(&err, 0, sizeof err);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpegFail;
    err.mgr.emit_message = jpegMessage;
    // setjmp gives 0 on the way in. After any fatal libjpeg error in the calls below it gives 1,
    // and the decoder is destroyed and reported Damaged with libjpeg's message.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(why, JMSG_LENGTH_MAX, "%s", err.message);
        return PictureStatus::Damaged;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 here
    // The output size is known here, before any pixel memory exists. With a 1920 x 1080 screen the
    // limit is 2,073,600, so a 4000 x 3000 JPEG (12,000,000 pixels) is refused.
    jpeg_calc_output_dimensions(&cinfo);
    const qint64 w = cinfo.output_width;
    const qint64 h = cinfo.output_height;
    if (w * h > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(why, JMSG_LENGTH_MAX, "picture of %lld x %lld pixels is larger than the screen",
                      static_cast<long long>(w), static_cast<long long>(h));
        return PictureStatus::TooLarge;
    }
    *out = QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    // A null QImage means the allocation failed; this is reported as TooLarge as well.
    if (out->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(why, JMSG_LENGTH_MAX, "no memory for the picture");
        return PictureStatus::TooLarge;
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each row is decoded straight into the image's own scan line; BGRX gives 4 bytes per
        // pixel, like Format_RGB32.
        JSAMPROW row = out->scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
        // Stop at the first early-end warning instead of letting libjpeg fill the remaining rows.
        if (err.truncated)
            break;
    }
    if (err.truncated) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(why, JMSG_LENGTH_MAX, "the file ends before the picture");
        return PictureStatus::Damaged;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return PictureStatus::Ok;
}

// Builds a value from `size` bytes at `at`, least significant first: 36 00 00 00 gives 54. It does
// no bounds check, so callers check the length first.
quint32 littleEndian(const QByteArray &b, int at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

} // namespace

// qMax keeps the limit at 1 or more, whatever size the screen reports.
qint64 pictureLimit()
{
    const QSize screen = screenSize();
    return qMax<qint64>(1, qint64(screen.width()) * screen.height());
}

PictureRead decodeJpeg(const QByteArray &bytes, qint64 maxPixels)
{
    if (bytes.isEmpty())
        return refused(PictureStatus::Damaged, QStringLiteral("empty file"));
    PictureRead r;
    char why[JMSG_LENGTH_MAX] = {};
    r.status = decodeJpegInto(bytes, maxPixels, &r.image, why);
    // A failed decode never hands back a partly filled image.
    if (!r.ok()) {
        r.image = QImage();
        r.error = QString::fromLocal8Bit(why);
    }
    return r;
}

PictureRead decodeBitmap(const QByteArray &bytes, qint64 maxPixels)
{
    // File header (14 bytes), then the size of the info header and the dimensions.
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return refused(PictureStatus::Damaged, QStringLiteral("not a Windows bitmap"));
    // An info header of 12 bytes keeps 16-bit dimensions at 18 and 20; any other size is read as
    // 32-bit at 18 and 22. A negative height is allowed here, hence qAbs below.
    const quint32 infoSize = littleEndian(bytes, 14, 4);
    qint64 width = 0;
    qint64 height = 0;
    if (infoSize == 12) {
        width = static_cast<qint16>(littleEndian(bytes, 18, 2));
        height = static_cast<qint16>(littleEndian(bytes, 20, 2));
    } else {
        width = static_cast<qint32>(littleEndian(bytes, 18, 4));
        height = static_cast<qint32>(littleEndian(bytes, 22, 4));
    }
    if (width == 0 || height == 0) {
        PictureRead empty; // a bitmap without pixels: valid, and shows nothing
        empty.status = PictureStatus::Ok;
        return empty;
    }
    // Two 32-bit sides multiply to at most 2^62, which a qint64 holds.
    if (qAbs(width) * qAbs(height) > maxPixels)
        return refused(PictureStatus::TooLarge, QStringLiteral("picture of %1 x %2 pixels is larger than the screen")
                                                    .arg(qAbs(width))
                                                    .arg(qAbs(height)));
    // Qt's reader shows the rows of a cut-off file that are there; we count it damaged.
    const quint32 bitsPerPixel = infoSize == 12 ? littleEndian(bytes, 24, 2)
                                 : bytes.size() >= 34 ? littleEndian(bytes, 28, 2) : 0;
    // Compression is read only when its bytes exist (34 bytes or more); otherwise it counts as 0.
    const quint32 compression = infoSize == 12 || bytes.size() < 34 ? 0 : littleEndian(bytes, 30, 4);
    const bool plain = compression == 0 || compression == 3; // rows stored as they are
    if (plain && bitsPerPixel > 0) {
        // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes. With
        // height 2 and pixel data at offset 54, the file needs 78 bytes.
        const qint64 rowBytes = (qAbs(width) * bitsPerPixel + 31) / 32 * 4;
        if (qint64(littleEndian(bytes, 10, 4)) + rowBytes * qAbs(height) > bytes.size())
            return refused(PictureStatus::Damaged, QStringLiteral("the file ends before the picture"));
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is named, so the reader does not guess it from the content.
    QImageReader reader(&buffer, "bmp");
    PictureRead r;
    r.image = reader.read();
    if (r.image.isNull())
        return refused(PictureStatus::Damaged, reader.errorString());
    r.status = PictureStatus::Ok;
    return r;
}

PictureRead readPictureFile(const QString &path, qint64 maxPixels)
{
    // Checked in this order: Missing, not a regular file, too large, then not openable.
    const QFileInfo info(path);
    if (!info.exists())
        return refused(PictureStatus::Missing, QStringLiteral("no such file"));
    // Only regular files: a FIFO or a device would block or never end.
    if (!info.isFile())
        return refused(PictureStatus::Damaged, QStringLiteral("not a regular file"));
    if (info.size() > MaxFileBytes)
        return refused(PictureStatus::TooLarge, QStringLiteral("file too large"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(PictureStatus::Damaged, file.errorString());
    // As much as the file holds: a buffer of the largest allowed size for every small
    // picture would cost more than decoding it.
    const QByteArray bytes = file.read(std::min(file.size(), MaxFileBytes) + 1);
    // The decoder follows the extension alone; a JPEG named .bmp fails as a bitmap.
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return decodeJpeg(bytes, maxPixels);
    if (suffix == QLatin1String("bmp"))
        return decodeBitmap(bytes, maxPixels);
    return refused(PictureStatus::Damaged, QStringLiteral("unknown picture type"));
}

QByteArray encodeJpeg(const QImage &image, int quality)
{
    if (image.isNull())
        return {};
    // Three bytes per pixel match input_components and JCS_RGB, so each scan line goes to libjpeg
    // as it is.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets its size; the bytes are copied out before the
    // buffer is freed.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // TRUE limits the quantization tables to baseline values.
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The cast only satisfies libjpeg's non-const row type; it reads the rows and does not
        // write them.
        auto row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return bytes;
}

} // namespace platform
