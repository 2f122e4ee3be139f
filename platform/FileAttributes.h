#pragma once
// File attributes as the programs know them. Linux has only one of them: read-only,
// which is a file without any write permission bit.

#include <QString>

namespace platform {

bool fileExists(const QString &path);
bool folderExists(const QString &path);
bool isReadOnly(const QString &path);
// Sets read-only alone; false when the permissions could not be changed.
bool setReadOnly(const QString &path);
// Clears every attribute, which leaves the file writable.
bool clearAttributes(const QString &path);

} // namespace platform
