// Backup and recovery as whole sets under faults put in through the file seam: a rename
// refused at each of the 21 positions, a run killed at each position and settled by the next
// call of the library, a folder sync that fails after the last rename, and two instances at once.
#include "BackupFixture.h"
#include "BackupSet.h"
#include "CopyRenameFault.h"
#include "FileErrorText.h"
#include "FileFaults.h"
#include "FolderLock.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QRegularExpression>

#include <cerrno>

using platform::BoxAnswer;
using namespace backuptest;

namespace {

constexpr int SetSize = 21;

struct SyncFolderFails {
    SyncFolderFails()
    {
        platform::setFileFaultForTest([](platform::FileStep step, const QString &, const QString &) {
            return platform::FileFault{step == platform::FileStep::SyncFolder ? EIO : 0, false};
        });
    }
    ~SyncFolderFails() { platform::setFileFaultForTest({}); }
};

// Both folders hold whole sets: each is all "program" or all "backup" copies, and nothing else.
void checkWhole(const Folders &f, const char *programHolds, const char *backupHolds)
{
    for (const auto &[folder, holds] : {std::pair{f.program, programHolds}, std::pair{f.backup, backupHolds}}) {
        const QList<QByteArray> files = f.files(folder);
        for (int i = 0; i < SetSize; ++i)
            QCOMPARE(files[i], contents(setNames()[i], holds));
        QCOMPARE(strays(folder), QStringList());
    }
}

QString target(const Folders &f, bool recover, int i)
{
    return (recover ? f.program : f.backup + QLatin1Char('/')) + setNames()[i];
}

} // namespace

class BackupSetFaultTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        platform::setScreenSizeForTest(QSize(1022, 768));
        platform::setFolderLockWaitForTest(0);
    }
    void refusedRenameAtEachPosition_data();
    void refusedRenameAtEachPosition();
    void killedRunSettledByTheNextCall_data();
    void killedRunSettledByTheNextCall();
    void folderSyncFailsAfterTheLastRename();
    void anotherInstanceHoldsTheFolder_data();
    void anotherInstanceHoldsTheFolder();
    void secondInstanceDuringARecovery();
};

void BackupSetFaultTest::refusedRenameAtEachPosition_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<int>("position");
    // An immutable file, or another user's in a folder with the sticky bit: the rename fails
    // with EPERM.
    for (const bool recover : {false, true}) {
        for (int k = 1; k <= SetSize; ++k)
            QTest::addRow("%s, rename %d of 21 refused", recover ? "recovery" : "backup", k) << recover << k;
    }
}

void BackupSetFaultTest::refusedRenameAtEachPosition()
{
    QFETCH(bool, recover);
    QFETCH(int, position);
    Folders f;
    f.fillBackup();
    RecordingPage page;
    dialogs::BackupPageRegistration registration(&page);
    platform::BoxTestHook boxes;
    if (recover)
        boxes.queueAnswer(BoxAnswer::Yes);
    {
        CopyRenameFault refused(position, {EPERM, false});
        QVERIFY(callBackup(QStringLiteral("Deutsch"), f.program, f.backup,
                           recover ? QStringLiteral("Recover") : QStringLiteral("Backup"))
                    .ran);
    }
    // Nothing replaced: both folders as they were, and the box says so, naming the file.
    checkWhole(f, "program", "backup");
    const QString box = boxes.asked().last().text;
    QCOMPARE(boxes.asked().size(), recover ? 2 : 1);
    QVERIFY(box.contains(QStringLiteral("n i c h t")));
    QVERIFY(box.endsWith(QStringLiteral("\n\nZieldatei: ") + target(f, recover, position - 1) + QLatin1Char('\n')
                         + platform::fileErrorText(EPERM)));
    // No restart on a recovery that did not happen, no time of a backup that did not.
    QVERIFY(!page.recovered);
    QVERIFY(page.lastBackupTime.isEmpty());
    QVERIFY(page.labels.isEmpty());
}

void BackupSetFaultTest::killedRunSettledByTheNextCall_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<int>("position");
    for (const bool recover : {false, true}) {
        for (int k = 1; k <= SetSize; ++k)
            QTest::addRow("%s killed at rename %d of 21", recover ? "recovery" : "backup", k) << recover << k;
    }
}

void BackupSetFaultTest::killedRunSettledByTheNextCall()
{
    QFETCH(bool, recover);
    QFETCH(int, position);
    Folders f;
    f.fillBackup();
    {
        CopyRenameFault kill(position, {0, true});
        const backupset::RunResult killed =
            backupset::run(recover ? backupset::Direction::Recover : backupset::Direction::Backup, f.program, f.backup);
        QVERIFY(killed.outcome == backupset::Outcome::Killed);
    }
    // As the killed run left it: a mix, its journal and its copies in the target folder.
    const QString targets = recover ? f.program.chopped(1) : f.backup;
    QVERIFY(platform::setPendingIn(targets));
    QCOMPARE(strays(targets).filter(QRegularExpression(QStringLiteral("\\.tmp$"))).size(), SetSize - position + 1);

    // The next call of the library, a backup, finishes the cut-off run first and says so.
    RecordingPage page;
    dialogs::BackupPageRegistration registration(&page);
    platform::BoxTestHook boxes;
    QVERIFY(callBackup(QStringLiteral("Deutsch"), f.program, f.backup, QStringLiteral("Backup")).ran);
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(boxes.texts()[0].startsWith(QStringLiteral("Eine unterbrochene ")
                                        + (recover ? QStringLiteral("Datenwiederherstellung") : QStringLiteral("Datensicherung"))
                                        + QStringLiteral(" wurde in ") + targets + QStringLiteral(" gefunden und zu Ende geführt")));
    // The recovery finished, the backup then took the recovered files; or the backup finished.
    checkWhole(f, recover ? "backup" : "program", recover ? "backup" : "program");
    // QIV must read the program folder again after a recovery was finished in it.
    QCOMPARE(page.recovered, recover);
    QVERIFY(!page.lastBackupTime.isEmpty());
}

void BackupSetFaultTest::folderSyncFailsAfterTheLastRename()
{
    Folders f;
    f.fillBackup();
    RecordingPage page;
    dialogs::BackupPageRegistration registration(&page);
    platform::BoxTestHook boxes;
    boxes.queueAnswer(BoxAnswer::Yes);
    {
        SyncFolderFails fails;
        QVERIFY(callBackup(QStringLiteral("Deutsch"), f.program, f.backup, QStringLiteral("Recover")).ran);
    }
    // The whole set is in: recovered, restart, and the box says what could not be checked.
    checkWhole(f, "backup", "backup");
    QVERIFY(page.recovered);
    QCOMPARE(boxes.asked().size(), 2);
    const QString box = boxes.asked()[1].text;
    QVERIFY(!box.contains(QStringLiteral("n i c h t")));
    QVERIFY(box.startsWith(QStringLiteral("Die QIV Dateien wurden aus ") + f.backup + QStringLiteral(" zurückgespielt, aber")));
    QVERIFY(box.endsWith(QLatin1Char('\n') + platform::fileErrorText(EIO)));
    QCOMPARE(page.labels.value(0), QStringLiteral("Daten zurückgespielt!"));
}

void BackupSetFaultTest::anotherInstanceHoldsTheFolder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("programFolder"); // else the backup folder is held
    QTest::newRow("backup, backup folder held") << "Backup" << false;
    QTest::newRow("backup, program folder held") << "Backup" << true;
    QTest::newRow("recovery, backup folder held") << "Recover" << false;
    QTest::newRow("recovery, program folder held") << "Recover" << true;
}

void BackupSetFaultTest::anotherInstanceHoldsTheFolder()
{
    QFETCH(QString, mode);
    QFETCH(bool, programFolder);
    Folders f;
    f.fillBackup();
    const QString held = programFolder ? f.program : f.backup;
    platform::FolderLock other;
    QVERIFY(other.take({held}, platform::FolderLock::Mode::Shared));
    RecordingPage page;
    dialogs::BackupPageRegistration registration(&page);
    platform::BoxTestHook boxes;
    boxes.queueAnswer(BoxAnswer::Yes);
    QVERIFY(callBackup(QStringLiteral("Deutsch"), f.program, f.backup, mode).ran);
    // Refused with a clear box, nothing changed.
    checkWhole(f, "program", "backup");
    QVERIFY(boxes.asked().last().text.contains(QStringLiteral("n i c h t")));
    QVERIFY(boxes.asked().last().text.endsWith(QStringLiteral("\n\n") + held + QLatin1Char('\n')
                                               + platform::folderBusyText()));
    QVERIFY(!page.recovered);
}

void BackupSetFaultTest::secondInstanceDuringARecovery()
{
    Folders f;
    f.fillBackup();
    backupset::RunResult second;
    bool writeHeldOff = false;
    {
        // Half-way through a recovery, another instance backs up into the same folder and QIV
        // writes a site file: neither comes between the files of the set.
        CopyRenameFault meanwhile(11, {}, [&] {
            second = backupset::run(backupset::Direction::Backup, f.program, f.backup);
            platform::FolderLock write;
            std::optional<platform::SettledSet> settled;
            writeHeldOff = !platform::holdFolderForWrite(write, f.program, &settled) && !settled;
        });
        QVERIFY(backupset::run(backupset::Direction::Recover, f.program, f.backup).outcome
                == backupset::Outcome::Completed);
    }
    QVERIFY(second.outcome == backupset::Outcome::FolderBusy);
    QVERIFY(writeHeldOff);
    checkWhole(f, "backup", "backup");
}

QTEST_MAIN(BackupSetFaultTest)
#include "BackupSetFaultTest.moc"
