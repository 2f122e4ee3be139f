// Times a backup of Config.QIV and 20 site files of 1 MB each: the copies alone, and the
// whole call of the export, whose dialog closes one second after the copies by design.
#include "BackupSet.h"
#include "BenchReport.h"
#include "BoundaryText.h"
#include "HeapPages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    // The offscreen platform must be chosen before QApplication is constructed, or the export's
    // dialog would need a real display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir root;
    const QString program = root.path() + QStringLiteral("/QIV/");
    QDir().mkpath(program);
    // Every byte is (i * 131) % 251, so the file is not all zeros; for example, byte 2 is 262 %
    // 251 = 11.
    QByteArray megabyte(1 << 20, '\0');
    for (int i = 0; i < megabyte.size(); ++i)
        megabyte[i] = char((i * 131) % 251);
    // The file list is Config.QIV plus one site file for each number from 1 to
    // backupset::SiteCount, and each gets the same megabyte.
    QStringList names{backupset::configFileName()};
    for (int n = 1; n <= backupset::SiteCount; ++n)
        names << backupset::siteFileName(n);
    for (const QString &name : names) {
        QFile file(program + name);
        // A failed open or a short write ends the benchmark with 1 before anything is timed.
        if (!file.open(QIODevice::WriteOnly) || file.write(megabyte) != megabyte.size())
            return 1;
    }

    std::vector<double> copies;
    for (int run = 0; run < 10; ++run) {
        // Runs alternate between Save0 and Save1 (run 0 goes to Save0, run 1 to Save1, run 2 to
        // Save0 again), so from run 2 on the target already holds an earlier backup.
        const QString target = root.path() + QStringLiteral("/Save%1").arg(run % 2);
        QElapsedTimer timer;
        timer.start();
        const backupset::RunResult result = backupset::run(backupset::Direction::Backup, program, target);
        copies.push_back(timer.nsecsElapsed() / 1e6);
        // The time is recorded before the outcome is checked, and any outcome but Completed ends
        // with 1.
        if (result.outcome != backupset::Outcome::Completed)
            return 1;
    }
    report("backup of 21 files of 1 MB (copies)", copies);

    std::vector<double> calls;
    const QByteArray dir = boundary::toText(program);
    const QivShortText folder = boundary::toShort(root.path() + QStringLiteral("/SaveCall"));
    const QivShortText font = boundary::toShort(QStringLiteral("Arial"));
    const QivShortText mode = boundary::toShort(QStringLiteral("Backup"));
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Backup's result is not checked; each timing includes the dialog staying open after the
        // copies.
        Backup("Deutsch", dir.constData(), &folder, &font, false, &mode);
        calls.push_back(timer.nsecsElapsed() / 1e6);
    }
    report("Backup call, dialog closing after 1000 ms", calls);
    return 0;
}
