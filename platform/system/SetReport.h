#pragma once
// What the boxes and the log say of a set of files: the file at fault and why, and what was
// found and done where a backup or a recovery had been cut off. German, as the system's boxes.

#include "FileSet.h"

#include <QString>

namespace platform {

// The labels that a backup and a recovery give their sets' journals.
inline constexpr char BackupSetLabel[] = "Backup";
inline constexpr char RecoverSetLabel[] = "Recover";

// "Quelldatei: <file>" or "Zieldatei: <file>", and the reason on the next line.
QString setFailureLines(const SetFailure &failure);

// What was found in the folder and what became of it.
QString settledSetText(const SettledSet &settled);

} // namespace platform
