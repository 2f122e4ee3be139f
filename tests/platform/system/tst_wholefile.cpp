#include "AnsiTextFile.h"
#include "FileErrorText.h"
#include "FileSizeLimit.h"
#include "WholeFile.h"
#include "WholeReadLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool makeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

// What stands in the folder besides the expected names: a temporary file left behind.
QStringList strays(const QTemporaryDir &dir, const QStringList &expected)
{
    QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : expected)
        names.removeAll(name);
    return names;
}

mode_t permissionsOf(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void shortWriteKeepsTheOldFile_data();
    void shortWriteKeepsTheOldFile();
    void specialFilesAreNeitherReadNorReplaced_data();
    void specialFilesAreNeitherReadNorReplaced();
    void replacementKeepsPermissionsAndLinks();
    void readsWholeFiles();
    void filesTooBigForTheMachine_data();
    void filesTooBigForTheMachine();
    void processLimitsCount();
    void reasonsInGerman_data();
    void reasonsInGerman();
};

void TestWholeFile::shortWriteKeepsTheOldFile_data()
{
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    QTest::addColumn<int>("newSize");
    QTest::addColumn<int>("limit");
    // Below the size of a write buffer: the case where a failed flush used to commit an empty file.
    QTest::newRow("small file over an old one") << QByteArray("old content\r\n") << 2000 << 100;
    QTest::newRow("small file, nothing there before") << QByteArray() << 2000 << 100;
    QTest::newRow("large file cut midway") << QByteArray("old\r\n") << 3'000'000 << 1'000'000;
    QTest::newRow("limit of zero bytes") << QByteArray("x") << 10 << 0;
}

void TestWholeFile::shortWriteKeepsTheOldFile()
{
    QFETCH(QByteArray, old);
    QFETCH(int, newSize);
    QFETCH(int, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("05 Site.QIV"));
    if (!old.isEmpty())
        QVERIFY(writeFileBytes(path, old));
    QString error;
    {
        FileSizeLimit full(rlim_t(limit) + 0);
        QVERIFY(full.active());
        QVERIFY(!writeFileBytes(path, QByteArray(newSize, 'n'), &error));
    }
    QVERIFY(!error.isEmpty());
    if (old.isEmpty())
        QVERIFY(!QFileInfo::exists(path));
    else
        QCOMPARE(bytesOf(path), old);
    QCOMPARE(strays(dir, {QStringLiteral("05 Site.QIV")}), QStringList());
    // With room again the same write goes through whole.
    QVERIFY(writeFileBytes(path, QByteArray(newSize, 'n')));
    QCOMPARE(bytesOf(path).size(), newSize);
}

void TestWholeFile::specialFilesAreNeitherReadNorReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("device") << "device";
}

void TestWholeFile::specialFilesAreNeitherReadNorReplaced()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Config.QIV"));
    if (kind == QLatin1String("fifo")) {
        // Nobody writes into it: a blocking open would wait for ever.
        QVERIFY(makeFifo(path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Config.QIV")));
    } else {
        // Reached through a link, as the writer follows links.
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    }
    QString error;
    QCOMPARE(readAnsiLines(path).status, ReadStatus::Unreadable);
    QCOMPARE(regularFileStatus(path, &error), ReadStatus::Unreadable);
    QVERIFY(!error.isEmpty());
    QFile file;
    QVERIFY(!openRegularFile(file, path));
    QVERIFY(!file.isOpen());

    // Not even the empty text that a device reads as.
    QVERIFY(!fileHolds(path, QByteArray()));
    QVERIFY(!writeAnsiLines(path, {QStringLiteral("new")}, &error));
    QVERIFY(!error.isEmpty());
    const QFileInfo after(path);
    if (kind == QLatin1String("fifo"))
        QVERIFY(!after.isFile() && !after.isDir() && after.exists());
    else if (kind == QLatin1String("folder"))
        QVERIFY(after.isDir());
    else
        QCOMPARE(after.symLinkTarget(), QStringLiteral("/dev/null"));
    QCOMPARE(strays(dir, {QStringLiteral("Config.QIV")}), QStringList());
}

void TestWholeFile::replacementKeepsPermissionsAndLinks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.QIV"));
    QVERIFY(writeFileBytes(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(writeFileBytes(path, "new"));
    QCOMPARE(bytesOf(path), QByteArray("new"));
    QCOMPARE(permissionsOf(path), mode_t(0640));

    // A link stays a link; the file it names gets the content.
    const QString link = dir.filePath(QStringLiteral("link.QIV"));
    QVERIFY(QFile::link(path, link));
    QVERIFY(writeFileBytes(link, "through the link"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(bytesOf(path), QByteArray("through the link"));
    // A link to a file not there yet creates that file.
    const QString dangling = dir.filePath(QStringLiteral("dangling.QIV"));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("made.QIV")), dangling));
    QVERIFY(writeFileBytes(dangling, "made"));
    QVERIFY(QFileInfo(dangling).isSymLink());
    QCOMPARE(bytesOf(dir.filePath(QStringLiteral("made.QIV"))), QByteArray("made"));
    QCOMPARE(strays(dir, {QStringLiteral("Config.QIV"), QStringLiteral("link.QIV"), QStringLiteral("dangling.QIV"),
                          QStringLiteral("made.QIV")}),
             QStringList());
}

void TestWholeFile::readsWholeFiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big"));
    QByteArray big(300'000, 'a');
    big[299'999] = 'z';
    QVERIFY(writeFileBytes(path, big));
    BytesRead read = readFileBytes(path);
    QCOMPARE(read.status, ReadStatus::Ok);
    QCOMPARE(read.bytes, big);
    QVERIFY(fileHolds(path, big));
    for (const QByteArray &other : {big.left(299'999), big + 'z', QByteArray(300'000, 'a'), QByteArray()})
        QVERIFY(!fileHolds(path, other));
    QVERIFY(!fileHolds(dir.filePath(QStringLiteral("missing")), QByteArray()));
    QVERIFY(writeFileBytes(path, QByteArray()));
    read = readFileBytes(path);
    QCOMPARE(read.status, ReadStatus::Ok);
    QVERIFY(read.bytes.isEmpty());
    QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("none"))).status, ReadStatus::Missing);
    QCOMPARE(readFileBytes(dir.filePath(QStringLiteral("none/deeper"))).status, ReadStatus::Missing);
    QFile file;
    QVERIFY(openRegularFile(file, path));
    QVERIFY(file.readAll().isEmpty());
}

// A file that the machine could not hold once read is refused, before anything of it is read,
// by each reader that keeps what it reads, with the reason; one at the limit is read. Pretended
// here: a machine of 16 MB, which reads files of up to 1 MB whole. The files are sparse.
void TestWholeFile::filesTooBigForTheMachine_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason"); // empty: read
    const qint64 limit = qint64(1) << 20;
    QTest::newRow("at the limit") << limit << QString();
    QTest::newRow("one byte more") << limit + 1
                                   << "Die Datei ist mit 2 MB zu groß für den Arbeitsspeicher dieses Rechners; gelesen "
                                      "werden höchstens 1 MB.";
    QTest::newRow("4 GB") << (qint64(4) << 30)
                          << "Die Datei ist mit 4.096 MB zu groß für den Arbeitsspeicher dieses Rechners; gelesen "
                             "werden höchstens 1 MB.";
}

void TestWholeFile::filesTooBigForTheMachine()
{
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    setUsableMemoryForTest(quint64(16) << 20);
    const auto realMachine = qScopeGuard([] { setUsableMemoryForTest(0); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("01 Site.QIV"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
    file.close();

    const BytesRead bytes = readFileBytes(path);
    const ReadResult lines = readAnsiLines(path);
    if (reason.isEmpty()) {
        QCOMPARE(bytes.status, ReadStatus::Ok);
        QCOMPARE(bytes.bytes, QByteArray(size, '\0'));
        // One line without a break, over two pieces of the reader.
        QCOMPARE(lines.status, ReadStatus::Ok);
        QCOMPARE(lines.lines, QStringList{QString(size, QChar(0))});
    } else {
        QCOMPARE(bytes.status, ReadStatus::Unreadable);
        QCOMPARE(bytes.error, reason);
        QVERIFY(bytes.bytes.isEmpty());
        QCOMPARE(lines.status, ReadStatus::Unreadable);
        QCOMPARE(lines.error, reason);
        QVERIFY(lines.lines.isEmpty());
    }
}

// What the process may have bounds what it reads whole, not only the memory that the machine
// has: under a limit of the address space a bigger file would end the program.
void TestWholeFile::processLimitsCount()
{
    const quint64 machine = usableMemory();
    struct rlimit before {};
    QVERIFY(::getrlimit(RLIMIT_AS, &before) == 0);
    const quint64 lower = quint64(1) << 30;
    if (before.rlim_cur != RLIM_INFINITY && quint64(before.rlim_cur) <= lower)
        QSKIP("the address space is limited below 1 GB already");
    // Nothing is allocated while the limit stands, so that a sanitiser's heap is not refused.
    struct rlimit limited = before;
    limited.rlim_cur = rlim_t(lower);
    QVERIFY(::setrlimit(RLIMIT_AS, &limited) == 0);
    const quint64 underLimit = usableMemory();
    QVERIFY(::setrlimit(RLIMIT_AS, &before) == 0);
    QCOMPARE(underLimit, std::min(machine, lower));
    QCOMPARE(usableMemory(), machine);
}

// The reasons reach German boxes: they are German themselves, and an unknown one is named.
void TestWholeFile::reasonsInGerman_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file read") << "read missing" << "Die Datei oder der Ordner ist nicht vorhanden.";
    QTest::newRow("folder read") << "read folder" << "Das ist keine gewöhnliche Datei.";
    QTest::newRow("write into a missing folder") << "write missing" << "Die Datei oder der Ordner ist nicht vorhanden.";
    QTest::newRow("folder written") << "write folder" << "Das ist keine gewöhnliche Datei.";
}

void TestWholeFile::reasonsInGerman()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(kind.endsWith(QLatin1String("folder")) ? QStringLiteral("folder")
                                                                              : QStringLiteral("gone/Config.QIV"));
    QString error;
    if (kind.startsWith(QLatin1String("read")))
        error = readFileBytes(path).error;
    else
        QVERIFY(!writeFileBytes(path, "x", &error));
    QCOMPARE(error, reason);
    QCOMPARE(fileErrorText(9999), QStringLiteral("Systemfehler 9999."));
}

QTEST_GUILESS_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
