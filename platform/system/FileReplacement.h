#pragma once
// The steps that every write replacing a file takes, whether its content comes whole or piece
// by piece: the target is looked at first (links followed, only a regular file replaced), the
// new content goes into a locked temporary beside it, which takes its permission bits and,
// where allowed, the old file's owner, and is synced before anything renames it.

#include "TemporaryFiles.h"

#include <QString>
#include <optional>
#include <sys/stat.h>

namespace platform {

struct Replacement {
    QByteArray target; // the file replaced, symbolic links followed
    bool exists = false;
    struct stat old {}; // the file replaced, when it exists
    tempfiles::Temporary temp;
};

// Refuses a write that the test hook fails, an empty name, a target that is not a regular file
// and, with writableOnly, one that may not be written; else makes the temporary. False with
// the reason.
bool beginReplacement(const QString &path, bool writableOnly, Replacement *replacement, QString *error);

// Appends to the temporary; on failure it is removed. False with the reason.
bool writeReplacement(Replacement *replacement, const char *data, qsizetype size, QString *error);

// Gives the temporary the permission bits mode (none: those of the file it replaces, if there
// is one) and the replaced file's owner where allowed, syncs and closes it; on failure it is
// removed. False with the reason.
bool sealReplacement(Replacement *replacement, std::optional<mode_t> mode, QString *error);

// Renames the sealed temporary over the target; on failure it is removed. False with the
// reason. The rename reaches the disk only when the target's folder is synced.
bool renameReplacement(Replacement *replacement, QString *error);

} // namespace platform
