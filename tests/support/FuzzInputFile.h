#pragma once
// For fuzz targets: the input as a file, read through the text file reader as the programs
// read their files. The file lives in memory and is named through /proc/self/fd. The lines
// must be those of the whole text split at once.

#include "AnsiTextFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

inline QStringList linesOfInputFile(const uint8_t *data, size_t size)
{
    static const int fd = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != ssize_t(size)) {
        std::perror("fuzz input file");
        std::abort();
    }
    const platform::ReadResult read = platform::readAnsiLines(path);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (read.status != platform::ReadStatus::Ok || read.lines != platform::splitLines(platform::decodeAnsi(bytes))) {
        std::fprintf(stderr, "fuzz failure: the file reader's lines differ from the text's\n");
        std::abort();
    }
    return read.lines;
}

// Lines as a file holds them and as they are read back.
inline QStringList throughFile(const QStringList &lines)
{
    return platform::splitLines(platform::decodeAnsi(platform::joinLinesCrLf(lines)));
}
