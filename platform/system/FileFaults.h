#pragma once
// Faults that tests put into the steps of a set of file replacements, so that a failing call or
// a killed process can be placed at any step without timing. Nothing fails unless a test asks.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

enum class FileStep {
    SyncCopy,     // the sync of a staged copy or of a written file
    WriteJournal, // the journal of a set, before its first rename
    KeepOld,      // the hard link that keeps a replaced file until the set is in
    Rename,       // a rename of a set: a copy over its target, a file aside or back
    SyncFolder,   // the sync of a folder after the renames
};

struct FileFault {
    int error = 0;       // the error number the step fails with; 0: none
    bool killed = false; // the process dies before the step: nothing more is done or undone
};

// The fault a test gave this step: from and to are the step's paths (to empty for one path).
FileFault fileFault(FileStep step, const QByteArray &from, const QByteArray &to = QByteArray());

// Tests say which steps fail; empty for none.
void setFileFaultForTest(std::function<FileFault(FileStep step, const QString &from, const QString &to)> fault);

} // namespace platform
