#pragma once
// Text files in the Windows ANSI code page (Windows-1252), read and written whole as lines.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

enum class ReadStatus { Ok, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QStringList lines;
    QString error;
};

// Reads the file whole; a line ends at CR, LF or CR LF, and a last line without an end counts.
ReadResult readAnsiLines(const QString &path);

// Writes each line followed by CR LF, the last one included. The write goes to a temporary
// file in the same folder and replaces the target only when complete.
bool writeAnsiLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Windows-1252 in both directions. Bytes that the code page leaves undefined map to the
// control characters of the same value, as Windows does, so every file round-trips;
// characters outside the code page are written as "?".
QString decodeAnsi(const QByteArray &bytes);
QByteArray encodeAnsi(const QString &text);

QStringList splitLines(const QString &text);
QByteArray joinLinesCrLf(const QStringList &lines);

// Tests make chosen writes fail (as root, permission bits would not stop them).
void setWriteFailureForTest(std::function<bool(const QString &path)> fails);
// Whether that test hook refuses a write to the path; every writer of data files asks it.
bool writeRefusedForTest(const QString &path);

} // namespace platform
