#pragma once
// The journal of a set of files that replace their targets together, and the rules that settle
// a set whose run was cut off: from what each file of the set is on disk now, whether the set
// is finished or rolled back, and the one step each file then takes. No file is touched here.

#include <QByteArray>
#include <QList>
#include <optional>

namespace platform::setjournal {

struct FileId {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileId &other) const { return device == other.device && inode == other.inode; }
};

struct Entry {
    QByteArray staged; // the complete copy that replaces the target
    QByteArray target;
    QByteArray kept;   // where the old target stays until the set is in; empty: there was none
    FileId stagedId;
    FileId oldId;      // the old target, when kept is not empty
};

struct Journal {
    QByteArray label; // what the set is, for the report ("Backup", "Recover")
    QList<Entry> entries;
};

// The journal of the sets that replace files in a folder: ".QIV.journal" in it.
QByteArray journalPath(const QByteArray &folder);

// Paths in the folder are written by their names, so that a folder that moved (a drive mounted
// elsewhere) is still settled; other paths whole. Any byte of a name is kept.
QByteArray compose(const Journal &journal, const QByteArray &folder);
// Nothing for bytes that are not a whole journal.
std::optional<Journal> parse(const QByteArray &bytes, const QByteArray &folder);

// What one file of a set is now.
enum class TargetIs { Missing, New, Old, Other };
struct Seen {
    TargetIs target = TargetIs::Missing;
    bool stagedThere = false; // the copy is still beside its target
    bool keptThere = false;   // the old file is still kept
    bool hadOld = false;      // there was an old file to keep
};

// A run cut off after its journal is finished: every copy was complete and synced before the
// first rename. Only when a file not yet replaced has lost its copy is the set rolled back.
// (A set whose rename failed is rolled back by its own run.)
enum class Direction { Forward, Back };
Direction direction(const QList<Seen> &seen);

enum class Step {
    None,
    StagedOverTarget, // rename the copy over the target
    KeptBack,         // rename the kept old file back over the target
    RemoveTarget,     // the target is new and had no old file
    Impossible,       // the file can go neither way
};
// A target that was written after the run (Other) is newer than both sets: it is replaced
// neither way.
Step stepFor(Direction direction, const Seen &seen);

} // namespace platform::setjournal
