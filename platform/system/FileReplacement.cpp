/*
 * Carries out the steps of replacing a file: begin checks the target and makes the temporary, then
 * write, seal and rename follow in that order. Once the temporary exists, a failing step removes
 * it through discarded, so callers only need to stop on false. A test hook can refuse a write by
 * its path before anything is made.
 */
#include "FileReplacement.h"

#include "FileErrorText.h"
#include "FileFaults.h"
#include "WholeFile.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace platform {

namespace {

std::function<bool(const QString &)> &writeFailure()
{
    static std::function<bool(const QString &)> hook;
    return hook;
}

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

bool discarded(Replacement *replacement, int code, QString *error)
{
    tempfiles::discard(&replacement->temp);
    return failed(error, fileErrorText(code));
}

} // namespace

bool beginReplacement(const QString &path, bool writableOnly, Replacement *replacement, QString *error)
{
    if (writeFailure() && writeFailure()(path))
        return failed(error, QStringLiteral("write refused by test"));
    if (path.isEmpty())
        return failed(error, QStringLiteral("Kein Dateiname angegeben."));
    Replacement &r = *replacement;
    r.target = tempfiles::followLinks(QFile::encodeName(path));
    // errno is read only when stat failed; a missing target is allowed and becomes a new file.
    r.exists = ::stat(r.target.constData(), &r.old) == 0;
    if (!r.exists && errno != ENOENT)
        return failed(error, fileErrorText(errno));
    if (r.exists && !S_ISREG(r.old.st_mode))
        return failed(error, notRegularFileText());
    // With writableOnly, an existing target without write access is refused before any temporary
    // exists.
    if (writableOnly && r.exists && ::access(r.target.constData(), W_OK) != 0)
        return failed(error, fileErrorText(errno));
    if (const int code = tempfiles::create(r.target, &r.temp))
        return failed(error, fileErrorText(code));
    return true;
}

bool writeReplacement(Replacement *replacement, const char *data, qsizetype size, QString *error)
{
    const int code = tempfiles::write(&replacement->temp, data, size);
    return code == 0 || discarded(replacement, code, error);
}

bool sealReplacement(Replacement *replacement, std::optional<mode_t> mode, QString *error)
{
    Replacement &r = *replacement;
    // An explicit mode wins, then the old file's mode; a new file given no mode keeps the bits its
    // temporary was created with.
    if (!mode && r.exists)
        mode = r.old.st_mode;
    if (mode && ::fchmod(r.temp.fd, *mode & 07777) != 0)
        return discarded(replacement, errno, error);
    // Ownership is changed only when it differs, and the result is ignored, so a process that
    // cannot give a file away still succeeds as the file's owner.
    if (r.exists && (r.old.st_uid != ::geteuid() || r.old.st_gid != ::getegid()))
        (void)::fchown(r.temp.fd, r.old.st_uid, r.old.st_gid);
    // The test fault comes before the fsync, so a test can make the sync step fail and see the
    // temporary removed.
    if (const FileFault fault = fileFault(FileStep::SyncCopy, r.target); fault.error)
        return discarded(replacement, fault.error, error);
    // The content reaches the disk before any rename, so the target never names a file that is
    // only partly written.
    if (::fsync(r.temp.fd) != 0)
        return discarded(replacement, errno, error);
    if (const int code = tempfiles::finish(&r.temp))
        return discarded(replacement, code, error);
    return true;
}

bool renameReplacement(Replacement *replacement, QString *error)
{
    const int code = tempfiles::renameOver(&replacement->temp, replacement->target);
    return code == 0 || discarded(replacement, code, error);
}

void setWriteFailureForTest(std::function<bool(const QString &path)> fails)
{
    writeFailure() = std::move(fails);
}

} // namespace platform
