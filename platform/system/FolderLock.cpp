/*
 * Locks folders with flock on descriptors opened on the folders themselves, each try non-blocking.
 * Locked descriptors stay in m_held until release() closes them, which drops their locks.
 */
#include "FolderLock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int DefaultWaitMs = 5000;
// A negative value means the default wait applies.
int lockWaitForTest = -1;

// Compares device and inode, so a folder reached through two paths counts once. Locking a second
// descriptor of a folder already held could otherwise conflict with this process's own lock.
bool sameFolder(int a, int b)
{
    struct stat x {}, y {};
    return ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

} // namespace

int folderLockWaitMs() { return lockWaitForTest >= 0 ? lockWaitForTest : DefaultWaitMs; }

void setFolderLockWaitForTest(int milliseconds) { lockWaitForTest = milliseconds; }

bool FolderLock::take(const QStringList &folders, Mode mode)
{
    release();
    m_busy.clear();
    const int operation = (mode == Mode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    // One timer serves every folder, so the wait limit covers the whole call, not each folder.
    QElapsedTimer waited;
    waited.start();
    for (const QString &folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            continue;
        bool twice = false;
        for (int held : m_held)
            twice = twice || sameFolder(held, fd);
        if (twice) {
            ::close(fd);
            continue;
        }
        for (;;) {
            if (::flock(fd, operation) == 0) {
                m_held.push_back(fd);
                break;
            }
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK) {
                // No locks on this file system (some network shares): nothing to hold.
                ::close(fd);
                break;
            }
            if (waited.elapsed() >= folderLockWaitMs()) {
                ::close(fd);
                // Closes the folders taken before this one, so a failed take holds nothing.
                release();
                m_busy = folder;
                return false;
            }
            // Retries every 20 ms until the deadline.
            QThread::msleep(20);
        }
    }
    return true;
}

void FolderLock::release()
{
    for (int fd : m_held)
        ::close(fd);
    m_held.clear();
}

} // namespace platform
