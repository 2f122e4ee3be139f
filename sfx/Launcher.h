#pragma once
// The setup launcher: unpacks the archive appended to its own program file into the folder
// Sfx below the Windows folder, runs "setup.exe" from there, waits for it and removes what
// it unpacked.

#include <QString>
#include <QStringList>

class QFile;

namespace sfx {

struct PlannedMember;

struct LauncherState {
    QString WindowsFolder;
    QStringList ExtractedFiles; // member names in archive order, one per member written
};

// Ends the program before its last step: silently with exit code 0, or with a message for
// standard error and a non-zero exit code.
struct ProgramEnd {
    int exitCode = 0;
    QString message;
};

QString unpackFolder(const LauncherState &state);

// The program block; returns the exit code or throws ProgramEnd.
int runLauncher(LauncherState &state, const QString &programFile);

// Unpacks every member of the archive at the end of programFile into targetFolder; throws
// ProgramEnd when the trailer is no number (silent), or the archive is refused or cannot
// be read or written.
void ExtractArchive(LauncherState &state, const QString &programFile, QString targetFolder);

// Writes one member's file into targetFolder (ending in "/"), replacing a file of that name,
// and records its name.
void ExtractMember(LauncherState &state, QFile &archive, const PlannedMember &member,
                   const QString &targetFolder);

// Starts the program (made executable first) in its own folder and waits for its end;
// true when it was started.
bool RunAndWait(const QString &program);

bool FolderExists(const QString &path);

} // namespace sfx
