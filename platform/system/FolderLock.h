#pragma once
// The lock that keeps sets of files apart: a backup or a recovery holds the folders of its set
// alone, and a write of one of the set's files shares the folder with other such writes only.
// It is an advisory lock on the folder itself, so it needs no file of its own, and it goes
// with the process that holds it, however that ends.

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

class FolderLock {
public:
    enum class Mode { Shared, Exclusive };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the lock of each folder in the order given, a folder named twice once, waiting for
    // another holder for at most the lock wait. False when one stayed held by another; then
    // none is held. A folder that does not exist, or whose file system has no locks, holds
    // nothing and does not stop the others.
    bool take(const QStringList &folders, Mode mode);
    void release();
    // The folder that take() found held, after it returned false.
    QString busyFolder() const { return m_busy; }

private:
    std::vector<int> m_held;
    QString m_busy;
};

// How long take() waits for another holder: a set of 21 files takes well under a second.
int folderLockWaitMs();
void setFolderLockWaitForTest(int milliseconds); // negative: the default

} // namespace platform
