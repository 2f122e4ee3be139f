// The launcher run inside the test, which acts between the launcher's steps as another user
// could (the folders are renamed and others put in their place) and makes its writes fail.

#include "Launcher.h"
#include "LauncherFixture.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

enum class Swapped { UnpackFolder, WindowsFolder };

const QByteArray PlantedInstaller = "#!/bin/sh\ntouch \"$SFX_TEST_RECORD/planted-ran\"\n";

} // namespace

Q_DECLARE_METATYPE(sfx::LauncherStep)
Q_DECLARE_METATYPE(Swapped)

class TestLauncherSteps : public QObject, LauncherFixture {
    Q_OBJECT

    QByteArray goodArchive() const
    {
        return ArchiveBuilder(launcherBytes()).member("setup.exe", installer()).member("data.txt", "d").withTrailer();
    }

    // Runs the launcher in this process, as the program block does.
    sfx::ProgramEnd launch(const QByteArray &archive)
    {
        const QString program = writeProgram(archive);
        qputenv("WINDIR", QFile::encodeName(m_windows));
        qputenv("SFX_TEST_RECORD", QFile::encodeName(m_record));
        sfx::LauncherState state;
        try {
            return {sfx::runLauncher(state, program), QString()};
        } catch (const sfx::ProgramEnd &end) {
            return end;
        }
    }

    // Another user's folder at the unpack folder's name, with an installer and data of theirs.
    void plantUnpackFolder()
    {
        QVERIFY(QDir().mkpath(unpackFolder()));
        QVERIFY(writeFile(unpackFolder() + QStringLiteral("/setup.exe"), PlantedInstaller));
        QVERIFY(writeFile(unpackFolder() + QStringLiteral("/data.txt"), "planted data"));
        QCOMPARE(::chmod(QFile::encodeName(unpackFolder() + QStringLiteral("/setup.exe")).constData(), 0755), 0);
    }

private slots:
    void initTestCase() { setUpLaunches(); }

    void init() { newCase(); }
    void cleanup()
    {
        sfx::setStepHookForTest(nullptr);
        sfx::setWriteForTest(nullptr);
    }

    // The launcher holds its folders from their check on: renaming them and putting others in
    // their place changes nothing that it writes, runs or removes.
    void swappedFolderChangesNothing_data()
    {
        QTest::addColumn<sfx::LauncherStep>("step");
        QTest::addColumn<Swapped>("swapped");
        QTest::newRow("unpack folder, between check and unpack")
            << sfx::LauncherStep::FolderChecked << Swapped::UnpackFolder;
        QTest::newRow("unpack folder, between unpack and run")
            << sfx::LauncherStep::MembersWritten << Swapped::UnpackFolder;
        QTest::newRow("Windows folder, between check and unpack")
            << sfx::LauncherStep::FolderChecked << Swapped::WindowsFolder;
        QTest::newRow("Windows folder, between unpack and run")
            << sfx::LauncherStep::MembersWritten << Swapped::WindowsFolder;
    }
    void swappedFolderChangesNothing()
    {
        QFETCH(sfx::LauncherStep, step);
        QFETCH(Swapped, swapped);
        const QString moved = swapped == Swapped::UnpackFolder ? unpackFolder() : m_windows;
        const QString away = moved + QStringLiteral("-away");
        Files planted;
        sfx::setStepHookForTest([&](sfx::LauncherStep reached) {
            if (reached != step)
                return;
            QVERIFY(QFile::rename(moved, away));
            plantUnpackFolder();
            planted = tree(unpackFolder());
        });
        const sfx::ProgramEnd end = launch(goodArchive());
        QCOMPARE(end.message, QString());
        QCOMPARE(end.exitCode, 0);

        QVERIFY(!QFile::exists(m_record + QStringLiteral("/planted-ran")));
        QVERIFY(installerRan());
        const QString heldFolder = swapped == Swapped::UnpackFolder ? away : away + QStringLiteral("/Sfx");
        QCOMPARE(QString::fromUtf8(recorded("cwd")),
                 QFileInfo(m_root.path()).canonicalFilePath() + QDir(m_root.path()).relativeFilePath(heldFolder).prepend(QLatin1Char('/')));
        QCOMPARE(seenByInstaller(), (Files{{"setup.exe", installer()}, {"data.txt", "d"}}));
        // What was put in the folder's place is untouched; the held folder is emptied, and
        // removed where its name still names it.
        QCOMPARE(tree(unpackFolder()), planted);
        if (swapped == Swapped::UnpackFolder)
            QCOMPARE(tree(away), Files());
        else
            QVERIFY(!QFileInfo::exists(away + QStringLiteral("/Sfx")));
    }

    // A write of one member fails, at once or part-way: the message names the file and the
    // reason, the half-written file is gone, and nothing runs.
    void failedWriteNamesItsReason_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("room"); // bytes of the member written before the failure
        QTest::newRow("full disk") << ENOSPC << qint64(0);
        QTest::newRow("full disk part-way") << ENOSPC << qint64(70'000);
        QTest::newRow("quota") << EDQUOT << qint64(1);
        QTest::newRow("I/O error") << EIO << qint64(65'536);
    }
    void failedWriteNamesItsReason()
    {
        QFETCH(int, error);
        QFETCH(qint64, room);
        qint64 taken = 0;
        sfx::setWriteForTest([&](int fd, const char *data, size_t size) -> ssize_t {
            const QString file = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd));
            if (!file.endsWith(QLatin1String("/data.cab")))
                return ::write(fd, data, size);
            if (taken >= room) {
                errno = error;
                return -1;
            }
            const ssize_t written = ::write(fd, data, size_t(qMin(qint64(size), room - taken)));
            taken += qMax<ssize_t>(written, 0);
            return written;
        });
        const sfx::ProgramEnd end = launch(ArchiveBuilder(launcherBytes())
                                               .member("first.txt", "1")
                                               .member("setup.exe", installer())
                                               .member("data.cab", allByteValues(200'000))
                                               .member("after.txt", "a")
                                               .withTrailer());
        QCOMPARE(end.exitCode, 1);
        QCOMPARE(end.message, QStringLiteral("cannot write %1/data.cab: %2")
                                  .arg(unpackFolder(), QString::fromLocal8Bit(std::strerror(error))));
        QCOMPARE(taken, room);
        QVERIFY(!installerRan());
        // The members before it stay, as does the folder.
        QCOMPARE(tree(m_windows),
                 (Files{{"Sfx", "folder"}, {"Sfx/first.txt", "1"}, {"Sfx/setup.exe", installer()}}));
    }
};

QTEST_GUILESS_MAIN(TestLauncherSteps)
#include "test_launcher_steps.moc"
