#include "FileCopy.h"

#include "FileErrorText.h"
#include "TemporaryFiles.h"
#include "WholeFile.h"

#include <QFile>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct StagedCopies::Staged {
    tempfiles::Temporary temp;
    QByteArray target;
};

StagedCopies::StagedCopies() = default;
StagedCopies::~StagedCopies() { discard(); }

CopyResult StagedCopies::stage(const QString &source, const QString &target)
{
    CopyResult result;
    auto fail = [&result](const QString &why) {
        result.status = CopyStatus::Failed;
        result.error = why;
        return result;
    };
    if (writeRefusedForTest(target))
        return fail(QStringLiteral("write refused by test"));
    // The source is looked at before anything is made: only a regular file is copied.
    QString error;
    switch (regularFileStatus(source, &error)) {
    case ReadStatus::Missing:
        result.status = CopyStatus::SourceMissing;
        return result;
    case ReadStatus::Unreadable:
        return fail(error);
    case ReadStatus::Ok:
        break;
    }
    struct stat from {};
    if (::stat(QFile::encodeName(source).constData(), &from) != 0)
        return fail(fileErrorText(errno));

    Staged staged;
    staged.target = tempfiles::followLinks(QFile::encodeName(target));
    struct stat old {};
    const bool exists = ::stat(staged.target.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(fileErrorText(errno));
    if (exists && !S_ISREG(old.st_mode))
        return fail(notRegularFileText());

    int code = tempfiles::create(staged.target, &staged.temp);
    if (code != 0)
        return fail(fileErrorText(code));
    auto discardWith = [&](const QString &why) {
        tempfiles::discard(&staged.temp);
        return fail(why);
    };
    const ReadStatus read = readFilePieces(
        source,
        [&](const char *piece, qsizetype n) {
            code = tempfiles::write(&staged.temp, piece, n);
            return code == 0;
        },
        &error);
    if (read != ReadStatus::Ok)
        return discardWith(error);
    if (code != 0)
        return discardWith(fileErrorText(code));
    // The copy takes the source's attributes along, the read-only one included, and keeps
    // the owner of the file it replaces where allowed.
    if (::fchmod(staged.temp.fd, from.st_mode & 07777) != 0)
        return discardWith(fileErrorText(errno));
    if (exists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
        (void)::fchown(staged.temp.fd, old.st_uid, old.st_gid);
    if (::fsync(staged.temp.fd) != 0)
        return discardWith(fileErrorText(errno));
    if ((code = tempfiles::finish(&staged.temp)) != 0)
        return discardWith(fileErrorText(code));
    m_staged.push_back(std::move(staged));
    result.status = CopyStatus::Copied;
    return result;
}

bool StagedCopies::commit(QString *error, QString *failedTarget)
{
    auto fail = [&](const QByteArray &target, int code) {
        if (error)
            *error = fileErrorText(code);
        if (failedTarget)
            *failedTarget = QFile::decodeName(target);
        discard();
        return false;
    };
    QSet<QByteArray> folders;
    for (Staged &staged : m_staged) {
        if (const int code = tempfiles::renameOver(&staged.temp, staged.target))
            return fail(staged.target, code);
        ++m_replaced;
        folders.insert(tempfiles::folderOf(staged.target));
    }
    // The renames reach the disk only with their folders.
    for (Staged &staged : m_staged) {
        if (!folders.remove(tempfiles::folderOf(staged.target)))
            continue;
        if (const int code = tempfiles::syncFolderOf(staged.target))
            return fail(staged.target, code);
    }
    m_staged.clear();
    return true;
}

void StagedCopies::discard()
{
    for (Staged &staged : m_staged)
        tempfiles::discard(&staged.temp);
    m_staged.clear();
}

} // namespace platform
