// The program folder's data files as one set with their backup: a backup or a recovery that
// was cut off is settled at the start, and the writes of Config.QIV and the site files keep
// clear of another instance's run.
#include "Form1.h"
#include "ConfigFile.h"
#include "FileErrorText.h"
#include "FileSet.h"
#include "FolderLock.h"
#include "SetReport.h"

void TForm1::settleCutOffSets(const QString &folder)
{
    platform::FolderLock lock;
    if (!lock.take({folder}, platform::FolderLock::Mode::Exclusive)) {
        // That instance's run settles its own set.
        Log(QStringLiteral("(Backup folder held by another QIV task: ") + folder + QLatin1Char(')'));
        return;
    }
    if (const std::optional<platform::SettledSet> settled = platform::settlePendingSet(folder))
        Msg(platform::settledSetText(*settled));
    platform::removeStaleCopies(folder, configfile::dataFileNames());
}

bool TForm1::holdProgramFolder(platform::FolderLock &lock)
{
    std::optional<platform::SettledSet> settled;
    const bool held = platform::holdFolderForWrite(lock, st.ProgramDir, &settled);
    if (settled)
        Msg(platform::settledSetText(*settled));
    if (!held)
        Log(QStringLiteral("(Write held off: ") + platform::folderBusyText() + QLatin1Char(')'));
    return held;
}
