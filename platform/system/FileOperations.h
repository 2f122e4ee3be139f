#pragma once
// File operations whose failure the programs must see.

#include <QString>

namespace platform {

// Renames a file, never replacing an existing target: false when the source is missing, the
// target exists, or the rename fails.
bool renameNoReplace(const QString &from, const QString &to);

} // namespace platform
