#include "FileCopy.h"

#include "WholeFile.h"

#include <QFile>

#include <sys/stat.h>

namespace platform {

CopyResult copyFileReplacing(const QString &source, const QString &target)
{
    CopyResult result;
    const BytesRead read = readFileBytes(source);
    if (read.status == ReadStatus::Missing) {
        result.status = CopyStatus::SourceMissing;
        return result;
    }
    if (read.status != ReadStatus::Ok) {
        result.error = read.error;
        return result;
    }
    // The one atomic writer of the layer: the old target stays whole whatever fails.
    if (!writeFileBytes(target, read.bytes, &result.error))
        return result;
    // A copy takes the source's attributes along, the read-only one included.
    struct stat info {};
    if (::stat(QFile::encodeName(source).constData(), &info) == 0)
        ::chmod(QFile::encodeName(target).constData(), info.st_mode & 07777);
    result.status = CopyStatus::Copied;
    return result;
}

} // namespace platform
