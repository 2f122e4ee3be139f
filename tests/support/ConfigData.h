#pragma once
// The Config.QIV files of the tests' tables under tests/data/config, and the bytes that the
// text file writer makes of lines.

#include "AnsiTextFile.h"
#include "WholeFile.h"

#include <QTemporaryDir>

inline QString configDataFile(const QString &name)
{
    return QString::fromLocal8Bit(qgetenv("QIV_TEST_DATA")) + QStringLiteral("/config/") + name
         + QStringLiteral(".QIV");
}

// Empty when the lines could not be written.
inline QByteArray bytesWritten(const QStringList &lines)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Config.QIV"));
    return platform::writeAnsiLines(file, lines) ? platform::readFileBytes(file).bytes : QByteArray();
}
