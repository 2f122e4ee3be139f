/*
 * Maps the read-only attribute onto Unix permission bits: read-only means no write bit for anyone.
 * Clearing it restores owner write plus the group and other write bits that the current umask
 * allows.
 */
#include "FileAttributes.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace platform {

namespace {

const QFileDevice::Permissions writeBits =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

mode_t currentUmask()
{
    // umask can only be read by setting it, so it is set to 0 and put straight back.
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
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & writeBits);
}

bool setReadOnly(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) & ~writeBits);
}

bool clearAttributes(const QString &path)
{
    if (!QFileInfo::exists(path))
        return false;
    QFileDevice::Permissions perms = QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser;
    const mode_t mask = currentUmask();
    // Group and others get back the write bits a newly created file would have.
    if (!(mask & S_IWGRP))
        perms |= QFileDevice::WriteGroup;
    if (!(mask & S_IWOTH))
        perms |= QFileDevice::WriteOther;
    return QFile::setPermissions(path, perms);
}

} // namespace platform
