// The launcher's unpack folder: a fresh private folder without a Windows folder, and an Sfx
// folder that another user could have prepared refused before anything is written or run.

#include "LauncherFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Prepared { LinkToOwnFolder, DanglingLink, File, GroupWritable, OthersWritable, OtherUsersFolder };

// Used as both user and group id by changeOwner, and as runAs for the rows where a user other than
// root launches.
constexpr int Nobody = 65534;

// If this script ever ran, it would leave planted-ran in the record folder, so the tests check for
// that file to prove it never ran.
const QByteArray PlantedInstaller = "#!/bin/sh\ntouch \"$SFX_TEST_RECORD/planted-ran\"\n";

// True only when chmod succeeds. Most callers wrap it in QVERIFY, but plantedFolder ignores the
// result.
bool changeMode(const QString &path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
bool changeOwner(const QString &path, int user)
{
    // lchown changes the owner of a symbolic link itself, not of its target, so a link used as Sfx
    // gets an owner of its own. The same number serves as the group.
    return ::lchown(QFile::encodeName(path).constData(), uid_t(user), gid_t(user)) == 0;
}

} // namespace

// QTest::addColumn<Prepared> and QFETCH need the enum registered as a metatype.
Q_DECLARE_METATYPE(Prepared)

class TestSfxstubFolder : public QObject, LauncherFixture {
    Q_OBJECT

    QByteArray goodArchive() const
    {
        // A complete, valid program: the launcher's bytes, then setup.exe and data.txt, then the
        // trailer. The success cases expect to see exactly these members.
        return ArchiveBuilder(launcherBytes()).member("setup.exe", installer()).member("data.txt", "d").withTrailer();
    }

    // A folder with an installer of someone else's in it.
    QString plantedFolder(const QString &path, mode_t mode)
    {
        // Returns an empty string when the folder or its setup.exe cannot be made, and callers
        // test for this with isEmpty.
        if (!QDir().mkpath(path) || !writeFile(path + QStringLiteral("/setup.exe"), PlantedInstaller))
            return QString();
        // Readable and executable by others as well, so that a launcher running as another user
        // could run it if it used this folder.
        QFile::setPermissions(path + QStringLiteral("/setup.exe"), QFile::ReadOwner | QFile::ExeOwner
                                                                   | QFile::ReadOther | QFile::ExeOther);
        // The mode is set after setup.exe is written, so a mode such as 0770 cannot stop the
        // write.
        changeMode(path, mode);
        return path;
    }

private slots:
    void initTestCase()
    {
        // The root folder is opened to 0755 only after the fixture has set up launches, so that a
        // launcher run as Nobody can reach the launcher's file.
        setUpLaunches();
        // Another user run by the test must reach the launcher's file.
        QVERIFY(changeMode(m_root.path(), 0755));
    }

    void init()
    {
        newCase();
        // Lets a launcher running as another user enter the case's folder.
        QVERIFY(changeMode(m_folder, 0755));
    }

    void refusesPreparedFolder_data()
    {
        QTest::addColumn<Prepared>("prepared");
        QTest::addColumn<int>("runAs"); // -1: the test's own user
        // A text that must appear in the launcher's error output.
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
        // Rows that launch as another user, or that give the Sfx folder to another user, need
        // root. For example, "another user's folder, run by root" has runAs -1, but its Prepared
        // value alone makes a non-root run skip.
        const bool root = ::geteuid() == 0;
        if ((runAs >= 0 || prepared == Prepared::OtherUsersFolder) && !root)
            QSKIP("needs root to act as another user");
        const int launcherUser = runAs >= 0 ? runAs : int(::geteuid());
        // The folder goes to a user other than the launcher. Run by root, launcherUser is 0 and
        // otherUser is Nobody. Run as Nobody, the folder goes to root (0).
        const int otherUser = launcherUser == Nobody ? 0 : Nobody;

        const QString sfx = unpackFolder();
        const QString elsewhere = m_folder + QStringLiteral("/elsewhere");
        switch (prepared) {
        case Prepared::LinkToOwnFolder:
            // The link's target holds a planted installer, so following the link would run foreign
            // code.
            QVERIFY(!plantedFolder(elsewhere, 0755).isEmpty());
            QVERIFY(QFile::link(elsewhere, sfx));
            if (runAs >= 0)
                QVERIFY(changeOwner(elsewhere, runAs) && changeOwner(sfx, runAs));
            break;
        case Prepared::DanglingLink:
            // elsewhere is never created here, so the link points to nothing.
            QVERIFY(QFile::link(elsewhere, sfx));
            break;
        case Prepared::File:
            QVERIFY(writeFile(sfx, PlantedInstaller));
            break;
        case Prepared::GroupWritable:
            QVERIFY(!plantedFolder(sfx, 0770).isEmpty());
            break;
        case Prepared::OthersWritable:
            // The sticky bit does not help here. The folder itself is writable by all, so it is
            // still refused.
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
        // Snapshot taken after all preparation, so that any later change comes from the launcher.
        const Files before = tree(m_folder);

        // The Windows folder is given, the temporary folder is left empty, and runAs selects the
        // user.
        const Run result = run(program, Launch{m_windows, QString(), runAs});
        verifyRefusal(result, "refused the unpack folder");
        QVERIFY2(result.errors.contains(reason), result.errors.constData());
        QVERIFY(!installerRan());
        QVERIFY(!QFile::exists(m_record + QStringLiteral("/planted-ran")));
        QCOMPARE(tree(m_folder), before);
    }

    // Whoever may write the Windows folder, or the folder it lies in, may rename the unpack
    // folder (or the Windows folder) away and put their own in its place; the sticky bit
    // leaves that to the owners.
    void windowsFolderOthersMayChange_data()
    {
        QTest::addColumn<QString>("folder"); // "windows", or "above" for the folder it lies in
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QByteArray>("reason"); // empty: accepted
        // These exact texts must appear in the error output; a row with an empty reason expects
        // success.
        const QByteArray open = "others than its owner can write it, and it has no sticky bit";
        const QByteArray openAbove = "others than its owner can write the folder it lies in";
        QTest::newRow("writable by the group") << "windows" << 0775 << false << open;
        QTest::newRow("writable by all") << "windows" << 0777 << false << open;
        QTest::newRow("writable by all, sticky") << "windows" << 01777 << false << QByteArray();
        QTest::newRow("folder above writable by all") << "above" << 0777 << false << openAbove;
        QTest::newRow("folder above writable by the group") << "above" << 0775 << false << openAbove;
        QTest::newRow("folder above writable by all, sticky") << "above" << 01777 << false << QByteArray();
        QTest::newRow("another user's") << "windows" << 0755 << true << QByteArray("belongs to another user");
    }
    void windowsFolderOthersMayChange()
    {
        QFETCH(QString, folder);
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(QByteArray, reason);
        if (otherOwner && ::geteuid() != 0)
            QSKIP("needs root to give a folder to another user");
        // "above" changes m_folder, which the comment above the data function names as the folder
        // the Windows folder lies in.
        const QString changed = folder == QLatin1String("windows") ? m_windows : m_folder;
        QVERIFY(changeMode(changed, mode_t(mode)));
        if (otherOwner)
            QVERIFY(changeOwner(changed, Nobody));
        const QString program = writeProgram(goodArchive());
        const Files before = tree(m_folder);

        const Run result = run(program);
        if (reason.isEmpty()) {
            verifyQuietSuccess(result);
            QVERIFY(installerRan());
            // On success the unpack folder is removed after the installer ends.
            QVERIFY(!QFileInfo::exists(unpackFolder()));
            return;
        }
        verifyRefusal(result, "refused the Windows folder");
        QVERIFY2(result.errors.contains(reason), result.errors.constData());
        QVERIFY(!installerRan());
        QCOMPARE(tree(m_folder), before);
    }

    // While one launcher runs its installer, a second one with the same Windows folder is
    // refused and changes nothing; the first then ends as if it had been alone.
    void secondLauncherIsRefusedWhileTheFirstRuns()
    {
        const QString go = m_record + QStringLiteral("/go");
        // A FIFO makes the reader's open block until a writer comes. The first installer therefore
        // waits at its read until the test writes to go.
        QCOMPARE(::mkfifo(QFile::encodeName(go).constData(), 0600), 0);
        const QByteArray waiting =
            installer("touch \"$SFX_TEST_RECORD/waiting\"\nread line < \"$SFX_TEST_RECORD/go\"\nexit 0");
        const QString first = writeProgram(
            ArchiveBuilder(launcherBytes()).member("setup.exe", waiting).member("data.txt", "first").withTrailer());
        const QString second = writeProgram(
            ArchiveBuilder(launcherBytes()).member("setup.exe", OtherScript).member("data.txt", "second").withTrailer(),
            QStringLiteral("Setup2"));
        QProcess firstRun;
        start(firstRun, first, Launch{m_windows, QString(), -1});
        // The waiting file shows the first launcher has unpacked and is running its installer; the
        // wait allows up to 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_record + QStringLiteral("/waiting")), 60000);
        const Files during = tree(m_windows);
        // The first run's members sit in Sfx. This state is the baseline the second launcher must
        // leave as it is.
        QCOMPARE(during, (Files{{"Sfx", "folder"}, {"Sfx/setup.exe", waiting}, {"Sfx/data.txt", "first"}}));

        const Run secondRun = run(second);
        verifyRefusal(secondRun, "another setup launcher is at work");
        // The refusal message names the unpack folder's path.
        QVERIFY2(secondRun.errors.contains(QFile::encodeName(unpackFolder())), secondRun.errors.constData());
        QCOMPARE(tree(m_windows), during);
        QVERIFY(!QFile::exists(m_record + QStringLiteral("/other-ran")));

        QFile release(go);
        // Opening the FIFO for writing and sending a newline ends the installer's read, so it
        // exits with 0.
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.write("\n");
        release.close();
        QVERIFY(firstRun.waitForFinished(60000));
        QCOMPARE(firstRun.exitStatus(), QProcess::NormalExit);
        QCOMPARE(firstRun.exitCode(), 0);
        QCOMPARE(seenByInstaller(), (Files{{"setup.exe", waiting}, {"data.txt", "first"}}));
        QVERIFY(!QFileInfo::exists(unpackFolder()));
    }

    void withoutWindowsFolderUsesAFreshPrivateFolder()
    {
        // Another user's preparations in the temporary folder, under the old fixed name.
        const QString temp = m_folder + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temp));
        // Mode 01777 matches a shared temporary folder, so the launcher has no reason to refuse
        // the folder itself.
        QVERIFY(changeMode(temp, 01777));
        // A planted Sfx under the fixed name, writable by all, which the launcher must neither use
        // nor touch.
        QVERIFY(!plantedFolder(temp + QStringLiteral("/Sfx"), 01777).isEmpty());
        const Files before = tree(temp);

        // No Windows folder is given, and temp is passed as the temporary folder.
        verifyQuietSuccess(run(writeProgram(goodArchive()), Launch{QString(), temp, -1}));
        QVERIFY(installerRan());
        QVERIFY(!QFile::exists(m_record + QStringLiteral("/planted-ran")));
        const QString used = QString::fromUtf8(recorded("cwd"));
        // The used folder no longer exists after the run, so its path cannot be canonicalised. Its
        // parent is compared as text against temp's canonical path.
        QCOMPARE(QFileInfo(used).path(), QFileInfo(temp).canonicalFilePath()); // gone by now: compared as text
        QVERIFY2(QFileInfo(used).fileName() != QStringLiteral("Sfx"), qPrintable(used));
        // The recorded folder value is the mode and then the owner's uid, for example "700 1000"
        // for uid 1000.
        QCOMPARE(recorded("folder"), QByteArray("700 ") + QByteArray::number(::geteuid()));
        QCOMPARE(seenByInstaller(), (Files{{"setup.exe", installer()}, {"data.txt", "d"}}));
        // The private folder is gone again; what others left is untouched.
        QCOMPARE(tree(temp), before);
    }

    void newSfxFolderIsPrivate()
    {
        verifyQuietSuccess(runArchive(goodArchive()));
        // The Sfx folder made under the Windows folder is likewise private to the launching user.
        QCOMPARE(recorded("folder"), QByteArray("700 ") + QByteArray::number(::geteuid()));
        QVERIFY(!QFileInfo::exists(unpackFolder()));
    }
};

// The tests run under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSfxstubFolder)
#include "test_sfxstub_folder.moc"
