/*
 * Makes, writes, renames and cleans up the hidden temporaries beside a target through POSIX calls
 * on byte paths. A write runs create, write and finish, then renameOver or discard; abandon leaves
 * the file as a killed process would. Each temporary is held by an exclusive flock on a second
 * descriptor, and removeStale unlinks only a name whose file it can lock itself and that still
 * names that file afterwards.
 */
#include "TemporaryFiles.h"

#include "SetJournal.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::tempfiles {

namespace {

// A function-local static, so setStaleReport and every removeStale call reach the same callable;
// empty means no reports.
std::function<void(const QString &)> &staleReport()
{
    static std::function<void(const QString &)> report;
    return report;
}

QByteArray baseOf(const QByteArray &path) { return path.mid(path.lastIndexOf('/') + 1); }

QByteArray randomPart() { return QByteArray::number(QRandomGenerator::global()->generate(), 36); }

// ".<base>.<random>.tmp" or ".old", the random part in base 36 as randomPart() makes it.
bool isTemporaryOf(const QByteArray &name, const QByteArray &base)
{
    const QByteArray head = '.' + base + '.';
    const QByteArray tail = name.right(4);
    if (!name.startsWith(head) || (tail != ".tmp" && tail != ".old"))
        return false;
    // Example: name ".notes.txt.k3f9.tmp" (19 bytes) with base "notes.txt" has head ".notes.txt."
    // (11) and tail ".tmp" (4), which leaves a 4-byte random part to check.
    const qsizetype length = name.size() - head.size() - tail.size();
    if (length < 1 || length > 13)
        return false;
    for (qsizetype i = head.size(); i < head.size() + length; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Removes one entry of the folder when it is a regular file that no write holds.
bool removeIfStale(int folder, const char *entry)
{
    struct stat seen {};
    // AT_SYMLINK_NOFOLLOW looks at the entry itself, so a link, a folder or any other entry that
    // is not a regular file is left alone.
    if (::fstatat(folder, entry, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode))
        return false;
    int fd = ::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, entry, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool removed = false;
    // A write that still holds its file holds its lock.
    if (::fstat(fd, &opened) == 0 && sameFile(seen, opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The name is checked again after the lock is taken: a rename over it between the open and
        // the unlink would otherwise remove a file that this lock does not hold.
        struct stat now {};
        if (::fstatat(folder, entry, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, opened))
            removed = ::unlinkat(folder, entry, 0) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

QByteArray folderOf(const QByteArray &path)
{
    // Examples: "a/b/c" gives "a/b", "/x" gives "/", and "x" gives ".".
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray followLinks(QByteArray path)
{
    // A relative link target is taken against the link's folder, so "/d/l" pointing to "t" becomes
    // "/d/t"; after 40 hops, or when a link cannot be read, the path reached so far is returned.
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

int create(const QByteArray &target, Temporary *temp)
{
    removeStale(target);
    const QByteArray prefix = folderOf(target) + "/." + baseOf(target) + '.';
    // Up to 100 names are tried. Only EEXIST or a lost lock race moves on to the next name, any
    // other open error is returned at once, and running out of tries gives EEXIST.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = prefix + randomPart() + ".tmp";
        int fd;
        do {
            fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        // Locked at once; a clean-up that holds it this moment, or came between the creation
        // and the lock and removed the name, makes another be tried. On a file system without
        // locks the file goes unlocked, and no clean-up there takes it.
        struct stat info {};
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (held || ::fstat(fd, &info) != 0 || info.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        // The lock belongs to the open file, which this second descriptor keeps open after
        // the first is closed.
        const int lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (lockFd < 0) {
            const int code = errno;
            ::close(fd);
            ::unlink(name.constData());
            return code;
        }
        temp->fd = fd;
        temp->lockFd = lockFd;
        temp->name = name;
        return 0;
    }
    return EEXIST;
}

int write(Temporary *temp, const char *data, qsizetype size)
{
    while (size > 0) {
        // Each call asks for at most 1 << 30 bytes; a short write loops on from where it stopped,
        // and EINTR retries.
        const ssize_t n = ::write(temp->fd, data, size_t(qMin<qsizetype>(size, qsizetype(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        data += n;
        size -= n;
    }
    return 0;
}

int finish(Temporary *temp)
{
    const int fd = temp->fd;
    temp->fd = -1;
    // On Linux the descriptor is gone even when close reports EINTR.
    if (fd < 0 || ::close(fd) == 0 || errno == EINTR)
        return 0;
    return errno;
}

int renameOver(Temporary *temp, const QByteArray &target)
{
    if (::rename(temp->name.constData(), target.constData()) != 0)
        return errno;
    // The name is cleared so that discard only closes the lock descriptor, letting the lock go,
    // and unlinks nothing under the old temporary name.
    temp->name.clear();
    discard(temp);
    return 0;
}

void abandon(Temporary *temp)
{
    if (temp->fd >= 0)
        ::close(temp->fd);
    if (temp->lockFd >= 0)
        ::close(temp->lockFd);
    *temp = Temporary();
}

QByteArray keptName(const QByteArray &target)
{
    return folderOf(target) + "/." + baseOf(target) + '.' + randomPart() + ".old";
}

void discard(Temporary *temp)
{
    if (temp->fd >= 0)
        ::close(temp->fd);
    if (!temp->name.isEmpty())
        ::unlink(temp->name.constData());
    // The lock descriptor closes last, so the file stays locked until its name is gone.
    if (temp->lockFd >= 0)
        ::close(temp->lockFd);
    *temp = Temporary();
}

int syncFolderOf(const QByteArray &target)
{
    const int folder = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return 0;
    // EINVAL and EROFS count as synced: a folder that cannot be synced that way, or one on a
    // read-only file system, is not an error.
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL || errno == EROFS;
    const int code = errno;
    ::close(folder);
    return synced ? 0 : code;
}

void removeStale(const QByteArray &target) { removeStale(folderOf(target), {baseOf(target)}); }

void removeStale(const QByteArray &folderName, const QList<QByteArray> &names)
{
    struct stat journal {};
    // Any entry at the journal's path, even a link, stops the whole clean-up for this folder.
    if (::lstat(setjournal::journalPath(folderName).constData(), &journal) == 0)
        return;
    const int folder = ::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    // On success fdopendir owns the descriptor and closedir closes it; only on failure is it
    // closed here.
    DIR *entries = ::fdopendir(folder);
    if (!entries) {
        ::close(folder);
        return;
    }
    QList<QByteArray> removed;
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        bool ours = false;
        for (const QByteArray &base : names)
            ours = ours || isTemporaryOf(name, base);
        if (ours && removeIfStale(folder, entry->d_name))
            removed << name;
    }
    ::closedir(entries);
    // Reports are made after the folder is closed, one per removed name, as folder/name decoded
    // from bytes.
    if (!staleReport())
        return;
    for (const QByteArray &name : std::as_const(removed))
        staleReport()(QFile::decodeName(folderName + '/' + name));
}

void setStaleReport(std::function<void(const QString &path)> report) { staleReport() = std::move(report); }

} // namespace platform::tempfiles
