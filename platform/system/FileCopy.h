#pragma once
// Copies of data files, made whole or not at all, and never damaging the files they replace.

#include "FileSet.h"

#include <QString>
#include <vector>

namespace platform {

struct Replacement;

enum class CopyStatus { Copied, SourceMissing, Failed };

struct CopyResult {
    CopyStatus status = CopyStatus::Failed;
    QString error;
    bool atTarget = false; // the copy failed at its target (else: at its source)
};

// A set of copies that replace their targets together: every copy is made first, in a
// temporary file beside its target, read and written in pieces of bounded size and synced;
// only when all are made does commit() put them in as one set (FileSet.h). A failure before
// that leaves every target as it was, and nothing of the set stays behind.
class StagedCopies {
public:
    StagedCopies();
    ~StagedCopies(); // removes the copies that were not committed
    StagedCopies(const StagedCopies &) = delete;
    StagedCopies &operator=(const StagedCopies &) = delete;

    // Copies source beside target; the copy takes the source's permission bits (the read-only
    // attribute included). A source that does not exist is SourceMissing and nothing is made;
    // one that is no regular file or cannot be read, like a failed write, is Failed.
    CopyResult stage(const QString &source, const QString &target);

    // Replaces the targets with the copies as one set, its journal in journalFolder.
    SetCommit commit(const QString &journalFolder, const QByteArray &label = QByteArray());

    // Removes every copy that was not committed.
    void discard();

private:
    std::vector<Replacement> m_staged;
};

} // namespace platform
