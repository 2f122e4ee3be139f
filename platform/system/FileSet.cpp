#include "FileSet.h"

#include "FileErrorText.h"
#include "FileFaults.h"
#include "FileReplacement.h"
#include "FolderLock.h"
#include "SetJournal.h"
#include "WholeFile.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using namespace setjournal;

namespace {

QByteArray plainFolder(QByteArray folder)
{
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

std::optional<FileId> idOf(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return std::nullopt;
    return FileId{quint64(info.st_dev), quint64(info.st_ino)};
}

bool isFile(const QByteArray &path, const FileId &id)
{
    const std::optional<FileId> now = idOf(path);
    return now && *now == id;
}

SetFailure failureAt(const QByteArray &file, int code)
{
    return SetFailure{QFile::decodeName(file), true, fileErrorText(code)};
}

// One rename of a set, through the test seam: 0, the error number, or -1 for a simulated kill.
int renameStep(const QByteArray &from, const QByteArray &to, bool noReplace = false)
{
    const FileFault fault = fileFault(FileStep::Rename, from, to);
    if (fault.killed)
        return -1;
    if (fault.error)
        return fault.error;
    if (noReplace) {
        // Aside: never over a file of that name, however it came there.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        if (idOf(to))
            return EEXIST;
    }
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Syncs each folder once, through the test seam: empty, or the folder that failed.
QByteArray syncFolders(const QList<QByteArray> &paths, int *code)
{
    QSet<QByteArray> done;
    for (const QByteArray &path : paths) {
        const QByteArray folder = tempfiles::folderOf(path);
        if (done.contains(folder))
            continue;
        done.insert(folder);
        const FileFault fault = fileFault(FileStep::SyncFolder, folder);
        *code = fault.error ? fault.error : tempfiles::syncFolderOf(path);
        if (*code)
            return folder;
    }
    return QByteArray();
}

QList<QByteArray> targetsOf(const Journal &journal, const QByteArray &journalFile)
{
    QList<QByteArray> paths{journalFile};
    for (const Entry &e : journal.entries)
        paths << e.target;
    return paths;
}

Seen seenOf(const Entry &e)
{
    Seen s;
    s.hadOld = !e.kept.isEmpty();
    const std::optional<FileId> target = idOf(e.target);
    if (!target)
        s.target = errno == ENOENT ? TargetIs::Missing : TargetIs::Other;
    else if (*target == e.stagedId)
        s.target = TargetIs::New;
    else if (s.hadOld && *target == e.oldId)
        s.target = TargetIs::Old;
    else
        s.target = TargetIs::Other;
    s.stagedThere = isFile(e.staged, e.stagedId);
    s.keptThere = s.hadOld && isFile(e.kept, e.oldId);
    return s;
}

QList<Seen> seenOf(const Journal &journal)
{
    QList<Seen> seen;
    for (const Entry &e : journal.entries)
        seen << seenOf(e);
    return seen;
}

// The first file that keeps the set from being finished.
SetFailure whyNotForward(const Journal &journal, const QList<Seen> &seen)
{
    for (int i = 0; i < seen.size(); ++i) {
        if (stepFor(Direction::Forward, seen[i]) == Step::Impossible)
            return failureAt(journal.entries[i].staged, ENOENT);
    }
    return SetFailure();
}

// Puts one copy in: the old file is kept first, by a second name where the file system
// allows it, else renamed aside. 0, the error number, or -1 for a simulated kill.
int replaceOne(const Entry &e, bool keptAlready)
{
    if (!e.kept.isEmpty() && !keptAlready) {
        const FileFault keep = fileFault(FileStep::KeepOld, e.target, e.kept);
        if (keep.killed)
            return -1;
        const bool linked = !keep.error && ::link(e.target.constData(), e.kept.constData()) == 0;
        if (!linked) {
            if (const int code = renameStep(e.target, e.kept, true))
                return code;
        }
    }
    return renameStep(e.staged, e.target);
}

bool runForward(const Journal &journal, SetFailure *failure)
{
    const QList<Seen> seen = seenOf(journal);
    for (int i = 0; i < seen.size(); ++i) {
        const Entry &e = journal.entries[i];
        if (stepFor(Direction::Forward, seen[i]) != Step::StagedOverTarget)
            continue;
        // Kept as in the run itself, so that the set can still go back.
        const int code = replaceOne(e, seen[i].keptThere);
        if (code != 0) {
            *failure = failureAt(e.target, code < 0 ? EINTR : code);
            return false;
        }
    }
    return true;
}

// Every step is tried, so that as much as possible is back; false when any failed.
bool runBack(const Journal &journal, SetFailure *failure)
{
    const QList<Seen> seen = seenOf(journal);
    bool whole = true;
    auto failed = [&](const QByteArray &file, int code) {
        if (whole)
            *failure = failureAt(file, code);
        whole = false;
    };
    for (int i = 0; i < seen.size(); ++i) {
        const Entry &e = journal.entries[i];
        switch (stepFor(Direction::Back, seen[i])) {
        case Step::KeptBack:
            if (const int code = renameStep(e.kept, e.target))
                failed(e.target, code < 0 ? EINTR : code);
            break;
        case Step::RemoveTarget:
            if (::unlink(e.target.constData()) != 0 && errno != ENOENT)
                failed(e.target, errno);
            break;
        case Step::Impossible:
            failed(e.kept, ENOENT);
            break;
        case Step::None:
        case Step::StagedOverTarget:
            break;
        }
    }
    return whole;
}

// Removes the journal and whatever of the set is left beside the targets. A set rolled back
// must stay rolled back: its journal's removal reaches the disk before the copies go.
void removeSetFiles(const Journal &journal, const QByteArray &journalFile, Direction direction)
{
    ::unlink(journalFile.constData());
    if (direction == Direction::Back)
        tempfiles::syncFolderOf(journalFile);
    for (const Entry &e : journal.entries) {
        if (isFile(e.staged, e.stagedId))
            ::unlink(e.staged.constData());
        if (!e.kept.isEmpty() && isFile(e.kept, e.oldId))
            ::unlink(e.kept.constData());
    }
}

// Finishes the set, or rolls it back when it cannot be finished or back is asked for.
// Unsettled when neither could be done; the journal then stays.
SettledSet::Outcome settle(const Journal &journal, const QByteArray &journalFile, bool backAsked, SetFailure *failure)
{
    Direction way = backAsked ? Direction::Back : direction(seenOf(journal));
    if (way == Direction::Back && !backAsked)
        *failure = whyNotForward(journal, seenOf(journal));
    if (way == Direction::Forward && !runForward(journal, failure))
        way = Direction::Back;
    if (way == Direction::Back && !runBack(journal, failure))
        return SettledSet::Outcome::Unsettled;
    int code = 0;
    syncFolders(targetsOf(journal, journalFile), &code);
    removeSetFiles(journal, journalFile, way);
    return way == Direction::Forward ? SettledSet::Outcome::Finished : SettledSet::Outcome::RolledBack;
}

// A kill leaves every file as it is; only the process's own descriptors go.
SetCommit killed(std::vector<Replacement> &copies)
{
    for (Replacement &r : copies)
        tempfiles::abandon(&r.temp);
    copies.clear();
    SetCommit result;
    result.state = SetState::Killed;
    return result;
}

SetCommit unchanged(std::vector<Replacement> &copies, const SetFailure &failure)
{
    for (Replacement &r : copies)
        tempfiles::discard(&r.temp);
    copies.clear();
    SetCommit result;
    result.state = SetState::Unchanged;
    result.failure = failure;
    return result;
}

// The journal of the sealed copies; false with the failure when a target cannot be looked at.
bool journalOf(const std::vector<Replacement> &copies, const QByteArray &label, Journal *journal, SetFailure *failure)
{
    journal->label = label;
    for (const Replacement &r : copies) {
        Entry e;
        e.staged = r.temp.name;
        e.target = r.target;
        struct stat info {};
        if (::fstat(r.temp.lockFd, &info) != 0) {
            *failure = failureAt(r.temp.name, errno);
            return false;
        }
        e.stagedId = FileId{quint64(info.st_dev), quint64(info.st_ino)};
        if (::lstat(r.target.constData(), &info) == 0) {
            // Only a file is ever replaced, kept or put back (a folder came in its place).
            if (!S_ISREG(info.st_mode)) {
                *failure = SetFailure{QFile::decodeName(r.target), true, notRegularFileText()};
                return false;
            }
            e.oldId = FileId{quint64(info.st_dev), quint64(info.st_ino)};
            e.kept = tempfiles::keptName(r.target);
        } else if (errno != ENOENT) {
            *failure = failureAt(r.target, errno);
            return false;
        }
        journal->entries << e;
    }
    return true;
}

} // namespace

SetCommit commitSet(std::vector<Replacement> &copies, const QByteArray &folder, const QByteArray &label)
{
    const QByteArray journalFolder = plainFolder(folder);
    SetCommit result;
    if (copies.empty())
        return result;
    Journal journal;
    SetFailure failure;
    if (!journalOf(copies, label, &journal, &failure))
        return unchanged(copies, failure);
    const QByteArray journalFile = journalPath(journalFolder);
    // The copies' names reach the disk before the journal that names them; those beside it
    // go with the journal's own.
    QList<QByteArray> copyFolders;
    for (const Entry &e : journal.entries) {
        if (tempfiles::folderOf(e.staged) != journalFolder)
            copyFolders << e.staged;
    }
    int code = 0;
    if (const QByteArray unsynced = syncFolders(copyFolders, &code); !unsynced.isEmpty())
        return unchanged(copies, failureAt(unsynced, code));
    const FileFault journalFault = fileFault(FileStep::WriteJournal, journalFile);
    if (journalFault.killed)
        return killed(copies);
    QString error = journalFault.error ? fileErrorText(journalFault.error) : QString();
    if (!error.isEmpty() || !writeFileBytes(QFile::decodeName(journalFile), compose(journal, journalFolder), &error))
        return unchanged(copies, SetFailure{QFile::decodeName(journalFile), true, error});

    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Entry &e = journal.entries[int(i)];
        const int step = replaceOne(e, false);
        if (step < 0)
            return killed(copies);
        if (step > 0) {
            failure = failureAt(e.target, step);
            SetFailure backFailure;
            const SettledSet::Outcome back = settle(journal, journalFile, true, &backFailure);
            if (back != SettledSet::Outcome::RolledBack) {
                result = killed(copies);
                result.state = SetState::Mixed;
                result.failure = failure;
                return result;
            }
            return unchanged(copies, failure);
        }
        copies[i].temp.name.clear();
        tempfiles::discard(&copies[i].temp);
    }
    copies.clear();
    if (const QByteArray unsynced = syncFolders(targetsOf(journal, journalFile), &code); !unsynced.isEmpty()) {
        result.unsyncedFolder = QFile::decodeName(unsynced);
        result.syncError = fileErrorText(code);
    }
    removeSetFiles(journal, journalFile, Direction::Forward);
    return result;
}

bool setPendingIn(const QString &folder)
{
    struct stat info {};
    return ::lstat(journalPath(plainFolder(QFile::encodeName(folder))).constData(), &info) == 0;
}

std::optional<SettledSet> settlePendingSet(const QString &folder)
{
    const QByteArray folderName = plainFolder(QFile::encodeName(folder));
    const QByteArray journalFile = journalPath(folderName);
    const BytesRead read = readFileBytes(QFile::decodeName(journalFile));
    if (read.status == ReadStatus::Missing)
        return std::nullopt;
    SettledSet settled;
    settled.folder = QFile::decodeName(folderName);
    if (read.status != ReadStatus::Ok) {
        settled.failure = SetFailure{QFile::decodeName(journalFile), true, read.error};
        return settled;
    }
    const std::optional<Journal> journal = parse(read.bytes, folderName);
    if (!journal) {
        settled.failure = SetFailure{QFile::decodeName(journalFile), true, damagedFileText()};
        return settled;
    }
    settled.label = journal->label;
    for (const Entry &e : journal->entries)
        settled.targets << QFile::decodeName(e.target);
    settled.outcome = settle(*journal, journalFile, false, &settled.failure);
    return settled;
}

void removeStaleCopies(const QString &folder, const QStringList &names)
{
    QList<QByteArray> bases;
    for (const QString &name : names)
        bases << QFile::encodeName(name);
    tempfiles::removeStale(plainFolder(QFile::encodeName(folder)), bases);
}

bool holdFolderForWrite(FolderLock &lock, const QString &folder, std::optional<SettledSet> *settled)
{
    if (setPendingIn(folder)) {
        FolderLock alone;
        if (alone.take({folder}, FolderLock::Mode::Exclusive))
            *settled = settlePendingSet(folder);
    }
    return lock.take({folder}, FolderLock::Mode::Shared);
}

} // namespace platform
