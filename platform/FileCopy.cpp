/*
 * Copies a regular file over a target so that the target is replaced only by a complete copy. The
 * data goes to a hidden temporary file beside the target. That file gets the source's mode bits,
 * is synced and closed, and is then renamed over the target; the folder is synced afterwards. Any
 * failure along the way removes the temporary file and reports a message with the system's reason.
 */
#include "FileCopy.h"

#include "AnsiTextFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString systemError(const char *what, int error)
{
    // Gives, for example, "cannot read the source: " followed by the system's text for the error
    // number.
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor at the end of a scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Loops because write may take fewer bytes than asked, and retries when a signal interrupts it.
bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

CopyResult copyFileReplacing(const QString &source, const QString &target)
{
    CopyResult result;
    const QByteArray from = QFile::encodeName(source);
    struct stat info {};
    // Only a definite ENOENT counts as missing; other lstat failures go on to open, which reports
    // them.
    if (::lstat(from.constData(), &info) != 0 && errno == ENOENT) {
        result.status = CopyStatus::SourceMissing;
        return result;
    }
    // Without blocking, so that a FIFO cannot hold the copy up; only regular files count.
    Descriptor in;
    in.fd = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in.fd < 0) {
        result.error = systemError("cannot open the source", errno);
        return result;
    }
    if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = QStringLiteral("the source is no regular file");
        return result;
    }
    if (writeRefusedForTest(target)) {
        result.error = QStringLiteral("write refused by test");
        return result;
    }

    const QFileInfo targetInfo(target);
    // The temporary file sits in the same folder, so the rename stays on one file system and
    // replaces the target in one step.
    QByteArray pattern = QFile::encodeName(targetInfo.absolutePath() + QStringLiteral("/.")
                                           + targetInfo.fileName() + QStringLiteral(".XXXXXX"));
    Descriptor out;
    out.fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (out.fd < 0) {
        result.error = systemError("cannot create a file in the target folder", errno);
        return result;
    }
    // errno is read into the message before unlink can change it; the descriptors still close
    // through their destructors.
    auto fail = [&](const char *what) {
        result.error = systemError(what, errno);
        ::unlink(pattern.constData());
        return result;
    };

    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return fail("cannot read the source");
        }
        if (!writeAll(out.fd, buffer, got))
            return fail("cannot write the copy");
    }
    // Copies the mode bits from the source's fstat, including setuid, setgid and sticky.
    if (::fchmod(out.fd, info.st_mode & 07777) != 0)
        return fail("cannot set the copy's permissions");
    if (::fsync(out.fd) != 0)
        return fail("cannot write the copy");
    // Taken out of the guard so a close error can be reported and the destructor does not close
    // the descriptor a second time.
    const int closing = out.fd;
    out.fd = -1;
    if (::close(closing) != 0)
        return fail("cannot write the copy");
    if (::rename(pattern.constData(), QFile::encodeName(target).constData()) != 0)
        return fail("cannot replace the target");
    // The rename itself reaches the disk with the folder.
    Descriptor folder;
    folder.fd = ::open(QFile::encodeName(targetInfo.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced does not fail a copy whose rename has already
    // succeeded.
    if (folder.fd >= 0)
        ::fsync(folder.fd);
    result.status = CopyStatus::Copied;
    return result;
}

} // namespace platform
