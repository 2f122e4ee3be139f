#pragma once
// The setup launcher: unpacks the archive appended to its own program file into its unpack
// folder (UnpackFolder.h), runs "setup.exe" from there, waits for it and removes what it
// unpacked. Every step after the folder's check works inside the open folder.

#include "AppendedArchive.h"
#include "Descriptor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

class QFile;

namespace sfx {

class UnpackFolder;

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

// Unpacks every member of the plan into the folder; throws ProgramEnd when a member cannot be
// read or written. Returns the installer as written, open for reading.
Descriptor ExtractArchive(LauncherState &state, QFile &archive, const ArchivePlan &plan, const UnpackFolder &folder);

// Writes one member's file into the folder, replacing a file of that name, and records its
// name. Returns the file as written, open for reading. A file that cannot be written whole
// is removed again.
Descriptor ExtractMember(LauncherState &state, QFile &archive, const PlannedMember &member,
                         const UnpackFolder &folder);

// Starts the installer (made executable first) in the folder and waits for its end; true
// when it was started, else why holds the reason.
bool RunAndWait(const UnpackFolder &folder, const Descriptor &installer, QString *why);

// Where a test may act between the launcher's steps, as another user could.
enum class LauncherStep { FolderChecked, MembersWritten };
void setStepHookForTest(std::function<void(LauncherStep step)> hook);

// The system's write of member data; tests make it fail as a full disk does.
using WriteCall = std::function<ssize_t(int fd, const char *data, size_t size)>;
void setWriteForTest(WriteCall write);

} // namespace sfx
