#include "FileAttributes.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

namespace {

constexpr mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;

// Only regular files carry attributes: a folder, FIFO or device in a file's place keeps its
// permissions, and counts as neither read-only nor lockable.
bool modeOf(const QString &path, mode_t *mode)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    *mode = info.st_mode;
    return true;
}

bool changeMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode & 07777) == 0;
}

mode_t currentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

} // namespace

bool fileExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool isReadOnly(const QString &path)
{
    mode_t mode = 0;
    return modeOf(path, &mode) && !(mode & writeBits);
}

bool setReadOnly(const QString &path)
{
    mode_t mode = 0;
    return modeOf(path, &mode) && changeMode(path, mode & ~writeBits);
}

bool clearAttributes(const QString &path)
{
    mode_t mode = 0;
    if (!modeOf(path, &mode))
        return false;
    // The owner may write again; group and others get back what a new file would have.
    return changeMode(path, mode | S_IWUSR | (writeBits & ~currentUmask() & ~S_IWUSR));
}

FileStamp fileStamp(const QString &path)
{
    struct stat info {};
    FileStamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = info.st_size;
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}

} // namespace platform
