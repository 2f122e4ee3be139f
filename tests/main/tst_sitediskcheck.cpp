// Noticing that another instance rewrote a site file since this one loaded or wrote it.
#include "AnsiTextFile.h"
#include "FileAttributes.h"
#include "SiteDiskCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// The lines that count as read or written at load time. Each data row either writes exactly these
// back, which must not count as a change, or writes something that differs from them.
const QStringList loaded = {"Titel", "eins", "zwei"};

using Change = std::function<void(const QString &path)>;

// QVERIFY inside this helper only returns from the helper, so a failed write is recorded but the
// calling row still runs its checks.
void write(const QString &path, const QStringList &lines) { QVERIFY(platform::writeAnsiLines(path, lines)); }

} // namespace

// Registering the function type lets QTest carry a lambda as a data column, so each row can supply
// its own change to the file.
Q_DECLARE_METATYPE(Change)

class TestSiteDiskCheck : public QObject {
    Q_OBJECT
private slots:
    void changes_data();
    void changes();
    void nothingKnownIsNeverChanged();
    void linesHashFollowsOrderAndBreaks_data();
    void linesHashFollowsOrderAndBreaks();
};

// Each row sets whether the file exists when it is loaded, what happens to it afterwards, and
// whether changedSince must report that. Attribute changes and a rewrite with equal lines do not
// count as changes. A removed file also counts as unchanged, while a file that appears where none
// existed does count.
void TestSiteDiskCheck::changes_data()
{
    QTest::addColumn<bool>("existsAtLoad");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("changed");

    QTest::newRow("untouched") << true << Change([](const QString &) {}) << false;
    QTest::newRow("locked and released") << true << Change([](const QString &p) {
        QVERIFY(platform::setReadOnly(p));
        QVERIFY(platform::clearAttributes(p));
    }) << false;
    QTest::newRow("written again with the same lines") << true << Change([](const QString &p) { write(p, loaded); })
                                                      << false;
    QTest::newRow("other lines of the same size")
        << true << Change([](const QString &p) { write(p, {"Titel", "eins", "drei"}); }) << true;
    QTest::newRow("a line more") << true << Change([](const QString &p) { write(p, loaded + QStringList{""}); })
                                 << true;
    QTest::newRow("lines joined") << true << Change([](const QString &p) { write(p, {"Titel", "einszwei"}); }) << true;
    // One byte is overwritten in place, so the inode and size stay the same and only the content
    // hash can reveal the edit.
    QTest::newRow("bytes changed in place") << true << Change([](const QString &p) {
        const platform::FileStamp before = platform::fileStamp(p);
        QFile file(p);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(7));
        QVERIFY(file.write("E") == 1);
        file.close();
        // Same file and size: only the content tells.
        QCOMPARE(platform::fileStamp(p).inode, before.inode);
        QCOMPARE(platform::fileStamp(p).size, before.size);
    }) << true;
    QTest::newRow("gone") << true << Change([](const QString &p) { QVERIFY(QFile::remove(p)); }) << false;
    QTest::newRow("created where none was") << false << Change([](const QString &p) { write(p, loaded); }) << true;
    QTest::newRow("still none") << false << Change([](const QString &) {}) << false;
}

void TestSiteDiskCheck::changes()
{
    QFETCH(bool, existsAtLoad);
    QFETCH(Change, change);
    QFETCH(bool, changed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("01 Site.QIV"));
    if (existsAtLoad)
        write(path, loaded);
    // When no file exists at load, the knowledge is built from an empty list of lines.
    sitedisk::Known known = sitedisk::knownAs(path, existsAtLoad ? loaded : QStringList());
    // The same knowledge with the hash worked out on the side: its stamp is the one before the
    // change, however late the hash is done.
    std::future<sitedisk::Known> later = sitedisk::knownAsLater(path, existsAtLoad ? loaded : QStringList());
    change(path);
    // Waiting on the future only after the change proves that the stamp was taken when
    // knownAsLater was called, not when the hash finished.
    sitedisk::Known fromLater = later.get();
    QCOMPARE(fromLater.hash, known.hash);
    QCOMPARE(sitedisk::changedSince(path, fromLater), changed);
    QCOMPARE(sitedisk::changedSince(path, known), changed);
    // Asking again gives the same answer: an unchanged file has taken its new stamp.
    QCOMPARE(sitedisk::changedSince(path, known), changed);
    // changedSince must have updated the stamp stored in known. Otherwise a rewrite with equal
    // lines would be checked against the old stamp every time.
    if (!changed && existsAtLoad && QFile::exists(path))
        QCOMPARE(known.stamp, platform::fileStamp(path));
}

// A default Known carries nothing to compare against, so even an existing file is not reported as
// changed.
void TestSiteDiskCheck::nothingKnownIsNeverChanged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("01 Site.QIV"));
    write(path, loaded);
    sitedisk::Known unknown;
    QVERIFY(!sitedisk::changedSince(path, unknown));
}

// Each row pairs two line lists whose joined text is equal or close, so the hash must depend on
// line order, line breaks, empty lines and letter case.
void TestSiteDiskCheck::linesHashFollowsOrderAndBreaks_data()
{
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("b");
    QTest::newRow("order") << QStringList{"a", "b"} << QStringList{"b", "a"};
    QTest::newRow("split") << QStringList{"ab"} << QStringList{"a", "b"};
    QTest::newRow("empty line added") << QStringList{"a"} << QStringList{"a", ""};
    QTest::newRow("empty line moved") << QStringList{"", "a"} << QStringList{"a", ""};
    QTest::newRow("letter case") << QStringList{"a"} << QStringList{"A"};
}

void TestSiteDiskCheck::linesHashFollowsOrderAndBreaks()
{
    QFETCH(QStringList, a);
    QFETCH(QStringList, b);
    QVERIFY(sitedisk::linesHash(a) != sitedisk::linesHash(b));
    // A separate copy of the same lines must hash the same, so the hash depends only on content.
    QCOMPARE(sitedisk::linesHash(a), sitedisk::linesHash(QStringList(a)));
}

QTEST_MAIN(TestSiteDiskCheck)
#include "tst_sitediskcheck.moc"
