// The read-only attribute belongs to regular files only: a folder or a FIFO in a file's place
// keeps its permissions whatever the lock tries.
#include "FileAttributes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Returns the entry's st_mode, or 0 when stat fails, so a missing path compares 0 with 0 before
// and after.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

} // namespace

class TestFileAttributes : public QObject {
    Q_OBJECT
private slots:
    void onlyRegularFilesCarryTheAttribute_data();
    void onlyRegularFilesCarryTheAttribute();
};

void TestFileAttributes::onlyRegularFilesCarryTheAttribute_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("lockable");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("fifo") << "fifo" << false;
    QTest::newRow("missing") << "none" << false;
}

void TestFileAttributes::onlyRegularFilesCarryTheAttribute()
{
    QFETCH(QString, kind);
    QFETCH(bool, lockable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("01 Site.QIV"));
    // The "missing" kind creates nothing, which leaves the path absent.
    if (kind == QLatin1String("file")) {
        QFile file(path);
        // An empty regular file is created and closed when the branch's scope ends.
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("01 Site.QIV")));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    }
    const mode_t before = modeOf(path);

    QCOMPARE(platform::setReadOnly(path), lockable);
    QCOMPARE(platform::isReadOnly(path), lockable);
    // When the lock is refused, the permission bits must be exactly as before, not partly changed.
    if (!lockable)
        QCOMPARE(modeOf(path), before);
    QCOMPARE(platform::clearAttributes(path), lockable);
    // For every kind, the attribute reads as cleared afterwards, and the mode ends where it began.
    QVERIFY(!platform::isReadOnly(path));
    QCOMPARE(modeOf(path), before);
    if (kind == QLatin1String("folder"))
        QVERIFY(QFile(path + QStringLiteral("/inside")).open(QIODevice::WriteOnly));
}

QTEST_MAIN(TestFileAttributes)
#include "tst_fileattributes.moc"
