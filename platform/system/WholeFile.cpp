#include "WholeFile.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::function<bool(const QString &)> &writeFailure()
{
    static std::function<bool(const QString &)> hook;
    return hook;
}

QString systemError(int code) { return qt_error_string(code); }

QString notRegularText() { return QStringLiteral("Not a regular file"); }

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

// Follows symbolic links to the file they name, so that the link stays a link; a link whose
// target does not exist yet names the file to create.
QByteArray followLinks(QByteArray path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.constData(), target, sizeof target);
        if (n <= 0)
            return path;
        QByteArray next(target, n);
        if (!next.startsWith('/'))
            next = folderOf(path) + '/' + next;
        path = next;
    }
    return path;
}

int closeChecked(int fd)
{
    // On Linux the descriptor is gone even when close reports EINTR.
    if (::close(fd) == 0 || errno == EINTR)
        return 0;
    return errno;
}

// Opens for reading without blocking; -1 with the status and reason for anything that is not
// a regular file that can be opened.
int openRegular(const QString &path, ReadStatus *status, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    auto refuse = [&](ReadStatus s, const QString &why) {
        *status = s;
        if (error)
            *error = why;
        return -1;
    };
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        const int code = errno;
        return refuse(code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
                      systemError(code));
    }
    // A FIFO, a device or a folder is never opened: opening some of them has effects or blocks.
    if (!S_ISREG(info.st_mode))
        return refuse(ReadStatus::Unreadable, notRegularText());
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int code = errno;
        return refuse(code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
                      systemError(code));
    }
    // What was opened may not be what was looked at a moment before.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(ReadStatus::Unreadable, notRegularText());
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    *status = ReadStatus::Ok;
    return fd;
}

bool writeAll(int fd, const char *data, qsizetype size, int *code)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(qMin<qsizetype>(size, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *code = errno;
            return false;
        }
        if (n == 0) {
            *code = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// A new file beside the target that no one else can have opened.
int createTemporary(const QByteArray &target, QByteArray *tempName, int *code)
{
    const QByteArray folder = folderOf(target);
    const QByteArray base = target.mid(target.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = folder + "/." + base + '.'
            + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".tmp";
        int fd;
        do {
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            *tempName = name;
            return fd;
        }
        if (errno != EEXIST) {
            *code = errno;
            return -1;
        }
    }
    *code = EEXIST;
    return -1;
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
                *error = systemError(errno);
            return -1;
        }
        if (n == 0)
            break;
        filled += n;
    }
    return filled;
}

qsizetype sizeOf(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? qsizetype(info.st_size) : 0;
}

} // namespace

BytesRead readFileBytes(const QString &path)
{
    BytesRead result;
    const int fd = openRegular(path, &result.status, &result.error);
    if (fd < 0)
        return result;
    // Straight into the result; a file that grows while it is read gets more room.
    QByteArray bytes(sizeOf(fd) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        const qsizetype n = readInto(fd, bytes.data() + filled, bytes.size() - filled, &result.error);
        if (n < 0) {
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

ReadStatus readFilePieces(const QString &path, const std::function<void(const char *, qsizetype)> &take,
                          QString *error, qsizetype *sizeHint)
{
    ReadStatus status = ReadStatus::Missing;
    const int fd = openRegular(path, &status, error);
    if (fd < 0)
        return status;
    const qsizetype size = sizeOf(fd);
    if (sizeHint)
        *sizeHint = size;
    // A small file gets a buffer of its own size; a piece that is not full is the last.
    const qsizetype pieceSize = qBound<qsizetype>(4096, size + 1, qsizetype(1) << 20);
    QByteArray buffer(pieceSize, Qt::Uninitialized);
    for (;;) {
        const qsizetype n = readInto(fd, buffer.data(), pieceSize, error);
        if (n < 0) {
            ::close(fd);
            return ReadStatus::Unreadable;
        }
        if (n > 0)
            take(buffer.constData(), n);
        if (n < pieceSize)
            break;
    }
    ::close(fd);
    return ReadStatus::Ok;
}

ReadStatus regularFileStatus(const QString &path, QString *error)
{
    ReadStatus status = ReadStatus::Missing;
    const int fd = openRegular(path, &status, error);
    if (fd >= 0)
        ::close(fd);
    return status;
}

bool openRegularFile(QFile &file, const QString &path, QString *error)
{
    ReadStatus status = ReadStatus::Missing;
    const int fd = openRegular(path, &status, error);
    if (fd < 0)
        return false;
    // Opened again by name, so that the file keeps its name for messages; it must be the
    // very file that was looked at.
    struct stat checked {};
    ::fstat(fd, &checked);
    file.setFileName(path);
    const bool opened = file.open(QIODevice::ReadOnly);
    ::close(fd);
    if (!opened) {
        if (error)
            *error = file.errorString();
        return false;
    }
    struct stat info {};
    if (::fstat(file.handle(), &info) != 0 || info.st_dev != checked.st_dev || info.st_ino != checked.st_ino) {
        file.close();
        if (error)
            *error = notRegularText();
        return false;
    }
    return true;
}

bool fileHolds(const QString &path, const QByteArray &bytes)
{
    const BytesRead held = readFileBytes(path);
    return held.status == ReadStatus::Ok && held.bytes == bytes;
}

bool writeFileBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (writeFailure() && writeFailure()(path))
        return fail(QStringLiteral("write refused by test"));
    if (path.isEmpty())
        return fail(QStringLiteral("No file name given"));

    const QByteArray target = followLinks(QFile::encodeName(path));
    struct stat old {};
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(systemError(errno));
    if (exists && !S_ISREG(old.st_mode))
        return fail(notRegularText());
    if (exists && ::access(target.constData(), W_OK) != 0)
        return fail(systemError(errno));

    int code = 0;
    QByteArray temp;
    const int fd = createTemporary(target, &temp, &code);
    if (fd < 0)
        return fail(systemError(code));
    auto discard = [&](int why, int openFd) {
        if (openFd >= 0)
            ::close(openFd);
        ::unlink(temp.constData());
        return fail(systemError(why));
    };
    if (exists) {
        // The new file takes the old one's place with its permission bits (and, where
        // allowed, its owner).
        if (::fchmod(fd, old.st_mode & 07777) != 0)
            return discard(errno, fd);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
            (void)::fchown(fd, old.st_uid, old.st_gid);
    }
    if (!writeAll(fd, bytes.constData(), bytes.size(), &code))
        return discard(code, fd);
    if (::fsync(fd) != 0)
        return discard(errno, fd);
    code = closeChecked(fd);
    if (code != 0)
        return discard(code, -1);
    if (::rename(temp.constData(), target.constData()) != 0)
        return discard(errno, -1);

    // The rename itself reaches the disk only with the folder.
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        const bool synced = ::fsync(folder) == 0 || errno == EINVAL || errno == EROFS;
        const int syncError = errno;
        ::close(folder);
        if (!synced)
            return fail(systemError(syncError));
    }
    return true;
}

void setWriteFailureForTest(std::function<bool(const QString &path)> fails)
{
    writeFailure() = std::move(fails);
}

} // namespace platform
