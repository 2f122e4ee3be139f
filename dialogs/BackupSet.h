#pragma once
// The backup set: Config.QIV and the 20 site files, copied flat and under their own names
// between the program folder and the backup folder. No widgets here; the backup dialog shows
// what a run reports.

#include "ConfigFile.h"
#include "FileCopy.h"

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
    CopyFailed,       // a file that exists could not be copied; no target was replaced
    ReplaceFailed,    // a copy could not take its target's place; the ones before it did
};

struct RunResult {
    Outcome outcome = Outcome::Completed;
    QString failedFile; // the source that could not be copied, or the target not replaced
    QString error;
    int replaced = 0;   // targets replaced
};

// Copies the set in the given direction, whole or not at all: every file is first copied
// beside its target, reported before its copy; only when all are copied do they replace their
// targets, one after another. A file missing at its source is skipped quietly (a site never
// used has no file) and its target stays; any other failure before the replacing ends the run
// with every target as it was and no copy left behind.
// A relative backup folder lies below the program folder.
RunResult run(Direction direction, const QString &programDir, const QString &backupDir,
              const std::function<void(const FileStep &)> &onStep = {});

} // namespace backupset
