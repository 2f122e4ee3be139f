// libFuzzer target for the picture reader: every input goes to the JPEG and to the bitmap
// decoder under the pixel limit of a 1280 x 1024 screen. A picture that is taken holds no more
// pixels than the limit; one that is refused holds none and says why.

#include "PictureFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr qint64 ScreenPixels = 1280 * 1024;

[[noreturn]] void failure(const char *decoder, const char *what)
{
    std::fprintf(stderr, "picture fuzz failure (%s): %s\n", decoder, what);
    std::abort();
}

void check(const char *decoder, const platform::PictureRead &read)
{
    if (read.ok()) {
        if (qint64(read.image.width()) * read.image.height() > ScreenPixels)
            failure(decoder, "a picture larger than the screen was taken");
        return;
    }
    if (!read.image.isNull())
        failure(decoder, "a refused picture holds pixels");
    if (read.error.isEmpty())
        failure(decoder, "a refusal without a reason");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    check("JPEG", platform::decodeJpeg(bytes, ScreenPixels));
    check("bitmap", platform::decodeBitmap(bytes, ScreenPixels));
    return 0;
}
