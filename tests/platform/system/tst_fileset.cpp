// Sets of copies replacing their targets together under faults put in through the file seam:
// a rename failing at each position, a kill at each position and the settling of what it left,
// links that fail, a lost copy, a sync that fails after the last rename, and the folder lock.
#include "FileBytes.h"
#include "FileCopy.h"
#include "FileErrorText.h"
#include "FileFaults.h"
#include "FolderLock.h"
#include "SetJournal.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using namespace platform;

namespace {

constexpr int SetSize = 21;

QString nameOf(int i) { return i == 0 ? QStringLiteral("Config.QIV") : QStringLiteral("%1 Site.QIV").arg(i, 2, 10, QLatin1Char('0')); }

using testfiles::bytesOf;
using testfiles::writeBytes;

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// What a test asks of the steps of one run.
struct Faults {
    int failCopyRename = 0; // the n-th rename of a copy over its target fails (1-based)
    int failError = EPERM;
    int killAtCopyRename = 0;
    bool linksFail = false;
    int failKeptBack = 0; // the n-th rename of a kept file back fails
    bool killAtJournal = false;
    bool syncFails = false;

    int copyRenames = 0;
    int keptBacks = 0;

    Faults()
    {
        setFileFaultForTest([this](FileStep step, const QString &from, const QString &) {
            FileFault fault;
            if (step == FileStep::KeepOld && linksFail)
                fault.error = EPERM;
            if (step == FileStep::WriteJournal)
                fault.killed = killAtJournal;
            if (step == FileStep::SyncFolder && syncFails)
                fault.error = EIO;
            if (step == FileStep::Rename && from.endsWith(QLatin1String(".tmp"))) {
                ++copyRenames;
                fault.killed = copyRenames == killAtCopyRename;
                if (copyRenames == failCopyRename)
                    fault.error = failError;
            }
            if (step == FileStep::Rename && from.endsWith(QLatin1String(".old")) && ++keptBacks == failKeptBack)
                fault.error = EIO;
            return fault;
        });
    }
    ~Faults() { setFileFaultForTest({}); }
};

// A target folder with the old set and a source folder with the new one.
struct Sets {
    QTemporaryDir root;
    QString targets = root.filePath(QStringLiteral("target"));
    QString sources = root.filePath(QStringLiteral("source"));

    Sets()
    {
        QDir().mkpath(targets);
        QDir().mkpath(sources);
        for (int i = 0; i < SetSize; ++i) {
            writeBytes(target(i), "old " + nameOf(i).toLatin1());
            writeBytes(source(i), "new " + nameOf(i).toLatin1());
        }
    }
    QString target(int i) const { return targets + QLatin1Char('/') + nameOf(i); }
    QString source(int i) const { return sources + QLatin1Char('/') + nameOf(i); }

    SetCommit commit()
    {
        StagedCopies copies;
        for (int i = 0; i < SetSize; ++i) {
            if (copies.stage(source(i), target(i)).status != CopyStatus::Copied)
                return SetCommit{SetState::Mixed, {}, {}, {}};
        }
        return copies.commit(targets, "Backup");
    }
    // "old" or "new" for every file, and nothing else in the folder.
    bool allAre(const char *which) const
    {
        for (int i = 0; i < SetSize; ++i) {
            if (bytesOf(target(i)) != which + QByteArray(" ") + nameOf(i).toLatin1())
                return false;
        }
        return entries(targets).size() == SetSize;
    }
    int newCount() const
    {
        int n = 0;
        for (int i = 0; i < SetSize; ++i)
            n += bytesOf(target(i)).startsWith("new");
        return n;
    }
};

// A run killed before the given rename of a copy over its target.
void killAt(Sets &s, int position, bool linksFail = false)
{
    Faults faults;
    faults.killAtCopyRename = position;
    faults.linksFail = linksFail;
    QVERIFY(s.commit().state == SetState::Killed);
}

} // namespace

class TestFileSet : public QObject {
    Q_OBJECT
private slots:
    void failingRenameRollsBack_data();
    void failingRenameRollsBack();
    void killAtEachPositionIsFinished_data();
    void killAtEachPositionIsFinished();
    void killedBeforeItsJournal();
    void lostCopyRollsBack();
    void failedFinishRollsBack();
    void failedRollbackLeavesTheJournal();
    void syncFailureAfterTheLastRenameKeepsTheSet();
    void readOnlyTargetsKeepTheirAttribute();
    void damagedJournalIsReportedAndKept();
    void folderLock();
};

void TestFileSet::failingRenameRollsBack_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("linksFail");
    QTest::addColumn<int>("error");
    for (int k = 1; k <= SetSize; ++k)
        QTest::addRow("rename %d of 21 refused", k) << k << false << EPERM;
    for (int k : {1, 11, 21})
        QTest::addRow("rename %d of 21, no hard links", k) << k << true << EIO;
}

void TestFileSet::failingRenameRollsBack()
{
    QFETCH(int, position);
    QFETCH(bool, linksFail);
    QFETCH(int, error);
    Sets s;
    Faults faults;
    faults.failCopyRename = position;
    faults.failError = error;
    faults.linksFail = linksFail;
    const SetCommit commit = s.commit();
    QVERIFY(commit.state == SetState::Unchanged);
    QCOMPARE(commit.failure.file, s.target(position - 1));
    QVERIFY(commit.failure.atTarget);
    QCOMPARE(commit.failure.error, fileErrorText(error));
    // Every file old, and no journal, copy or kept file left.
    QVERIFY(s.allAre("old"));
}

void TestFileSet::killAtEachPositionIsFinished_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("linksFail");
    for (int k = 1; k <= SetSize; ++k)
        QTest::addRow("killed at rename %d of 21", k) << k << false;
    // Where links fail the old file is renamed aside first: the kill falls between the two.
    for (int k : {1, 2, 12, 21})
        QTest::addRow("killed at rename %d of 21, no hard links", k) << k << true;
}

void TestFileSet::killAtEachPositionIsFinished()
{
    QFETCH(int, position);
    QFETCH(bool, linksFail);
    Sets s;
    killAt(s, position, linksFail);
    // As a killed run leaves them: the files before the kill new, its journal and copies there.
    QCOMPARE(s.newCount(), position - 1);
    QVERIFY(setPendingIn(s.targets));
    QCOMPARE(entries(s.targets).filter(QRegularExpression(QStringLiteral("\\.tmp$"))).size(), SetSize - position + 1);
    if (linksFail)
        QVERIFY(!QFile::exists(s.target(position - 1)));

    const std::optional<SettledSet> settled = settlePendingSet(s.targets);
    QVERIFY(settled);
    QVERIFY(settled->outcome == SettledSet::Outcome::Finished);
    QCOMPARE(settled->label, QByteArray("Backup"));
    QCOMPARE(settled->targets.size(), SetSize);
    QVERIFY(s.allAre("new"));
    QVERIFY(!settlePendingSet(s.targets));
}

void TestFileSet::killedBeforeItsJournal()
{
    Sets s;
    {
        Faults faults;
        faults.killAtJournal = true;
        QVERIFY(s.commit().state == SetState::Killed);
    }
    // Nothing replaced and no journal: the copies are strays that the next sweep takes.
    QVERIFY(!setPendingIn(s.targets));
    QVERIFY(!settlePendingSet(s.targets));
    QCOMPARE(entries(s.targets).filter(QRegularExpression(QStringLiteral("\\.tmp$"))).size(), SetSize);
    QStringList names;
    for (int i = 0; i < SetSize; ++i)
        names << nameOf(i);
    removeStaleCopies(s.targets, names);
    QVERIFY(s.allAre("old"));
}

void TestFileSet::lostCopyRollsBack()
{
    Sets s;
    killAt(s, 6);
    // A copy that is gone before its rename: the set cannot be finished.
    const QStringList copies = QDir(s.targets).entryList({QStringLiteral(".10 Site.QIV.*.tmp")}, QDir::Hidden | QDir::Files);
    QCOMPARE(copies.size(), 1);
    QVERIFY(QFile::remove(s.targets + QLatin1Char('/') + copies.first()));
    const std::optional<SettledSet> settled = settlePendingSet(s.targets);
    QVERIFY(settled && settled->outcome == SettledSet::Outcome::RolledBack);
    QCOMPARE(settled->failure.file, s.targets + QLatin1Char('/') + copies.first());
    QVERIFY(s.allAre("old"));
}

void TestFileSet::failedFinishRollsBack()
{
    Sets s;
    killAt(s, 4);
    // The settling's own rename over site 12 is refused: finishing stops, and back it goes.
    Faults faults;
    faults.failCopyRename = 10; // sites 3 to 11 first
    const std::optional<SettledSet> settled = settlePendingSet(s.targets);
    QVERIFY(settled && settled->outcome == SettledSet::Outcome::RolledBack);
    QCOMPARE(settled->failure.file, s.target(12));
    QCOMPARE(settled->failure.error, fileErrorText(EPERM));
    QVERIFY(s.allAre("old"));
}

void TestFileSet::failedRollbackLeavesTheJournal()
{
    Sets s;
    {
        Faults faults;
        faults.failCopyRename = 8;
        faults.failKeptBack = 3;
        const SetCommit commit = s.commit();
        QVERIFY(commit.state == SetState::Mixed);
        QCOMPARE(commit.failure.file, s.target(7));
    }
    // Site 3 could not go back: the journal stays, and the next run settles the set.
    QVERIFY(setPendingIn(s.targets));
    QCOMPARE(s.newCount(), 1);
    const std::optional<SettledSet> settled = settlePendingSet(s.targets);
    QVERIFY(settled && settled->outcome == SettledSet::Outcome::RolledBack);
    QVERIFY(s.allAre("old"));
}

void TestFileSet::syncFailureAfterTheLastRenameKeepsTheSet()
{
    Sets s;
    Faults faults;
    faults.syncFails = true;
    const SetCommit commit = s.commit();
    QVERIFY(commit.state == SetState::Whole);
    QCOMPARE(commit.unsyncedFolder, s.targets);
    QCOMPARE(commit.syncError, fileErrorText(EIO));
    QVERIFY(s.allAre("new"));
}

void TestFileSet::readOnlyTargetsKeepTheirAttribute()
{
    // A site locked by another instance is read-only; rolled back, it is again.
    for (const bool fail : {true, false}) {
        Sets s;
        QVERIFY(QFile::setPermissions(s.target(5), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(s.source(6), QFile::ReadOwner));
        Faults faults;
        faults.failCopyRename = fail ? 21 : 0;
        QVERIFY(s.commit().state == (fail ? SetState::Unchanged : SetState::Whole));
        QVERIFY(s.allAre(fail ? "old" : "new"));
        QCOMPARE(QFile::permissions(s.target(5)) & QFile::WriteOwner, fail ? QFile::Permissions() : QFile::WriteOwner);
        QCOMPARE(QFile::permissions(s.target(6)) & QFile::WriteOwner, fail ? QFile::WriteOwner : QFile::Permissions());
    }
}

void TestFileSet::damagedJournalIsReportedAndKept()
{
    QTemporaryDir dir;
    const QString journal = QFile::decodeName(setjournal::journalPath(QFile::encodeName(dir.path())));
    writeBytes(journal, "QIV set journal 1\nlabel Recover\nfile x");
    const std::optional<SettledSet> settled = settlePendingSet(dir.path());
    QVERIFY(settled && settled->outcome == SettledSet::Outcome::Unsettled);
    QCOMPARE(settled->failure.file, journal);
    QCOMPARE(settled->failure.error, damagedFileText());
    QVERIFY(QFile::exists(journal));
}

void TestFileSet::folderLock()
{
    QTemporaryDir a, b;
    setFolderLockWaitForTest(0);
    FolderLock run;
    QVERIFY(run.take({a.path(), b.path(), a.path() + QLatin1Char('/'), a.filePath(QStringLiteral("missing"))},
                     FolderLock::Mode::Exclusive));
    // A second instance is kept off either folder, for a run and for a write alike.
    FolderLock other;
    QVERIFY(!other.take({b.path()}, FolderLock::Mode::Shared));
    QCOMPARE(other.busyFolder(), b.path());
    QVERIFY(!other.take({a.path(), b.path()}, FolderLock::Mode::Exclusive));
    QCOMPARE(other.busyFolder(), a.path());
    run.release();
    // Writes share a folder; a run waits for them.
    QVERIFY(other.take({a.path()}, FolderLock::Mode::Shared));
    FolderLock write;
    QVERIFY(write.take({a.path()}, FolderLock::Mode::Shared));
    QVERIFY(!run.take({b.path(), a.path()}, FolderLock::Mode::Exclusive));
    // What was taken before the busy folder is let go.
    QVERIFY(write.take({b.path()}, FolderLock::Mode::Exclusive));
    setFolderLockWaitForTest(-1);
}

QTEST_GUILESS_MAIN(TestFileSet)
#include "tst_fileset.moc"
