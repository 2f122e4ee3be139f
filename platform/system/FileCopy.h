#pragma once
// Copies of data files, made whole or not at all, and never damaging the files they replace.

#include <QString>
#include <vector>

namespace platform {

struct Replacement;

enum class CopyStatus { Copied, SourceMissing, Failed };

struct CopyResult {
    CopyStatus status = CopyStatus::Failed;
    QString error;
};

// A set of copies that replace their targets together, as far as the file system allows:
// every copy is made first, in a temporary file beside its target, read and written in pieces
// of bounded size and synced; only when all are made are they renamed over their targets, one
// after another. A failure before the renames leaves every target as it was, and nothing of
// the set stays behind.
class StagedCopies {
public:
    StagedCopies();
    ~StagedCopies(); // removes the copies that were not renamed
    StagedCopies(const StagedCopies &) = delete;
    StagedCopies &operator=(const StagedCopies &) = delete;

    // Copies source beside target; the copy takes the source's permission bits (the read-only
    // attribute included). A source that does not exist is SourceMissing and nothing is made;
    // one that is no regular file or cannot be read, like a failed write, is Failed.
    CopyResult stage(const QString &source, const QString &target);

    // Renames the copies over their targets in the order they were made. False at the first
    // rename that fails, naming its target; the copies after it are removed.
    bool commit(QString *error = nullptr, QString *failedTarget = nullptr);

    // How many targets a commit has replaced.
    int replaced() const { return m_replaced; }

    // Removes every copy that was not renamed.
    void discard();

private:
    std::vector<Replacement> m_staged;
    int m_replaced = 0;
};

} // namespace platform
