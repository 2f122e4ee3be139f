#include "BackupSet.h"

#include "ConfigFile.h"
#include "FileAttributes.h"
#include "FolderLock.h"
#include "SetReport.h"
#include "SiteFile.h"

#include <QDir>

namespace backupset {

// The names as QIV gives them in its program folder.
QString configFileName() { return configfile::fileName(QString()); }

QString siteFileName(int site) { return sitefile::siteFileName(QString(), QString::number(site)); }

QString backupPath(const QString &backupDir, const QString &name)
{
    if (backupDir.endsWith(QLatin1Char('/')))
        return backupDir + name;
    return backupDir + QLatin1Char('/') + name;
}

QString programPath(const QString &programDir, const QString &name) { return programDir + name; }

namespace {

// The folder as the copies use it; empty when there is none to use.
QString resolvedFolder(const QString &programDir, const QString &backupDir)
{
    if (backupDir.isEmpty())
        return QString();
    if (QDir::isAbsolutePath(backupDir))
        return backupDir;
    return programPath(programDir, backupDir);
}

bool makeFolder(const QString &folder)
{
    // One level, as asked: a missing parent is a folder that is no longer valid.
    return platform::folderExists(folder) || QDir().mkdir(folder);
}

bool sameFolder(const QString &a, const QString &b) { return QDir(a).canonicalPath() == QDir(b).canonicalPath(); }

// Settles what runs cut off earlier left in the folders; false when one stays unsettled.
bool settleEarlierRuns(const QString &programDir, const QString &folder, RunResult *result)
{
    QStringList folders{programDir};
    if (!sameFolder(programDir, folder))
        folders << folder;
    for (const QString &f : std::as_const(folders)) {
        const std::optional<platform::SettledSet> settled = platform::settlePendingSet(f);
        if (!settled)
            continue;
        result->settled << *settled;
        if (settled->outcome == platform::SettledSet::Outcome::Unsettled)
            return false;
        if (f == programDir)
            result->programFolderSettled = true;
    }
    return true;
}

void takeCommit(const platform::SetCommit &commit, RunResult *result)
{
    switch (commit.state) {
    case platform::SetState::Whole:
        result->unsyncedFolder = commit.unsyncedFolder;
        result->syncError = commit.syncError;
        return;
    case platform::SetState::Unchanged:
        result->outcome = Outcome::ReplaceFailed;
        break;
    case platform::SetState::Mixed:
        result->outcome = Outcome::Mixed;
        break;
    case platform::SetState::Killed:
        result->outcome = Outcome::Killed;
        break;
    }
    result->failure = commit.failure;
}

} // namespace

RunResult run(Direction direction, const QString &programDir, const QString &backupDir,
              const std::function<void(const FileStep &)> &onStep)
{
    RunResult result;
    const QString folder = resolvedFolder(programDir, backupDir);
    const bool backup = direction == Direction::Backup;
    if (folder.isEmpty() || !(backup ? makeFolder(folder) : platform::folderExists(folder))) {
        result.outcome = Outcome::FolderUnusable;
        return result;
    }
    // One set at a time: no other run, and no write of these files, comes between the files.
    platform::FolderLock lock;
    if (!lock.take({programDir, folder}, platform::FolderLock::Mode::Exclusive)) {
        result.outcome = Outcome::FolderBusy;
        result.busyFolder = lock.busyFolder();
        return result;
    }
    if (!settleEarlierRuns(programDir, folder, &result)) {
        result.outcome = Outcome::EarlierRunLeft;
        return result;
    }
    // Without Config.QIV a folder holds no backup, and would replace the configuration with nothing.
    if (!backup && !platform::fileExists(backupPath(folder, configFileName()))) {
        result.outcome = Outcome::NoConfigInBackup;
        return result;
    }
    platform::StagedCopies copies;
    const QStringList names = configfile::dataFileNames();
    for (int site = 0; site < names.size(); ++site) {
        FileStep step;
        step.site = site;
        step.source = backup ? programPath(programDir, names[site]) : backupPath(folder, names[site]);
        step.target = backup ? backupPath(folder, names[site]) : programPath(programDir, names[site]);
        if (onStep)
            onStep(step);
        const platform::CopyResult copy = copies.stage(step.source, step.target);
        if (copy.status == platform::CopyStatus::Failed) {
            result.outcome = Outcome::CopyFailed;
            result.failure = {copy.atTarget ? step.target : step.source, copy.atTarget, copy.error};
            return result;
        }
    }
    takeCommit(copies.commit(backup ? folder : programDir,
                             backup ? platform::BackupSetLabel : platform::RecoverSetLabel),
               &result);
    return result;
}

} // namespace backupset
