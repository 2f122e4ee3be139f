#pragma once
// A Config.QIV of an earlier start (no welcome boxes) for the benchmarks.

#include "AnsiTextFile.h"

#include <QStringList>

inline void writeBenchConfig(const QString &folder, const QStringList &siteNames, const QString &skinDir = QStringLiteral("-"))
{
    QStringList lines = QStringList{"1", "0"} + siteNames;
    while (lines.size() < 22)
        lines << QString();
    lines << QStringList{"5", "0", "-", "0", "1", "-", skinDir, "20", "20", "-", "Times New Roman", "0", "Start! V 1.55"};
    for (int i = 0; i < 30; ++i)
        lines << QString();
    platform::writeAnsiLines(folder + QStringLiteral("/Config.QIV"), lines);
}
