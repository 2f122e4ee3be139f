#pragma once
// The backup set: Config.QIV and the 20 site files, copied flat and under their own names
// between the program folder and the backup folder. No widgets here; the backup dialog shows
// what a run reports.

#include "FileCopy.h"

#include <QString>
#include <functional>

namespace backupset {

inline constexpr int SiteCount = 20;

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
    CopyFailed,       // a file that exists could not be copied; the run stopped there
};

struct RunResult {
    Outcome outcome = Outcome::Completed;
    QString failedFile; // the source that could not be copied
    QString error;
};

// Copies the set in the given direction, reporting every file before its copy. A file missing
// at its source is skipped quietly (a site never used has no file); any other failure ends
// the run, leaving the files copied before it and the old copy of the failed one whole.
// A relative backup folder lies below the program folder.
RunResult run(Direction direction, const QString &programDir, const QString &backupDir,
              const std::function<void(const FileStep &)> &onStep = {});

} // namespace backupset
