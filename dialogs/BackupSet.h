#pragma once
// The backup set: Config.QIV and the 20 site files, copied flat and under their own names
// between the program folder and the backup folder. No widgets here; the backup dialog shows
// what a run reports.

#include "ConfigFile.h"
#include "FileCopy.h"

#include <QList>
#include <QString>
#include <functional>

namespace backupset {

inline constexpr int SiteCount = configfile::SiteCount;

QString configFileName();
// "01 Site.QIV" to "20 Site.QIV".
QString siteFileName(int site);

// A file in the backup folder: the folder, one "/" unless it ends with one, the name.
QString backupPath(const QString &backupDir, const QString &name);
// A file in the program folder, which ends with "/".
QString programPath(const QString &programDir, const QString &name);

enum class Direction { Backup, Recover };

// One file of a run, reported before its copy: site 0 is Config.QIV, which comes first.
struct FileStep {
    int site = 0;
    QString source;
    QString target;
};

enum class Outcome {
    Completed,
    FolderUnusable,   // the backup folder is missing (recovery) or cannot be made (backup)
    NoConfigInBackup, // a recovery from a folder without Config.QIV copies nothing
    FolderBusy,       // another instance holds one of the folders for its own set
    EarlierRunLeft,   // a set that a cut-off run left could not be settled; nothing was done
    CopyFailed,       // a file that exists could not be copied; no target was replaced
    ReplaceFailed,    // a copy could not take its target's place; every target is as it was
    Mixed,            // and rolling back failed too: the next run or start settles the set
    Killed,           // tests only: a simulated kill stopped the run
};

struct RunResult {
    Outcome outcome = Outcome::Completed;
    platform::SetFailure failure; // the file at fault, on which side, and why
    QString busyFolder;           // FolderBusy
    // Completed, but the folder could not be synced after the renames.
    QString unsyncedFolder;
    QString syncError;
    // Sets that runs cut off earlier left in the two folders, settled before this run.
    QList<platform::SettledSet> settled;
    // Settling changed files of the program folder.
    bool programFolderSettled = false;
};

// Copies the set in the given direction, whole or not at all, holding both folders against
// other runs and against writes of their files meanwhile; a set that an earlier run left cut
// off in either folder is settled first. Every file is first copied beside its target,
// reported before its copy; only when all are copied do they replace their targets as one
// set. A file missing at its source is skipped quietly (a site never used has no file) and its
// target stays.
// A relative backup folder lies below the program folder.
RunResult run(Direction direction, const QString &programDir, const QString &backupDir,
              const std::function<void(const FileStep &)> &onStep = {});

} // namespace backupset
