#include "WholeFile.h"

#include "FileErrorText.h"
#include "FileReplacement.h"
#include "WholeReadLimit.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens for reading without blocking; -1 with the status and reason for anything that is not
// a regular file that can be opened. info gets what the opened file is.
int openRegular(const QString &path, ReadStatus *status, QString *error, struct stat *info)
{
    const QByteArray name = QFile::encodeName(path);
    auto refuse = [&](ReadStatus s, const QString &why) {
        *status = s;
        if (error)
            *error = why;
        return -1;
    };
    if (::stat(name.constData(), info) != 0) {
        const int code = errno;
        return refuse(code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
                      fileErrorText(code));
    }
    // A FIFO, a device or a folder is never opened: opening some of them has effects or blocks.
    if (!S_ISREG(info->st_mode))
        return refuse(ReadStatus::Unreadable, notRegularFileText());
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        return refuse(code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
                      fileErrorText(code));
    }
    // What was opened may not be what was looked at a moment before.
    if (::fstat(fd, info) != 0 || !S_ISREG(info->st_mode)) {
        ::close(fd);
        return refuse(ReadStatus::Unreadable, notRegularFileText());
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    *status = ReadStatus::Ok;
    return fd;
}

// Reads until the buffer is full or the file ends: the bytes read, or -1 with the reason.
qsizetype readInto(int fd, char *into, qsizetype size, QString *error)
{
    qsizetype filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, into + filled, size_t(size - filled));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (error)
                *error = fileErrorText(errno);
            return -1;
        }
        if (n == 0)
            break;
        filled += n;
    }
    return filled;
}

// Whether a file that has `size` bytes so far may be read whole; the reason when not.
bool mayReadWhole(qint64 size, QString *error)
{
    const QString why = tooBigToReadText(size);
    if (why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

// Reads piece by piece as readFilePieces does; with `whole`, a file bigger than the machine
// can hold is refused before it is read, and so is one that grows past that while it is read.
ReadStatus readPieces(const QString &path, const std::function<bool(const char *, qsizetype)> &take, QString *error,
                      qsizetype *sizeHint, bool whole)
{
    ReadStatus status = ReadStatus::Missing;
    struct stat info {};
    const int fd = openRegular(path, &status, error, &info);
    if (fd < 0)
        return status;
    const qsizetype size = info.st_size;
    if (whole && !mayReadWhole(size, error)) {
        ::close(fd);
        return ReadStatus::Unreadable;
    }
    if (sizeHint)
        *sizeHint = size;
    // A small file gets a buffer of its own size; a piece that is not full is the last.
    const qsizetype pieceSize = qBound<qsizetype>(4096, size + 1, qsizetype(1) << 20);
    QByteArray buffer(pieceSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qsizetype n = readInto(fd, buffer.data(), pieceSize, error);
        if (n < 0) {
            ::close(fd);
            return ReadStatus::Unreadable;
        }
        total += n;
        if (whole && !mayReadWhole(total, error)) {
            ::close(fd);
            return ReadStatus::Unreadable;
        }
        if ((n > 0 && !take(buffer.constData(), n)) || n < pieceSize)
            break;
    }
    ::close(fd);
    return ReadStatus::Ok;
}

} // namespace

BytesRead readFileBytes(const QString &path)
{
    BytesRead result;
    struct stat info {};
    const int fd = openRegular(path, &result.status, &result.error, &info);
    if (fd < 0)
        return result;
    if (!mayReadWhole(info.st_size, &result.error)) {
        ::close(fd);
        result.status = ReadStatus::Unreadable;
        return result;
    }
    // Straight into the result; a file that grows while it is read gets more room, up to what
    // the machine can hold.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        const qsizetype n = readInto(fd, bytes.data() + filled, bytes.size() - filled, &result.error);
        if (n < 0 || !mayReadWhole(filled + n, &result.error)) {
            ::close(fd);
            result.status = ReadStatus::Unreadable;
            return result;
        }
        filled += n;
        if (filled < bytes.size())
            break;
        bytes.resize(bytes.size() + 64 * 1024);
    }
    ::close(fd);
    bytes.truncate(filled);
    result.bytes = std::move(bytes);
    return result;
}

ReadStatus readFilePieces(const QString &path, const std::function<bool(const char *, qsizetype)> &take,
                          QString *error, qsizetype *sizeHint)
{
    return readPieces(path, take, error, sizeHint, false);
}

ReadStatus readWholeFilePieces(const QString &path, const std::function<bool(const char *, qsizetype)> &take,
                               QString *error, qsizetype *sizeHint)
{
    return readPieces(path, take, error, sizeHint, true);
}

ReadStatus regularFileStatus(const QString &path, QString *error, mode_t *permissions)
{
    ReadStatus status = ReadStatus::Missing;
    struct stat info {};
    const int fd = openRegular(path, &status, error, &info);
    if (fd < 0)
        return status;
    ::close(fd);
    if (permissions)
        *permissions = info.st_mode & 07777;
    return status;
}

bool openRegularFile(QFile &file, const QString &path, QString *error)
{
    ReadStatus status = ReadStatus::Missing;
    struct stat checked {};
    const int fd = openRegular(path, &status, error, &checked);
    if (fd < 0)
        return false;
    // Opened again by name, so that the file keeps its name for messages; it must be the
    // very file that was looked at.
    file.setFileName(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    ::close(fd);
    if (!opened) {
        if (error)
            *error = fileErrorText(file.error());
        return false;
    }
    struct stat info {};
    if (::fstat(file.handle(), &info) != 0 || info.st_dev != checked.st_dev || info.st_ino != checked.st_ino) {
        file.close();
        if (error)
            *error = notRegularFileText();
        return false;
    }
    return true;
}

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    // Compared piece by piece: the file is never held whole beside the bytes, and the reading
    // stops at the first piece that differs.
    qsizetype at = 0;
    bool same = true;
    const ReadStatus status = readFilePieces(path, [&](const char *piece, qsizetype n) {
        same = n <= bytes.size() - at && std::memcmp(bytes.constData() + at, piece, size_t(n)) == 0;
        at += n;
        return same;
    });
    return status == ReadStatus::Ok && same && at == bytes.size();
}

bool writeFileBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    Replacement replacement;
    if (!beginReplacement(path, true, &replacement, error)
        || !writeReplacement(&replacement, bytes.constData(), bytes.size(), error)
        || !sealReplacement(&replacement, std::nullopt, error) || !renameReplacement(&replacement, error))
        return false;
    if (const int code = tempfiles::syncFolderOf(replacement.target)) {
        if (error)
            *error = fileErrorText(code);
        return false;
    }
    return true;
}

void setStaleTemporaryReport(std::function<void(const QString &path)> report)
{
    tempfiles::setStaleReport(std::move(report));
}

} // namespace platform
