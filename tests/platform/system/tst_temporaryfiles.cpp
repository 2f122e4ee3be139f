// The temporary files beside a written file: those a killed write left behind go with the next
// write or copy of that file, and nothing else does; staged copies replace their targets only
// together.
#include "FileBytes.h"
#include "FileCopy.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

using testfiles::bytesOf;
using testfiles::writeBytes;

// Lists hidden and system entries too, so links, FIFOs and leftover temporaries all show up;
// sorted by name so it can be compared with a sorted expected list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Collects every path reported as a removed stale temporary while the object lives; the destructor
// sets the report back to an empty function, so the callback never outlives the object it
// captures.
struct Reports {
    Reports() { setStaleTemporaryReport([this](const QString &path) { paths << path; }); }
    ~Reports() { setStaleTemporaryReport({}); }
    QStringList paths;
};

} // namespace

class TestTemporaryFiles : public QObject {
    Q_OBJECT
private slots:
    void staleTemporariesGo_data();
    void staleTemporariesGo();
    void commitStopsAtATargetThatCannotBeReplaced();
};

void TestTemporaryFiles::staleTemporariesGo_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("copied"); // the file is next written by a copy, not a whole write
    QTest::addColumn<bool>("removed");

    // Hidden, the target's name, a lower-case random part and ".tmp": each row below changes one
    // piece of this pattern.
    const QString ours = QStringLiteral(".01 Site.QIV.k3j9x.tmp");
    QTest::newRow("our temporary") << ours << "file" << false << true;
    QTest::newRow("our temporary, read-only") << ours << "read-only file" << false << true;
    QTest::newRow("our temporary, before a copy") << ours << "file" << true << true;
    // A file whose lock another descriptor holds is still in use by a write, so it stays.
    QTest::newRow("one a write still holds") << ours << "held file" << false << false;
    QTest::newRow("an old file a set kept") << ".01 Site.QIV.k3j9x.old" << "file" << false << true;
    // While a set journal lies in the folder, even a temporary of our pattern is left in place.
    QTest::newRow("while a cut-off set's journal lies there") << ours << "journal and file" << false << false;
    // Only regular files are removed; a link with our name stays, and the file it points to keeps
    // its bytes.
    QTest::newRow("a link with our name") << ours << "link" << false << false;
    QTest::newRow("a link with our name, before a copy") << ours << "link" << true << false;
    QTest::newRow("a FIFO with our name") << ours << "fifo" << false << false;
    QTest::newRow("a folder with our name") << ours << "folder" << false << false;
    QTest::newRow("another file's temporary") << ".02 Site.QIV.k3j9x.tmp" << "file" << false << false;
    QTest::newRow("capitals in the random part") << ".01 Site.QIV.K3J9X.tmp" << "file" << false << false;
    QTest::newRow("no random part") << ".01 Site.QIV..tmp" << "file" << false << false;
    // A five-character random part is accepted, but a fourteen-character one is not.
    QTest::newRow("random part too long") << ".01 Site.QIV.12345678901234.tmp" << "file" << false << false;
    QTest::newRow("not hidden") << "01 Site.QIV.k3j9x.tmp" << "file" << false << false;
    QTest::newRow("other ending") << ".01 Site.QIV.k3j9x.tmp~" << "file" << false << false;
}

void TestTemporaryFiles::staleTemporariesGo()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QFETCH(bool, copied);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("01 Site.QIV"));
    const QString stale = dir.filePath(entry);
    // The target for the link rows; its content must never change, whichever branch runs.
    const QString elsewhere = dir.filePath(QStringLiteral("victim"));
    writeBytes(target, "old");
    writeBytes(elsewhere, "keep me");
    int held = -1;
    // Every kind ending in "file" first lays down a regular stale file, including the held and
    // journal variants.
    if (kind.endsWith(QLatin1String("file"))) {
        writeBytes(stale, "half a site");
        if (kind == QLatin1String("read-only file"))
            QVERIFY(QFile::setPermissions(stale, QFile::ReadOwner));
        if (kind == QLatin1String("journal and file"))
            writeBytes(dir.filePath(QStringLiteral(".QIV.journal")), "QIV set journal 1\n");
        if (kind == QLatin1String("held file")) {
            // An exclusive flock on a separate descriptor, held until the write below has
            // finished.
            held = ::open(QFile::encodeName(stale).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0 && ::flock(held, LOCK_EX) == 0);
        }
    } else if (kind == QLatin1String("link")) {
        QVERIFY(QFile::link(elsewhere, stale));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(stale).constData(), 0644) == 0);
    } else {
        QVERIFY(QDir().mkdir(stale));
    }

    // Installed only after setup, so only removals made by the write or copy below are reported.
    Reports reports;
    if (copied) {
        const QString source = dir.filePath(QStringLiteral("source"));
        writeBytes(source, "new");
        StagedCopies copies;
        QCOMPARE(copies.stage(source, target).status, CopyStatus::Copied);
        // The source is removed again so it does not show up in the folder listing.
        QVERIFY(copies.commit(dir.path()).state == SetState::Whole);
        QVERIFY(QFile::remove(source));
    } else {
        QVERIFY(writeFileBytes(target, "new"));
    }
    if (held >= 0)
        ::close(held);

    QCOMPARE(bytesOf(target), QByteArray("new"));
    QCOMPARE(bytesOf(elsewhere), QByteArray("keep me"));
    QStringList expected{QStringLiteral("01 Site.QIV"), QStringLiteral("victim")};
    if (!removed)
        expected << entry;
    if (kind == QLatin1String("journal and file"))
        expected << QStringLiteral(".QIV.journal");
    expected.sort();
    QCOMPARE(entries(dir.path()), expected);
    // A removal is reported exactly once, with the stale path; a kept entry is never reported.
    QCOMPARE(reports.paths, removed ? QStringList{stale} : QStringList());
    if (kind == QLatin1String("link"))
        QVERIFY(QFileInfo(stale).isSymLink());
}

// Three targets are staged together; a failure on the middle one must undo the first and leave the
// last untouched.
void TestTemporaryFiles::commitStopsAtATargetThatCannotBeReplaced()
{
    QTemporaryDir dir;
    const QStringList names{"a", "b", "c"};
    for (const QString &name : names) {
        writeBytes(dir.filePath(QStringLiteral("new ") + name), "new " + name.toLatin1());
        writeBytes(dir.filePath(name), "old " + name.toLatin1());
    }
    StagedCopies copies;
    for (const QString &name : names)
        QCOMPARE(copies.stage(dir.filePath(QStringLiteral("new ") + name), dir.filePath(name)).status,
                 CopyStatus::Copied);
    // Made before the renames, the copies leave every target as it was.
    for (const QString &name : names)
        QCOMPARE(bytesOf(dir.filePath(name)), "old " + name.toLatin1());
    // A folder takes b's place between the copies and the renames.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("b"))));
    // A folder in b's place makes b's rename fail only after a has been replaced.
    QVERIFY(QDir().mkdir(dir.filePath(QStringLiteral("b"))));
    const SetCommit commit = copies.commit(dir.path());
    // Unchanged means a's replacement was undone, and the failure names b with a non-empty reason.
    QVERIFY(commit.state == SetState::Unchanged);
    QVERIFY(!commit.failure.error.isEmpty());
    QCOMPARE(commit.failure.file, dir.filePath(QStringLiteral("b")));
    // What was replaced before it is back, and nothing of the set stays behind.
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("a"))), QByteArray("old a"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("b"))).isDir());
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("c"))), QByteArray("old c"));
    // Only the sources and the targets remain: no staged copies, kept old files or journal.
    QCOMPARE(entries(dir.path()), (QStringList{"a", "b", "c", "new a", "new b", "new c"}));
}

QTEST_GUILESS_MAIN(TestTemporaryFiles)
#include "tst_temporaryfiles.moc"
