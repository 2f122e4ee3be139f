#pragma once
// Text files in the Windows ANSI code page (Windows-1252), read and written whole as lines.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "WholeFile.h"

namespace platform {

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QStringList lines;
    QString error;
};

// Reads the file whole; a line ends at CR, LF or CR LF, and a last line without an end counts.
// Only a regular file is read (see readFileBytes).
ReadResult readAnsiLines(const QString &path);

// Writes each line followed by CR LF, the last one included, through writeFileBytes: the
// target is replaced only by the complete file.
bool writeAnsiLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// As writeAnsiLines, but a file that already holds exactly these lines is left as it is: a file
// saved again and again with the same content would be synced to the disk twice each time.
bool writeAnsiLinesIfChanged(const QString &path, const QStringList &lines, QString *error = nullptr);

// Windows-1252 in both directions. Bytes that the code page leaves undefined map to the
// control characters of the same value, as Windows does, so every file round-trips;
// characters outside the code page are written as "?".
QString decodeAnsi(const QByteArray &bytes);
QByteArray encodeAnsi(const QString &text);
// The byte of one UTF-16 unit, or -1 for a unit outside the code page.
int ansiByte(char16_t c);

QStringList splitLines(const QString &text);
QByteArray joinLinesCrLf(const QStringList &lines);

} // namespace platform
