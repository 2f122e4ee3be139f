#include "BackupSet.h"

#include "ConfigFile.h"
#include "FileAttributes.h"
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
    // Without Config.QIV a folder holds no backup, and would replace the configuration with nothing.
    if (!backup && !platform::fileExists(backupPath(folder, configFileName()))) {
        result.outcome = Outcome::NoConfigInBackup;
        return result;
    }
    platform::StagedCopies copies;
    for (int site = 0; site <= SiteCount; ++site) {
        const QString name = site == 0 ? configFileName() : siteFileName(site);
        FileStep step;
        step.site = site;
        step.source = backup ? programPath(programDir, name) : backupPath(folder, name);
        step.target = backup ? backupPath(folder, name) : programPath(programDir, name);
        if (onStep)
            onStep(step);
        const platform::CopyResult copy = copies.stage(step.source, step.target);
        if (copy.status == platform::CopyStatus::Failed) {
            result.outcome = Outcome::CopyFailed;
            result.failedFile = step.source;
            result.error = copy.error;
            return result;
        }
    }
    if (!copies.commit(&result.error, &result.failedFile))
        result.outcome = Outcome::ReplaceFailed;
    result.replaced = copies.replaced();
    return result;
}

} // namespace backupset
