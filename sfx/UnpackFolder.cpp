#include "UnpackFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sfx {

namespace {

QString systemError(int code = errno) { return QString::fromLocal8Bit(std::strerror(code)); }

bool othersMayWrite(const struct stat &info) { return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0; }

// Why the folder that holds the unpack folder, or its parent, would let another user rename
// what lies in it; empty when it does not. Only its owner (or root) may, and under the
// sticky bit no one else; without it, anyone else who may write the folder may too.
QString openToOthersReason(int holder)
{
    struct stat info {};
    if (::fstat(holder, &info) != 0)
        return systemError();
    if (info.st_uid != ::geteuid() && info.st_uid != 0)
        return QStringLiteral("it belongs to another user");
    if (othersMayWrite(info) && !(info.st_mode & S_ISVTX))
        return QStringLiteral("others than its owner can write it, and it has no sticky bit");
    struct stat parent {};
    if (::fstatat(holder, "..", &parent, 0) != 0)
        return systemError();
    if (othersMayWrite(parent) && !(parent.st_mode & S_ISVTX))
        return QStringLiteral("others than its owner can write the folder it lies in, which has no sticky bit");
    return QString();
}

// Why the open unpack folder cannot be used; empty when it can.
QString untrustedFolderReason(int folder)
{
    struct stat info {};
    if (::fstat(folder, &info) != 0)
        return systemError();
    if (info.st_uid != ::geteuid())
        return QStringLiteral("it belongs to another user");
    if (othersMayWrite(info))
        return QStringLiteral("others than its owner can write it");
    return QString();
}

// A fresh folder of this run's own in holder, mode 0700, under a name no one held before.
QByteArray makePrivateFolder(int holder)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name("Sfx-");
        for (int i = 0; i < 10; ++i)
            name += letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))];
        if (::mkdirat(holder, name.constData(), 0700) == 0)
            return name;
        if (errno != EEXIST)
            return QByteArray();
    }
    return QByteArray();
}

} // namespace

UnpackFolder UnpackFolder::prepare(const QString &windowsFolder, QString *failure)
{
    UnpackFolder result;
    const bool shared = !windowsFolder.isEmpty();
    const QString holderPath = shared ? windowsFolder : QDir::tempPath();
    const auto failed = [&](const QString &why) {
        *failure = why;
        return UnpackFolder();
    };

    result.m_holder = Descriptor(::open(QFile::encodeName(holderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!result.m_holder.isOpen()) {
        return failed(shared ? QStringLiteral("cannot create the folder %1/Sfx: %2").arg(holderPath, systemError())
                             : QStringLiteral("cannot create a private folder in %1: %2").arg(holderPath, systemError()));
    }
    const QString open = openToOthersReason(result.m_holder.get());
    if (!open.isEmpty())
        return failed(QStringLiteral("refused the %1 %2: %3")
                          .arg(shared ? QStringLiteral("Windows folder") : QStringLiteral("temporary folder"),
                               holderPath, open));

    if (shared) {
        // Held until the launcher ends: a second launcher never unpacks into, runs from or
        // cleans up the folder of the first.
        if (::flock(result.m_holder.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return failed(QStringLiteral("another setup launcher is at work in %1/Sfx; start this one again "
                                             "when it has ended")
                                  .arg(holderPath));
            return failed(QStringLiteral("cannot lock %1: %2").arg(holderPath, systemError()));
        }
        result.m_name = QByteArrayLiteral("Sfx");
        if (::mkdirat(result.m_holder.get(), result.m_name.constData(), 0700) != 0 && errno != EEXIST)
            return failed(QStringLiteral("cannot create the folder %1/Sfx: %2").arg(holderPath, systemError()));
    } else {
        result.m_name = makePrivateFolder(result.m_holder.get());
        if (result.m_name.isEmpty())
            return failed(QStringLiteral("cannot create a private folder in %1: %2").arg(holderPath, systemError()));
    }
    result.m_path = holderPath + QLatin1Char('/') + QFile::decodeName(result.m_name);

    result.m_folder = Descriptor(::openat(result.m_holder.get(), result.m_name.constData(),
                                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!result.m_folder.isOpen()) {
        const int code = errno;
        struct stat entry {};
        const bool seen = ::fstatat(result.m_holder.get(), result.m_name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0;
        const QString why = seen && S_ISLNK(entry.st_mode)  ? QStringLiteral("it is a symbolic link")
                            : seen && !S_ISDIR(entry.st_mode) ? QStringLiteral("it is no folder")
                                                              : systemError(code);
        return failed(QStringLiteral("refused the unpack folder %1: %2").arg(result.m_path, why));
    }
    const QString untrusted = untrustedFolderReason(result.m_folder.get());
    if (!untrusted.isEmpty())
        return failed(QStringLiteral("refused the unpack folder %1: %2").arg(result.m_path, untrusted));
    return result;
}

void UnpackFolder::removeIfEmpty()
{
    struct stat held {};
    struct stat named {};
    if (::fstat(m_folder.get(), &held) != 0
        || ::fstatat(m_holder.get(), m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0
        || held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return;
    // Fails, as meant, while the folder still holds anything.
    ::unlinkat(m_holder.get(), m_name.constData(), AT_REMOVEDIR);
}

} // namespace sfx
