// libFuzzer target for the Rich Text Format reader. The input is a whole OutText.QIV file.
// What the reader takes must survive the writer: written and read again it gives the same
// lines and format, and the writer's text is 7-bit. The reader never gives more lines than its
// input could hold.

#include "RtfText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void failure(const char *what)
{
    std::fprintf(stderr, "RTF fuzz failure: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    platform::RtfContent content;
    if (!platform::readRtf(bytes, &content))
        return 0;
    if (content.lines.size() > qsizetype(size) + 1)
        failure("more lines than the input has bytes");

    const QByteArray written = platform::rtfBytes(content);
    for (const char c : written) {
        if (uchar(c) >= 0x80)
            failure("the writer wrote a byte above 7 bits");
    }
    platform::RtfContent again;
    if (!platform::readRtf(written, &again))
        failure("the writer's text is not read as RTF");
    if (again.lines != content.lines)
        failure("the lines do not survive writing and reading");
    if (again != content)
        failure("the format does not survive writing and reading");
    return 0;
}
