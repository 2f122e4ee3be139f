#pragma once
// Files read and written whole. Reads open only regular files and never block, so a FIFO, a
// device or a folder in a file's place counts as unreadable. Writes replace a file atomically:
// either the complete new content is in place or the old file is untouched and the failure is
// returned.

#include <QByteArray>
#include <QString>
#include <functional>
#include <sys/types.h>

class QFile;

namespace platform {

enum class ReadStatus { Ok, Missing, Unreadable };

struct BytesRead {
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;
    QString error;
};

// Reads the whole file; anything that is not a regular file is Unreadable and is not read, and
// so is a file bigger than the machine can hold (wholeReadLimit), with the reason.
BytesRead readFileBytes(const QString &path);

// Reads a file piece by piece into one buffer that is used again for every piece, so that a
// large file is never held whole (readFileBytes reads straight into the whole text). take gets
// each piece and returns false to stop reading; sizeHint, when given, the file's size before
// the first piece. Ok, or the status and error of readFileBytes.
ReadStatus readFilePieces(const QString &path, const std::function<bool(const char *, qsizetype)> &take,
                          QString *error = nullptr, qsizetype *sizeHint = nullptr);

// As readFilePieces, for a reader that keeps all it reads: a file bigger than the machine can
// hold (wholeReadLimit) is Unreadable, with the reason, and is not read.
ReadStatus readWholeFilePieces(const QString &path, const std::function<bool(const char *, qsizetype)> &take,
                               QString *error = nullptr, qsizetype *sizeHint = nullptr);

// Whether the file could be read, without reading it: opens it without blocking and looks at
// what was opened; permissions, when given, gets that file's permission bits.
ReadStatus regularFileStatus(const QString &path, QString *error = nullptr, mode_t *permissions = nullptr);

// Opens a regular file for reading through `file` (for readers that stream), after looking at
// it without blocking; false, with the reason, for a missing file or anything that is not a
// regular file.
bool openRegularFile(QFile &file, const QString &path, QString *error = nullptr);

// Whether the file is a regular file that holds exactly these bytes.
bool fileHolds(const QString &path, const QByteArray &bytes);

// Writes the bytes to a new file in the target's folder, syncs it and renames it over the
// target, keeping the target's permission bits. A symbolic link is followed to its target.
// A target that is not a regular file, or that may not be written, is refused.
bool writeFileBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Our own temporary files that killed writes left beside a file are removed when the file is
// next written or copied over; report gets the path of each one removed (empty: no report).
void setStaleTemporaryReport(std::function<void(const QString &path)> report);

// Tests make chosen writes fail (as root, permission bits would not stop them).
void setWriteFailureForTest(std::function<bool(const QString &path)> fails);

} // namespace platform
