#pragma once
// The setup launcher: unpacks the archive appended to its own program file into its unpack
// folder (UnpackFolder.h), runs "setup.exe" from there, waits for it and removes what it
// unpacked.

#include "AppendedArchive.h"

#include <QString>
#include <QStringList>

class QFile;

namespace sfx {

struct LauncherState {
    QString WindowsFolder;
    QStringList ExtractedFiles; // member names in archive order, one per member written
};

// Ends the program before its last step, with a message for standard error and a non-zero
// exit code.
struct ProgramEnd {
    int exitCode = 0;
    QString message;
};

// The program block; returns the exit code or throws ProgramEnd.
int runLauncher(LauncherState &state, const QString &programFile);

// Reads and judges the whole archive at the end of the open program file before anything is
// written: a damaged trailer, numbers that do not add up, a name with folder parts or one
// too long for a file name, or no "setup.exe" among the members end the program with a
// refusal (ProgramEnd).
ArchivePlan checkedPlan(QFile &archive);

// Unpacks every member of the plan into targetFolder; throws ProgramEnd when a member cannot
// be read or written.
void ExtractArchive(LauncherState &state, QFile &archive, const ArchivePlan &plan, QString targetFolder);

// Writes one member's file into targetFolder (ending in "/"), replacing a file of that name,
// and records its name.
void ExtractMember(LauncherState &state, QFile &archive, const PlannedMember &member,
                   const QString &targetFolder);

// Starts the program (made executable first) in its own folder and waits for its end;
// true when it was started.
bool RunAndWait(const QString &program);

} // namespace sfx
