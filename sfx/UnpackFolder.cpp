#include "UnpackFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace sfx {

namespace {
QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }
} // namespace

QString untrustedFolderReason(const QString &path)
{
    struct stat info {};
    // lstat: a link is judged as itself, never by what it points to.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return systemError();
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("it is a symbolic link");
    if (!S_ISDIR(info.st_mode))
        return QStringLiteral("it is no folder");
    if (info.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return QStringLiteral("others than its owner can write it");
    return QString();
}

PreparedFolder prepareUnpackFolder(const QString &windowsFolder)
{
    if (windowsFolder.isEmpty()) {
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/Sfx-XXXXXX"));
        if (!::mkdtemp(name.data())) // mode 0700, a name no one held before
            return {QString(), QStringLiteral("cannot create a private folder in %1: %2")
                                   .arg(QDir::tempPath(), systemError())};
        return {QFile::decodeName(name), QString()};
    }
    const QString path = windowsFolder + QStringLiteral("/Sfx");
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return {QString(), QStringLiteral("cannot create the folder %1: %2").arg(path, systemError())};
    const QString reason = untrustedFolderReason(path);
    if (!reason.isEmpty())
        return {QString(), QStringLiteral("refused the unpack folder %1: %2").arg(path, reason)};
    return {path, QString()};
}

} // namespace sfx
