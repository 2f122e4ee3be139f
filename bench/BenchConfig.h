#pragma once
// The program folder of a benchmark, and a Config.QIV of an earlier start (no welcome boxes).

#include "AnsiTextFile.h"
#include "ConfigFile.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QSize>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder on a 1280 x 1024 screen; boxes are answered without showing.
struct BenchProgramFolder {
    platform::BoxTestHook boxes;
    QTemporaryDir folder;
    BenchProgramFolder()
    {
        platform::setProgramDirForTest(folder.path());
        platform::setScreenSizeForTest(QSize(1280, 1024));
    }
    QString path() const { return folder.path(); }
};

inline void writeBenchConfig(const QString &folder, const QStringList &siteNames, const QString &skinDir = QStringLiteral("-"))
{
    QStringList lines = QStringList{"1", "0"} + siteNames;
    while (lines.size() < 22)
        lines << QString();
    lines << QStringList{"5", "0", "-", "0", "1", "-", skinDir, "20", "20", "-", "Times New Roman", "0", configfile::startMarker()};
    for (int i = 0; i < 30; ++i)
        lines << QString();
    platform::writeAnsiLines(folder + QStringLiteral("/Config.QIV"), lines);
}
