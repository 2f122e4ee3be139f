// The launcher's unpack folder: a fresh private folder without a Windows folder, and an Sfx
// folder that another user could have prepared refused before anything is written or run.

#include "LauncherFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Prepared { LinkToOwnFolder, DanglingLink, File, GroupWritable, OthersWritable, OtherUsersFolder };

constexpr int Nobody = 65534;

const QByteArray PlantedInstaller = "#!/bin/sh\ntouch \"$SFX_TEST_RECORD/planted-ran\"\n";

bool changeMode(const QString &path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
bool changeOwner(const QString &path, int user)
{
    return ::lchown(QFile::encodeName(path).constData(), uid_t(user), gid_t(user)) == 0;
}

} // namespace

Q_DECLARE_METATYPE(Prepared)

class TestSfxstubFolder : public QObject, LauncherFixture {
    Q_OBJECT

    QByteArray goodArchive() const
    {
        return ArchiveBuilder(launcherBytes()).member("setup.exe", installer()).member("data.txt", "d").withTrailer();
    }

    // A folder with an installer of someone else's in it.
    QString plantedFolder(const QString &path, mode_t mode)
    {
        if (!QDir().mkpath(path) || !writeFile(path + QStringLiteral("/setup.exe"), PlantedInstaller))
            return QString();
        QFile::setPermissions(path + QStringLiteral("/setup.exe"), QFile::ReadOwner | QFile::ExeOwner
                                                                   | QFile::ReadOther | QFile::ExeOther);
        changeMode(path, mode);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY2(launcherBytes().size() > 1000, SFXSTUB_PATH);
        // Another user run by the test must reach the launcher's file.
        QVERIFY(changeMode(m_root.path(), 0755));
    }

    void init()
    {
        newCase();
        QVERIFY(changeMode(m_folder, 0755));
    }

    void refusesPreparedFolder_data()
    {
        QTest::addColumn<Prepared>("prepared");
        QTest::addColumn<int>("runAs"); // -1: the test's own user
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("link to a folder of the same user") << Prepared::LinkToOwnFolder << -1 << QByteArray("symbolic link");
        QTest::newRow("link to nothing") << Prepared::DanglingLink << -1 << QByteArray("symbolic link");
        QTest::newRow("a file") << Prepared::File << -1 << QByteArray("no folder");
        QTest::newRow("writable by the group") << Prepared::GroupWritable << -1 << QByteArray("others than its owner");
        QTest::newRow("writable by all") << Prepared::OthersWritable << -1 << QByteArray("others than its owner");
        // Root may write into any folder, so only the owner tells it that this one is not its own.
        QTest::newRow("another user's folder, run by root")
            << Prepared::OtherUsersFolder << -1 << QByteArray("another user");
        QTest::newRow("another user's folder, run by a user")
            << Prepared::OtherUsersFolder << Nobody << QByteArray("another user");
        QTest::newRow("link, run by a user") << Prepared::LinkToOwnFolder << Nobody << QByteArray("symbolic link");
    }
    void refusesPreparedFolder()
    {
        QFETCH(Prepared, prepared);
        QFETCH(int, runAs);
        QFETCH(QByteArray, reason);
        const bool root = ::geteuid() == 0;
        if ((runAs >= 0 || prepared == Prepared::OtherUsersFolder) && !root)
            QSKIP("needs root to act as another user");
        const int launcherUser = runAs >= 0 ? runAs : int(::geteuid());
        const int otherUser = launcherUser == Nobody ? 0 : Nobody;

        const QString sfx = unpackFolder();
        const QString elsewhere = m_folder + QStringLiteral("/elsewhere");
        switch (prepared) {
        case Prepared::LinkToOwnFolder:
            QVERIFY(!plantedFolder(elsewhere, 0755).isEmpty());
            QVERIFY(QFile::link(elsewhere, sfx));
            if (runAs >= 0)
                QVERIFY(changeOwner(elsewhere, runAs) && changeOwner(sfx, runAs));
            break;
        case Prepared::DanglingLink:
            QVERIFY(QFile::link(elsewhere, sfx));
            break;
        case Prepared::File:
            QVERIFY(writeFile(sfx, PlantedInstaller));
            break;
        case Prepared::GroupWritable:
            QVERIFY(!plantedFolder(sfx, 0770).isEmpty());
            break;
        case Prepared::OthersWritable:
            QVERIFY(!plantedFolder(sfx, 01777).isEmpty());
            break;
        case Prepared::OtherUsersFolder:
            QVERIFY(!plantedFolder(sfx, 0755).isEmpty());
            QVERIFY(changeOwner(sfx, otherUser));
            break;
        }
        if (runAs >= 0) {
            // The launching user owns the Windows folder and may record there.
            QVERIFY(changeOwner(m_windows, runAs));
            QVERIFY(changeOwner(m_record, runAs));
        }
        const QString program = writeProgram(goodArchive());
        const Files before = tree(m_folder);

        const Run result = run(program, Launch{m_windows, QString(), runAs});
        verifyRefusal(result, "refused the unpack folder");
        QVERIFY2(result.errors.contains(reason), result.errors.constData());
        QVERIFY(!installerRan());
        QVERIFY(!QFile::exists(m_record + QStringLiteral("/planted-ran")));
        QCOMPARE(tree(m_folder), before);
    }

    void withoutWindowsFolderUsesAFreshPrivateFolder()
    {
        // Another user's preparations in the temporary folder, under the old fixed name.
        const QString temp = m_folder + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temp));
        QVERIFY(changeMode(temp, 01777));
        QVERIFY(!plantedFolder(temp + QStringLiteral("/Sfx"), 01777).isEmpty());
        const Files before = tree(temp);

        verifyQuietSuccess(run(writeProgram(goodArchive()), Launch{QString(), temp, -1}));
        QVERIFY(installerRan());
        QVERIFY(!QFile::exists(m_record + QStringLiteral("/planted-ran")));
        const QString used = QString::fromUtf8(recorded("cwd"));
        QCOMPARE(QFileInfo(used).path(), QFileInfo(temp).canonicalFilePath()); // gone by now: compared as text
        QVERIFY2(QFileInfo(used).fileName() != QStringLiteral("Sfx"), qPrintable(used));
        QCOMPARE(recorded("folder"), QByteArray("700 ") + QByteArray::number(::geteuid()));
        QCOMPARE(seenByInstaller(), (Files{{"setup.exe", installer()}, {"data.txt", "d"}}));
        // The private folder is gone again; what others left is untouched.
        QCOMPARE(tree(temp), before);
    }

    void newSfxFolderIsPrivate()
    {
        verifyQuietSuccess(runArchive(goodArchive()));
        QCOMPARE(recorded("folder"), QByteArray("700 ") + QByteArray::number(::geteuid()));
        QVERIFY(!QFileInfo::exists(unpackFolder()));
    }
};

QTEST_GUILESS_MAIN(TestSfxstubFolder)
#include "test_sfxstub_folder.moc"
