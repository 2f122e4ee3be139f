// Backup and recovery through the library's export, on temporary program and backup folders.
#include "BackupFixture.h"
#include "FileAttributes.h"
#include "FileErrorText.h"
#include "FileFaults.h"
#include "FileSizeLimit.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "TimeStamp.h"

#include <optional>

using platform::BoxAnswer;
using namespace backuptest;

namespace {

// Every failed backup row expects the box to start with this text, so only the opening is fixed;
// the file lines and the reason that follow vary by row and are checked apart.
const QString GermanBackupFailed = QStringLiteral(
    "Die Datensicherung konnte n i c h t abgeschlossen werden! Möglicherweise ist der Sicherungspfad nicht mehr gültig.");

// While it lives, every write to a path that starts with the prefix is refused. With f.backup as
// the prefix, every file in the backup folder is refused, so Config.QIV, the first file of the
// set, is where the "target folder refuses writes" row stops.
struct WriteRefusal {
    explicit WriteRefusal(const QString &prefix)
    {
        platform::setWriteFailureForTest([prefix](const QString &path) { return path.startsWith(prefix); });
    }
    // An empty function clears the hook, so rows after this one write normally.
    ~WriteRefusal() { platform::setWriteFailureForTest({}); }
};

// Each value picks one preparation in backup(); backup_data pairs it with the position where the
// run must stop and the file the box must name.
enum class Fixture { ExistingFolder, MissingFolder, RefusedTarget, MissingSite, UnreadableSite, FifoSite,
                     FullDisk, LockedFiles, TrailingSlash, MissingParent, FifoTarget, FolderTarget, SyncError };

// Makes the sync of one copy fail with an I/O error.
struct SyncFailure {
    // Only the SyncCopy step on exactly this path gets EIO. Every other step and path gets 0, so
    // the other copies and renames go through.
    explicit SyncFailure(const QString &target)
    {
        platform::setFileFaultForTest([target](platform::FileStep step, const QString &path, const QString &) {
            return platform::FileFault{step == platform::FileStep::SyncCopy && path == target ? EIO : 0, false};
        });
    }
    ~SyncFailure() { platform::setFileFaultForTest({}); }
};

// Site 9 too big for the room a full disk leaves, the other files well within it.
constexpr rlim_t FullDiskRoom = 16 * 1024;
// 64 * 1024 = 65536 bytes, four times the 16384 bytes of FullDiskRoom, so the copy of site 9
// cannot fit while the small site files do.
QByteArray bigSite() { return QByteArray(64 * 1024, 'g'); }

} // namespace

// Lets QTest::addColumn<Fixture> and QFETCH carry the enum in the test data.
Q_DECLARE_METATYPE(Fixture)

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed screen size makes the dialog's centred position predictable;
    // dialogCentresAndClosesByItsTimer counts on 1022 x 768.
    void initTestCase() { platform::setScreenSizeForTest(QSize(1022, 768)); }
    // First: the library keeps the German texts for the rest of the process.
    void recoveryQuestionTurnsGermanForGood();
    void backup_data();
    void backup();
    void recovery_data();
    void recovery();
    void captionByLanguageAndMode_data();
    void captionByLanguageAndMode();
    void dialogCentresAndClosesByItsTimer();
};

// Rows with failedAt -1 expect the program folder's set in the backup. All other rows expect every
// backup file to keep its old bytes and a single information box.
void BackupTest::backup_data()
{
    QTest::addColumn<Fixture>("fixture");
    // The file of the set (Config.QIV is 0) at which the run stops; -1 when it does not stop.
    QTest::addColumn<int>("failedAt");
    // The file that the box names, on which side, and why; empty when it names none.
    QTest::addColumn<QString>("failedFile");
    QTest::addColumn<bool>("atTarget");
    QTest::addColumn<QString>("reason");

    // A folder or a FIFO where a regular file belongs gives this reason, on either side.
    const QString notAFile = platform::notRegularFileText();
    QTest::newRow("into an existing folder") << Fixture::ExistingFolder << -1 << QString() << false << QString();
    QTest::newRow("into a missing folder") << Fixture::MissingFolder << -1 << QString() << false << QString();
    QTest::newRow("folder named with a slash at its end") << Fixture::TrailingSlash << -1 << QString() << false << QString();
    QTest::newRow("read-only copies of locked files") << Fixture::LockedFiles << -1 << QString() << false << QString();
    QTest::newRow("site file missing in the program folder") << Fixture::MissingSite << -1 << QString() << false
                                                             << QString();
    // The fixture puts a directory in place of the site file, so the program folder's entry
    // (atTarget false) at position 5 is named.
    QTest::newRow("site file that cannot be read") << Fixture::UnreadableSite << 5 << "05 Site.QIV" << false << notAFile;
    QTest::newRow("site file that is a FIFO") << Fixture::FifoSite << 5 << "05 Site.QIV" << false << notAFile;
    // The fault at the target: the box names the backup's file, not the program folder's.
    QTest::newRow("disk full at site 9") << Fixture::FullDisk << 9 << "09 Site.QIV" << true << QString();
    // The expected reason is the text the box must end with for the refused write; position 0
    // because Config.QIV is written first.
    QTest::newRow("target folder refuses writes") << Fixture::RefusedTarget << 0 << "Config.QIV" << true
                                                  << "write refused by test";
    QTest::newRow("a FIFO in the backup") << Fixture::FifoTarget << 5 << "05 Site.QIV" << true << notAFile;
    QTest::newRow("a folder in the backup") << Fixture::FolderTarget << 5 << "05 Site.QIV" << true << notAFile;
    // Position 7 matches the path that SyncFailure is given in backup() for this row.
    QTest::newRow("I/O error syncing a copy") << Fixture::SyncError << 7 << "07 Site.QIV" << true
                                              << platform::fileErrorText(EIO);
    // Position 0 with no file: only the opening text and the empty page are checked, since no file
    // is reached.
    QTest::newRow("folder whose parent is missing") << Fixture::MissingParent << 0 << QString() << false << QString();
}

void BackupTest::backup()
{
    QFETCH(Fixture, fixture);
    QFETCH(int, failedAt);
    QFETCH(QString, failedFile);
    QFETCH(bool, atTarget);
    QFETCH(QString, reason);

    Folders f;
    // A separate string because MissingParent and TrailingSlash hand the library a different path,
    // while f.backup stays the fixture's own folder.
    QString backupDir = f.backup;
    // Left unfilled for the two missing-folder rows, so the backup folder starts without the set.
    if (fixture != Fixture::MissingFolder && fixture != Fixture::MissingParent)
        f.fillBackup();
    if (fixture == Fixture::MissingParent)
        backupDir = f.root.path() + QStringLiteral("/gone/Save");
    if (fixture == Fixture::TrailingSlash)
        backupDir += QLatin1Char('/');
    if (fixture == Fixture::MissingSite)
        QVERIFY(QFile::remove(f.program + QStringLiteral("05 Site.QIV")));
    if (fixture == Fixture::UnreadableSite) {
        QVERIFY(QFile::remove(f.program + QStringLiteral("05 Site.QIV")));
        // A directory under the file's name makes reading it as a file fail.
        QVERIFY(QDir().mkdir(f.program + QStringLiteral("05 Site.QIV")));
    }
    if (fixture == Fixture::FifoSite) {
        QVERIFY(QFile::remove(f.program + QStringLiteral("05 Site.QIV")));
        QVERIFY(makeFifo(f.program + QStringLiteral("05 Site.QIV")));
    }
    // Enlarges site 9 so its copy is what exceeds the room the limit leaves.
    if (fixture == Fixture::FullDisk)
        writeBytes(f.program + QStringLiteral("09 Site.QIV"), bigSite());
    // Removing the backup copy first lets a FIFO or a folder take its name.
    if (fixture == Fixture::FifoTarget || fixture == Fixture::FolderTarget)
        QVERIFY(QFile::remove(f.backup + QStringLiteral("/05 Site.QIV")));
    if (fixture == Fixture::FifoTarget)
        QVERIFY(makeFifo(f.backup + QStringLiteral("/05 Site.QIV")));
    if (fixture == Fixture::FolderTarget)
        QVERIFY(QDir().mkdir(f.backup + QStringLiteral("/05 Site.QIV")));
    // Held in an optional so the fault exists only for the SyncError row and can be cleared right
    // after the call.
    std::optional<SyncFailure> syncFailure;
    if (fixture == Fixture::SyncError)
        syncFailure.emplace(f.backup + QStringLiteral("/07 Site.QIV"));
    // Every backup copy is read-only, and so is one program file. The row still expects success,
    // and later checks that 03 keeps its read-only copy while 04 does not.
    if (fixture == Fixture::LockedFiles) {
        for (const QString &name : setNames())
            QVERIFY(platform::setReadOnly(f.backup + QLatin1Char('/') + name));
        QVERIFY(platform::setReadOnly(f.program + QStringLiteral("03 Site.QIV")));
    }
    // Installed only for its row and reset right after the call, so the refusal reaches nothing
    // but the run.
    std::unique_ptr<WriteRefusal> refusal;
    if (fixture == Fixture::RefusedTarget)
        refusal = std::make_unique<WriteRefusal>(f.backup);
    // Snapshots of both folders give, file by file, the state each row must leave.
    const QList<QByteArray> before = f.files(f.backup);
    const QList<QByteArray> program = f.files(f.program);

    RecordingPage page;
    dialogs::BackupPageRegistration registration(&page);
    platform::BoxTestHook boxes;
    // The stamps before and after bracket the call; if the clock moves on during the run, the page
    // may hold either one, so both are accepted.
    const QString stampBefore = platform::timeStamp(QDateTime::currentDateTime());
    Shown shown;
    {
        // The size limit is scoped to the call alone and is lifted before the folders are read
        // back.
        std::optional<FileSizeLimit> full;
        if (fixture == Fixture::FullDisk)
            full.emplace(FullDiskRoom);
        shown = callBackup(QStringLiteral("Deutsch"), f.program, backupDir, QStringLiteral("Backup"));
    }
    const QString stampAfter = platform::timeStamp(QDateTime::currentDateTime());
    QVERIFY(shown.ran);
    refusal.reset();
    syncFailure.reset();

    // Whole or nothing: after a failure every file keeps its old copy.
    const QList<QByteArray> after = f.files(backupDir);
    for (int i = 0; i < after.size(); ++i) {
        const bool copied = failedAt < 0 && program[i] != "<none>";
        QCOMPARE(after[i], copied ? program[i] : before[i]);
    }
    // Backup rows close after 1000 ms, whether the run succeeds or fails.
    QCOMPARE(shown.closingDelay, 1000);
    if (failedAt < 0) {
        QVERIFY(boxes.asked().isEmpty());
        QCOMPARE(shown.gauge, 20);
        QVERIFY(page.lastBackupTime == stampBefore || page.lastBackupTime == stampAfter);
        // The caption uses backupDir as it was passed, so the TrailingSlash row shows its trailing
        // slash.
        QCOMPARE(page.labels, QStringList({page.lastBackupTime, QStringLiteral("Letztes Backup: ") + backupDir}));
        QCOMPARE(shown.source, f.program + QStringLiteral("Config.QIV"));
        // Built from f.backup plus '/', so even the TrailingSlash row must show a single slash
        // before Config.QIV.
        QCOMPARE(shown.target, f.backup + QStringLiteral("/Config.QIV"));
    } else {
        // Said aloud, naming the file, and no time of a backup that is not whole.
        QCOMPARE(boxes.asked().size(), 1);
        QCOMPARE(boxes.asked()[0].kind, platform::BoxKind::Information);
        QVERIFY(boxes.asked()[0].text.startsWith(GermanBackupFailed));
        // The program folder ends with its separator already. A backupDir that ends with '/' gets
        // none added, one without gets one; for example, "Save/" and "Save" both give "Save/05
        // Site.QIV".
        const QString side = atTarget ? backupDir + (backupDir.endsWith(QLatin1Char('/')) ? "" : "/") : f.program;
        // The exact ending is checked only where a reason is expected; the contains check that
        // follows, with an empty reason, checks the file lines alone.
        if (!failedFile.isEmpty() && !reason.isEmpty())
            QVERIFY(boxes.asked()[0].text.endsWith(faultLines(side + failedFile, atTarget, reason)));
        if (!failedFile.isEmpty())
            QVERIFY(boxes.asked()[0].text.contains(faultLines(side + failedFile, atTarget, QString())));
        QVERIFY(page.lastBackupTime.isEmpty());
        QVERIFY(page.labels.isEmpty());
    }
    // Only this row made files read-only, so only here do the copies' attributes tell anything.
    if (fixture == Fixture::LockedFiles) {
        // The copy takes the source's attributes along.
        QVERIFY(platform::isReadOnly(f.backup + QStringLiteral("/03 Site.QIV")));
        QVERIFY(!platform::isReadOnly(f.backup + QStringLiteral("/04 Site.QIV")));
    }
    // No temporary file stays behind.
    if (QFileInfo(backupDir).isDir())
        QCOMPARE(strays(backupDir), QStringList());
}

// In the box column, %1 stands for the backup folder and is filled in with arg() where the second
// box is checked.
void BackupTest::recovery_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("failedAt"); // as in the backup
    QTest::addColumn<QString>("failedFile");
    QTest::addColumn<bool>("atTarget");
    QTest::addColumn<QString>("box"); // the start of the box after the question

    const QString refused = QStringLiteral("Die QIV Dateien wurden n i c h t aus %1 zurückgespielt! "
                                           "Möglicherweise ist der Sicherungspfad nicht mehr gültig.");
    // A declined recovery uses position 0 so that nothing counts as copied, and an empty box so
    // that only the question may be asked.
    QTest::newRow("declined") << "whole" << false << 0 << QString() << false << QString();
    QTest::newRow("accepted") << "whole" << true << -1 << QString() << false << QString();
    QTest::newRow("site file missing in the backup") << "no site 5" << true << -1 << QString() << false << QString();
    QTest::newRow("locked site file in the program folder") << "locked site 2" << true << -1 << QString() << false
                                                            << QString();
    QTest::newRow("missing folder") << "no folder" << true << 0 << QString() << false << refused;
    QTest::newRow("folder without Config.QIV") << "no Config.QIV" << true << 0 << QString() << false << refused;
    // On a recovery the target is the program folder, so a refused program file is atTarget.
    QTest::newRow("program folder refuses a file") << "refuse site 7" << true << 7 << "07 Site.QIV" << true << refused;
    QTest::newRow("FIFO among the backup files") << "FIFO site 5" << true << 5 << "05 Site.QIV" << false << refused;
    QTest::newRow("folder among the backup files") << "folder site 5" << true << 5 << "05 Site.QIV" << false
                                                   << refused;
    QTest::newRow("FIFO in the program folder") << "FIFO target 5" << true << 5 << "05 Site.QIV" << true << refused;
    // Here the enlarged site 9 is written into the backup, the recovery's source.
    QTest::newRow("disk full at site 9") << "full disk" << true << 9 << "09 Site.QIV" << true << refused;
}

void BackupTest::recovery()
{
    QFETCH(QString, fixture);
    QFETCH(bool, confirm);
    QFETCH(int, failedAt);
    QFETCH(QString, failedFile);
    QFETCH(bool, atTarget);
    QFETCH(QString, box);

    Folders f;
    // For "no folder" the backup folder is never filled.
    if (fixture != QLatin1String("no folder"))
        f.fillBackup();
    if (fixture == QLatin1String("no site 5"))
        QVERIFY(QFile::remove(f.backup + QStringLiteral("/05 Site.QIV")));
    if (fixture == QLatin1String("no Config.QIV"))
        QVERIFY(QFile::remove(f.backup + QStringLiteral("/Config.QIV")));
    if (fixture == QLatin1String("locked site 2"))
        QVERIFY(platform::setReadOnly(f.program + QStringLiteral("02 Site.QIV")));
    if (fixture == QLatin1String("FIFO site 5") || fixture == QLatin1String("folder site 5"))
        QVERIFY(QFile::remove(f.backup + QStringLiteral("/05 Site.QIV")));
    if (fixture == QLatin1String("FIFO site 5"))
        QVERIFY(makeFifo(f.backup + QStringLiteral("/05 Site.QIV")));
    if (fixture == QLatin1String("folder site 5"))
        QVERIFY(QDir().mkdir(f.backup + QStringLiteral("/05 Site.QIV")));
    if (fixture == QLatin1String("full disk"))
        writeBytes(f.backup + QStringLiteral("/09 Site.QIV"), bigSite());
    if (fixture == QLatin1String("FIFO target 5")) {
        QVERIFY(QFile::remove(f.program + QStringLiteral("05 Site.QIV")));
        QVERIFY(makeFifo(f.program + QStringLiteral("05 Site.QIV")));
    }
    std::unique_ptr<WriteRefusal> refusal;
    if (fixture == QLatin1String("refuse site 7"))
        refusal = std::make_unique<WriteRefusal>(f.program + QStringLiteral("07 Site.QIV"));
    const QList<QByteArray> program = f.files(f.program);
    const QList<QByteArray> saved = f.files(f.backup);

    RecordingPage page;
    // A preset time that a recovery must leave untouched, checked below.
    page.lastBackupTime = QStringLiteral("Mo, 1.Jan 10:00 ");
    dialogs::BackupPageRegistration registration(&page);
    platform::BoxTestHook boxes;
    // The answer to the confirmation question, which is always the first box.
    boxes.queueAnswer(confirm ? BoxAnswer::Yes : BoxAnswer::No);
    Shown shown;
    {
        std::optional<FileSizeLimit> full;
        if (fixture == QLatin1String("full disk"))
            full.emplace(FullDiskRoom);
        // The limit covers the call alone.
        shown = callBackup(QStringLiteral("Deutsch"), f.program, f.backup, QStringLiteral("Recover"));
    }
    QVERIFY(shown.ran);
    refusal.reset();

    // Whole or nothing: after a failure the program folder is as it was.
    const QList<QByteArray> after = f.files(f.program);
    for (int i = 0; i < after.size(); ++i) {
        const bool copied = failedAt < 0 && saved[i] != "<none>";
        QCOMPARE(after[i], copied ? saved[i] : program[i]);
    }
    QCOMPARE(strays(f.program), QStringList());
    // A recovery only reads the backup folder; its bytes must be unchanged in every row.
    QCOMPARE(f.files(f.backup), saved);
    QCOMPARE(boxes.asked()[0].kind, platform::BoxKind::Confirmation);
    QCOMPARE(boxes.asked()[0].text, dialogs::recoverQuestion(f.backup));
    QCOMPARE(page.lastBackupTime, QStringLiteral("Mo, 1.Jan 10:00 "));
    // 1000 ms after a confirmed recovery, 10 ms after a declined one.
    QCOMPARE(shown.closingDelay, confirm ? 1000 : 10);
    if (box.isEmpty()) {
        QCOMPARE(boxes.asked().size(), 1);
    } else {
        QCOMPARE(boxes.asked().size(), 2);
        QVERIFY(boxes.asked()[1].text.startsWith(box.arg(f.backup)));
    }
    // The program folder already ends with a separator; the backup folder needs '/' before the
    // file name.
    const QString side = atTarget ? f.program : f.backup + QLatin1Char('/');
    if (!failedFile.isEmpty())
        QVERIFY(boxes.asked()[1].text.contains(faultLines(side + failedFile, atTarget, QString())));
    // The dialog learns of a recovery that replaced files.
    QCOMPARE(page.recovered, failedAt == -1);
    // Only a whole recovery shows the full gauge, the paths of Config.QIV and the two recovery
    // labels.
    if (failedAt == -1) {
        QCOMPARE(shown.gauge, 20);
        QCOMPARE(shown.source, f.backup + QStringLiteral("/Config.QIV"));
        QCOMPARE(shown.target, f.program + QStringLiteral("Config.QIV"));
        QCOMPARE(page.labels, QStringList({QStringLiteral("Daten zurückgespielt!"),
                                           QStringLiteral("Daten zurückgespielt:  ") + f.backup}));
        // A recovery replaces the read-only site 2, and the new copy is writable; in the other
        // rows nothing was made read-only.
        QVERIFY(!platform::isReadOnly(f.program + QStringLiteral("02 Site.QIV")));
    } else {
        QVERIFY(page.labels.isEmpty());
    }
}

// Three calls in one process: English, then German, then English again; each answer is No, so the
// folder is never touched. The third question still comes in German.
void BackupTest::recoveryQuestionTurnsGermanForGood()
{
    Folders f;
    platform::BoxTestHook boxes;
    for (const char *language : {"English", "Deutsch", "English"}) {
        boxes.queueAnswer(BoxAnswer::No);
        callBackup(QLatin1String(language), f.program, QStringLiteral("/media/save"), QStringLiteral("Recover"));
    }
    QCOMPARE(boxes.texts(),
             QStringList({QStringLiteral("Do You really want to recover your data from/media/save? You will "
                                         "delete all newer data in your Sites!"),
                          QStringLiteral("Sollen die Daten wirklich mit den Daten aus dem Verzeichnis /media/save "
                                         "überschrieben werden? Die momentanen Daten werden dabei gelöscht!"),
                          QStringLiteral("Sollen die Daten wirklich mit den Daten aus dem Verzeichnis /media/save "
                                         "überschrieben werden? Die momentanen Daten werden dabei gelöscht!")}));
}

// Only a German recovery gets a caption of its own. An unknown language gets "Backup" even for a
// recovery.
void BackupTest::captionByLanguageAndMode_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("caption");

    QTest::newRow("English backup") << "English" << "Backup" << "Backup";
    QTest::newRow("German backup") << "Deutsch" << "Backup" << "Backup";
    QTest::newRow("English recovery") << "English" << "Recover" << "Recover";
    QTest::newRow("German recovery") << "Deutsch" << "Recover" << "Datenwiederherstellung";
    QTest::newRow("other language's recovery") << "Français" << "Recover" << "Backup";
}

void BackupTest::captionByLanguageAndMode()
{
    QFETCH(QString, language);
    QFETCH(QString, mode);
    QFETCH(QString, caption);

    Folders f;
    f.fillBackup();
    platform::BoxTestHook boxes;
    // No declines a recovery, so nothing is copied; backup rows are never asked, so the answer
    // goes unused.
    boxes.queueAnswer(BoxAnswer::No);
    QCOMPARE(callBackup(language, f.program, f.backup, mode).caption, caption);
}

// Calls the export directly with a mode, "backup", that matches neither "Backup" nor "Recover",
// and checks position, self-closing and that no file changed.
void BackupTest::dialogCentresAndClosesByItsTimer()
{
    Folders f;
    f.fillBackup();
    const QList<QByteArray> saved = f.files(f.backup);
    bool centred = false;
    bool closed = false;
    // The lambda receives the shown form and waits up to a minute for its timer to hide it.
    ModalDriver driver([&](QWidget *form) {
        // (1022 - 197) / 2 = 412.5 goes to the even 412; (768 - 100) / 2 = 334.
        centred = form->pos() == QPoint(412, 334);
        // Nothing closes the dialog but its own timer.
        QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), 60000);
        closed = true;
    });
    // A mode the dialog does not know copies nothing.
    const QByteArray lang("Deutsch");
    // The export takes plain C strings for language and program folder, and short texts for
    // folder, font and mode.
    const QByteArray dir = boundary::toText(f.program);
    const QivShortText folder = boundary::toShort(f.backup);
    const QivShortText font = boundary::toShort(QStringLiteral("Arial"));
    const QivShortText mode = boundary::toShort(QStringLiteral("backup"));
    // The arguments go in the order language, program folder, backup folder, font, stay-on-top
    // (false), mode.
    Backup(lang.constData(), dir.constData(), &folder, &font, false, &mode);
    QVERIFY(driver.ran());
    QVERIFY(centred);
    QVERIFY(closed);
    // The backup folder is byte for byte as before.
    QCOMPARE(f.files(f.backup), saved);
}

QTEST_MAIN(BackupTest)
#include "BackupTest.moc"
