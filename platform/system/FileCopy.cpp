/*
 * Builds sets of copies as sealed temporaries beside their targets. stage checks the source, opens
 * a Replacement at the target, streams the source into it piece by piece and seals it with the
 * source's permission bits. Each sealed copy waits in m_staged until commit hands all of them to
 * commitSet, or until discard or the destructor removes them.
 */
#include "FileCopy.h"

#include "FileErrorText.h"
#include "FileReplacement.h"
#include "WholeFile.h"

#include <QFile>

namespace platform {

StagedCopies::StagedCopies() = default;
StagedCopies::~StagedCopies() { discard(); }

CopyResult StagedCopies::stage(const QString &source, const QString &target)
{
    CopyResult result;
    // atTarget is false for source failures, such as a source that cannot be read, and true for
    // failures in making, writing or sealing the temporary.
    auto fail = [&result](const QString &why, bool atTarget) {
        result.status = CopyStatus::Failed;
        result.error = why;
        result.atTarget = atTarget;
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
        return fail(error, false);
    case ReadStatus::Ok:
        break;
    }
    Replacement staged;
    if (!beginReplacement(target, false, &staged, &error))
        return fail(error, true);
    bool written = true;
    const ReadStatus read = readFilePieces(
        source,
        [&](const char *piece, qsizetype n) {
            // A false return stops the reading; writeReplacement has already removed the temporary
            // by then.
            written = writeReplacement(&staged, piece, n, &error);
            return written;
        },
        &error);
    // A read failure leaves the temporary in place, so it is discarded here.
    if (read != ReadStatus::Ok) {
        tempfiles::discard(&staged.temp);
        return fail(error, false);
    }
    // The copy takes the source's attributes along, the read-only one included.
    if (!written || !sealReplacement(&staged, permissions, &error))
        return fail(error, true);
    // Only sealed copies are kept, and their temporaries stay open until commit or discard.
    m_staged.push_back(std::move(staged));
    result.status = CopyStatus::Copied;
    return result;
}

SetCommit StagedCopies::commit(const QString &journalFolder, const QByteArray &label)
{
    // commitSet leaves the vector empty in each of its returns.
    return commitSet(m_staged, QFile::encodeName(journalFolder), label);
}

void StagedCopies::discard()
{
    for (Replacement &staged : m_staged)
        tempfiles::discard(&staged.temp);
    m_staged.clear();
}

} // namespace platform
