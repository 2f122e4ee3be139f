#pragma once
// Copies that replace their targets as one set, whole or not at all, across failures and kills:
// before the first rename a journal beside the set names each copy, its target and where the
// old target is kept (a hard link, or the file itself renamed aside where links fail) until the
// set is in. A rename that fails rolls back what was replaced. A set that a killed run left is
// settled by the next run in its folder: finished, since every copy was complete and synced
// before the journal was written, or rolled back where a copy is gone.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

class FolderLock;
struct Replacement;

struct SetFailure {
    QString file;         // the file that failed
    bool atTarget = true; // the file is on the target's side (else: the source)
    QString error;        // why, in the words of the system's boxes
};

enum class SetState {
    Whole,     // every target replaced
    Unchanged, // no target replaced (any that was is back), nothing of the set left behind
    Mixed,     // a rename failed and rolling back failed too; the journal stays for the next run
    Killed,    // tests only: a simulated kill left the files as a killed run leaves them
};

struct SetCommit {
    SetState state = SetState::Whole;
    SetFailure failure; // what stopped the set
    // Whole, but a folder could not be synced: the renames may not have reached the disk.
    QString unsyncedFolder;
    QString syncError;
};

// Replaces the targets of the sealed copies as one set; the journal lies in journalFolder, and
// label says in it what the set is. The copies are used up, whatever happens.
SetCommit commitSet(std::vector<Replacement> &copies, const QByteArray &journalFolder, const QByteArray &label);

struct SettledSet {
    enum class Outcome { Finished, RolledBack, Unsettled };
    Outcome outcome = Outcome::Unsettled;
    QString folder;
    QByteArray label;
    QStringList targets;
    SetFailure failure; // why it was rolled back rather than finished, or why it stays as it is
};

// Whether a run left the journal of a set in the folder.
bool setPendingIn(const QString &folder);

// Settles the set that a cut-off run left in the folder, if there is one, and removes its
// copies, its kept files and its journal. The caller holds the folder's lock alone, so the run
// that wrote the journal is over.
std::optional<SettledSet> settlePendingSet(const QString &folder);

// Removes the copies and kept files of the named files that runs and writes cut off before
// a journal named them: those that no one holds, and none while a journal lies in the folder.
void removeStaleCopies(const QString &folder, const QStringList &names);

// Before a write of a file of the set in the folder: settles a set that a cut-off run left
// there (what became of it in settled), then holds the folder together with other such writes,
// so that no backup or recovery comes between a look at the file and its write. False when one
// holds the folder past the lock wait.
bool holdFolderForWrite(FolderLock &lock, const QString &folder, std::optional<SettledSet> *settled);

} // namespace platform
