#pragma once
// Copying a data file whole, byte for byte, without ever damaging the copy it replaces.

#include <QString>

namespace platform {

enum class CopyStatus { Copied, SourceMissing, Failed };

struct CopyResult {
    CopyStatus status = CopyStatus::Failed;
    QString error;
};

// Copies source over target through the atomic writer: the bytes go to a temporary file in the
// target's folder, which is synced and renamed over the target; the copy then takes the
// source's permissions. Whatever fails, the old target stays whole.
// A source that does not exist is SourceMissing; one that exists but is no regular file or
// cannot be read, like every failed write, is Failed.
CopyResult copyFileReplacing(const QString &source, const QString &target);

} // namespace platform
