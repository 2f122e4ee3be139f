#pragma once
// The temporary files that writes and copies make beside their target, named
// ".<name>.<random>.tmp", and the old files that a set of copies keeps beside their targets until
// the set is in, ".<name>.<random>.old". Each temporary is locked while it is in use, so that the
// clean-up of those that a killed write left behind never takes one that another write still
// needs; while a set's journal lies in a folder, nothing there counts as left behind.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform::tempfiles {

// The folder of a path given in bytes; "." for a bare name.
QByteArray folderOf(const QByteArray &path);

// Follows symbolic links to the file they name, so that the link stays a link; a link whose
// target does not exist yet names the file to create.
QByteArray followLinks(QByteArray path);

struct Temporary {
    int fd = -1;     // open for writing until finish()
    int lockFd = -1; // holds the lock until the rename or the removal
    QByteArray name;
};

// Removes the stale temporaries of target, then makes a new one beside it, locked and open
// for writing. 0, or the error number.
int create(const QByteArray &target, Temporary *temp);

// Writes all the bytes to the open file. 0, or the error number (ENOSPC for a write that
// takes nothing).
int write(Temporary *temp, const char *data, qsizetype size);

// Closes the file, looking at what closing reports; the lock stays. 0, or the error number.
int finish(Temporary *temp);

// Renames the temporary over target and lets its lock go. 0, or the error number; after a
// failure the temporary is still there for discard().
int renameOver(Temporary *temp, const QByteArray &target);

// Closes and removes the temporary, whatever state it is in.
void discard(Temporary *temp);

// Lets the temporary go as a killed process would: closed, and left where it is.
void abandon(Temporary *temp);

// A name beside target under which a set keeps the old target; nothing is made.
QByteArray keptName(const QByteArray &target);

// Syncs the folder of target, so that a rename in it reaches the disk. 0, or the error number.
int syncFolderOf(const QByteArray &target);

// Removes the temporaries and kept old files of target that no write holds any more: regular
// files of our own name patterns only, never anything that a link points to, and nothing while
// a set's journal lies in the folder (its run was cut off, and settling it needs them). Each
// removal is reported.
void removeStale(const QByteArray &target);
// The same for several files of one folder, in one pass over it.
void removeStale(const QByteArray &folder, const QList<QByteArray> &names);

// Where removals are reported; empty for none.
void setStaleReport(std::function<void(const QString &path)> report);

} // namespace platform::tempfiles
