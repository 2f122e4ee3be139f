#include "FileCopy.h"

#include "FileErrorText.h"
#include "FileReplacement.h"
#include "WholeFile.h"

#include <QFile>
#include <QSet>

namespace platform {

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
    // The source is looked at before anything is made: only a regular file is copied.
    QString error;
    mode_t permissions = 0;
    switch (regularFileStatus(source, &error, &permissions)) {
    case ReadStatus::Missing:
        result.status = CopyStatus::SourceMissing;
        return result;
    case ReadStatus::Unreadable:
        return fail(error);
    case ReadStatus::Ok:
        break;
    }
    Replacement staged;
    if (!beginReplacement(target, false, &staged, &error))
        return fail(error);
    bool written = true;
    const ReadStatus read = readFilePieces(
        source,
        [&](const char *piece, qsizetype n) {
            written = writeReplacement(&staged, piece, n, &error);
            return written;
        },
        &error);
    if (read != ReadStatus::Ok) {
        tempfiles::discard(&staged.temp);
        return fail(error);
    }
    // The copy takes the source's attributes along, the read-only one included.
    if (!written || !sealReplacement(&staged, permissions, &error))
        return fail(error);
    m_staged.push_back(std::move(staged));
    result.status = CopyStatus::Copied;
    return result;
}

bool StagedCopies::commit(QString *error, QString *failedTarget)
{
    auto fail = [&](const QByteArray &target) {
        if (failedTarget)
            *failedTarget = QFile::decodeName(target);
        discard();
        return false;
    };
    QSet<QByteArray> folders;
    for (Replacement &staged : m_staged) {
        if (!renameReplacement(&staged, error))
            return fail(staged.target);
        ++m_replaced;
        folders.insert(tempfiles::folderOf(staged.target));
    }
    // The renames reach the disk only with their folders.
    for (Replacement &staged : m_staged) {
        if (!folders.remove(tempfiles::folderOf(staged.target)))
            continue;
        if (const int code = tempfiles::syncFolderOf(staged.target)) {
            if (error)
                *error = fileErrorText(code);
            return fail(staged.target);
        }
    }
    m_staged.clear();
    return true;
}

void StagedCopies::discard()
{
    for (Replacement &staged : m_staged)
        tempfiles::discard(&staged.temp);
    m_staged.clear();
}

} // namespace platform
