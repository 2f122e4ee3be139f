// The built launcher run as a process on archives made here: what it unpacks and runs, what
// it refuses, and the packing tool.

#include "LauncherFixture.h"

#include <sys/stat.h>
#include <unistd.h>

class TestSfxstub : public QObject, LauncherFixture {
    Q_OBJECT

private slots:
    // Runs once before the first test function; init() below runs again before each function and
    // data row.
    void initTestCase() { setUpLaunches(); }

    void init() { newCase(); }

    void unpacksRunsInstallerAndCleansUp_data()
    {
        QTest::addColumn<Members>("members");
        QTest::addColumn<Files>("installerSees");

        const QByteArray config = "[Setup]\r\nProduct=QIV\r\n";
        // 200'000 bytes of every byte value, so the copy takes several chunks and any byte value
        // that the copy changed would show in the comparison.
        const QByteArray cabinet = allByteValues(200'000); // more than one copy chunk
        // setup.ini comes before setup.exe, so the installer need not be the first member.
        QTest::newRow("several members up to the trailer")
            << Members{{"setup.ini", config}, {"setup.exe", installer()}, {"data.cab", cabinet},
                       {"other.sh", OtherScript}, {"logo.bmp", "BM\0\0"}}
            << Files{{"setup.ini", config}, {"setup.exe", installer()}, {"data.cab", cabinet},
                     {"other.sh", OtherScript}, {"logo.bmp", "BM\0\0"}};
        QTest::newRow("member of size 0")
            << Members{{"setup.exe", installer()}, {"empty.txt", ""}, {"after.txt", "after"}}
            << Files{{"setup.exe", installer()}, {"empty.txt", ""}, {"after.txt", "after"}};
        // The later member of the same name replaces the earlier one, so the installer sees only
        // "second".
        QTest::newRow("one name twice")
            << Members{{"twice.txt", "first version"}, {"setup.exe", installer()}, {"twice.txt", "second"}}
            << Files{{"setup.exe", installer()}, {"twice.txt", "second"}};
        // The installer sees the name as the expected entry spells it in UTF-8, not as the raw
        // bytes stored in the header.
        QTest::newRow("name in the ANSI code page")
            << Members{{"setup.exe", installer()}, {"Gr\xF6\xDF" "e \x80.txt", "x"}}
            << Files{{"setup.exe", installer()}, {QStringLiteral("Größe €.txt"), "x"}};
        // These two rows pass the same quiet-success and cleanup checks, so an installer that
        // exits with 3 or dies of a signal still leaves the folder removed.
        QTest::newRow("installer ends with an error")
            << Members{{"setup.exe", installer("exit 3")}, {"data.txt", "d"}}
            << Files{{"setup.exe", installer("exit 3")}, {"data.txt", "d"}};
        QTest::newRow("installer crashes")
            << Members{{"setup.exe", installer("kill -SEGV $$")}, {"data.txt", "d"}}
            << Files{{"setup.exe", installer("kill -SEGV $$")}, {"data.txt", "d"}};
    }
    void unpacksRunsInstallerAndCleansUp()
    {
        QFETCH(Members, members);
        QFETCH(Files, installerSees);
        ArchiveBuilder archive(launcherBytes());
        for (const auto &[name, data] : members)
            archive.member(name, data);
        verifyQuietSuccess(runArchive(archive.withTrailer()));

        QVERIFY(installerRan());
        const QString canonicalWindows = QFileInfo(m_windows).canonicalFilePath();
        // The installer records its working directory; it must be the unpack folder, compared
        // through the canonical path of the Windows folder.
        QCOMPARE(readAll(m_record + QStringLiteral("/cwd")).trimmed(),
                 (canonicalWindows + QStringLiteral("/Sfx")).toUtf8());
        QCOMPARE(seenByInstaller(), installerSees);
        // other.sh is a runnable script too, so its record staying absent shows that only
        // setup.exe is started.
        QVERIFY2(!QFile::exists(m_record + QStringLiteral("/other-ran")), "only setup.exe is started");
        QVERIFY2(!QFileInfo::exists(unpackFolder()), "members deleted and folder removed");
        QCOMPARE(tree(m_windows), Files());
    }

    // Only what the system can start runs; an installer that cannot start is reported, and
    // what was unpacked stays.
    void installerOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("setup");
        QTest::addColumn<bool>("starts");
        QFile compiled(QStringLiteral("/bin/true"));
        QVERIFY(compiled.open(QIODevice::ReadOnly));
        // A real executable copied from /bin/true should start. The last two rows hold bytes the
        // system cannot start, so the launcher must report them.
        QTest::newRow("compiled program") << compiled.readAll() << true;
        QTest::newRow("script") << OtherScript << true;
        QTest::newRow("Windows program") << QByteArray("MZ\x90\0\x03\0\0\0\x04\0\0\0", 12) << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }
    void installerOfEveryKind()
    {
        QFETCH(QByteArray, setup);
        QFETCH(bool, starts);
        const Run result = runArchive(
            ArchiveBuilder(launcherBytes()).member("setup.exe", setup).member("data.txt", "d").withTrailer());
        if (starts) {
            verifyQuietSuccess(result);
            QCOMPARE(tree(m_windows), Files());
            return;
        }
        // The refusal names the full path and a reason after the colon. Unlike a refused archive,
        // the members stay on disk with the folder.
        verifyRefusal(result, "cannot start " + QFile::encodeName(unpackFolder()) + "/setup.exe: ");
        QCOMPARE(tree(m_windows), (Files{{"Sfx", "folder"}, {"Sfx/setup.exe", setup}, {"Sfx/data.txt", "d"}}));
    }

    // The unpack folder already exists with a file and a subfolder that no member names. The
    // installer sees them next to the members, and afterwards only the members are gone, while the
    // folder and the foreign entries remain.
    void existingFolderKeepsForeignFiles()
    {
        QVERIFY(QDir().mkpath(unpackFolder() + QStringLiteral("/leftover")));
        QVERIFY(writeFile(unpackFolder() + QStringLiteral("/foreign.txt"), "mine"));
        verifyQuietSuccess(runArchive(
            ArchiveBuilder(launcherBytes()).member("setup.exe", installer()).member("data.txt", "d").withTrailer()));

        QVERIFY(installerRan());
        QCOMPARE(seenByInstaller(), (Files{{"setup.exe", installer()}, {"data.txt", "d"},
                                           {"foreign.txt", "mine"}, {"leftover", "folder"}}));
        QCOMPARE(tree(m_windows), (Files{{"Sfx", "folder"}, {"Sfx/foreign.txt", "mine"}, {"Sfx/leftover", "folder"}}));
    }

    // Three members share names with a symbolic link, a hard link and a dangling link that point
    // out of the folder. Only the new contents may appear, and the outside targets must keep their
    // text.
    void replacingNeverWritesThroughALink()
    {
        // Files of the members' names that are links to files outside the folder.
        const QString outside = m_folder + QStringLiteral("/outside.txt");
        const QString hardOutside = m_folder + QStringLiteral("/hard-outside.txt");
        QVERIFY(writeFile(outside, "outside"));
        QVERIFY(writeFile(hardOutside, "hard outside"));
        QVERIFY(QDir().mkpath(unpackFolder()));
        QVERIFY(QFile::link(outside, unpackFolder() + QStringLiteral("/soft.txt")));
        QVERIFY(::link(QFile::encodeName(hardOutside).constData(),
                       QFile::encodeName(unpackFolder() + QStringLiteral("/hard.txt")).constData()) == 0);
        QVERIFY(QFile::link(m_folder + QStringLiteral("/dangling.txt"),
                            unpackFolder() + QStringLiteral("/dangling.txt")));

        verifyQuietSuccess(runArchive(ArchiveBuilder(launcherBytes())
                                          .member("setup.exe", installer())
                                          .member("soft.txt", "new soft")
                                          .member("hard.txt", "new hard")
                                          .member("dangling.txt", "new dangling")
                                          .withTrailer()));

        QCOMPARE(seenByInstaller(), (Files{{"setup.exe", installer()}, {"soft.txt", "new soft"},
                                           {"hard.txt", "new hard"}, {"dangling.txt", "new dangling"}}));
        QCOMPARE(readAll(outside), QByteArray("outside"));
        QCOMPARE(readAll(hardOutside), QByteArray("hard outside"));
        // A write through the dangling link would have created its target, so the target's absence
        // shows that the member was written as a new file.
        QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/dangling.txt")));
        QVERIFY(!QFileInfo::exists(unpackFolder()));
    }

    // Only an installer that the archive brought is run: without one the archive is refused
    // before anything is made, and an installer left from an earlier run stays unstarted.
    void archiveWithoutInstaller_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("leftFromBefore"); // the user's own Sfx folder holds an installer
        const QByteArray noInstaller =
            ArchiveBuilder(launcherBytes()).member("data.txt", "d").member("other.sh", OtherScript).withTrailer();
        QTest::newRow("empty archive") << ArchiveBuilder(launcherBytes()).withTrailer() << false;
        QTest::newRow("members but no setup.exe") << noInstaller << false;
        // The name must match "setup.exe" exactly; capitals do not count as an installer.
        QTest::newRow("setup.exe in capitals") << ArchiveBuilder(launcherBytes()).member("SETUP.EXE", installer()).withTrailer()
                                                << false;
        QTest::newRow("no setup.exe, one left from before") << noInstaller << true;
        QTest::newRow("empty archive, setup.exe left from before") << ArchiveBuilder(launcherBytes()).withTrailer() << true;
    }
    void archiveWithoutInstaller()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, leftFromBefore);
        if (leftFromBefore) {
            QVERIFY(QDir().mkpath(unpackFolder()));
            // An owner-only folder with an executable setup.exe in it, so that a launcher that ran
            // whatever setup.exe it found would start this script.
            QVERIFY(QFile::setPermissions(unpackFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QVERIFY(writeFile(unpackFolder() + QStringLiteral("/setup.exe"), OtherScript));
            QVERIFY(QFile::setPermissions(unpackFolder() + QStringLiteral("/setup.exe"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QString program = writeProgram(file);
        const Files before = tree(m_folder);
        verifyRefusal(run(program), "holds no setup.exe");
        QVERIFY(!installerRan());
        QVERIFY(!QFile::exists(m_record + QStringLiteral("/other-ran")));
        // The whole test folder is unchanged, so nothing, not even the unpack folder, was made or
        // removed.
        QCOMPARE(tree(m_folder), before);
    }

    void refusesHostileArchive_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("escapeTarget"); // where an escaping write would land

        // A good installer comes first, so a launcher that unpacks as it reads would run it.
        const auto archive = [] { return ArchiveBuilder(launcherBytes()).member("setup.exe", installer()); };
        // Every row points at the same target; an escaping write would create it, and the check
        // after the run must find it absent.
        const QString outside = m_root.filePath(QStringLiteral("escaped"));
        const auto hostileName = [&](const char *row, const QByteArray &name) {
            QTest::newRow(row) << archive().member(name, "evil").withTrailer() << outside;
        };
        hostileName("parent folder", "..");
        hostileName("this folder", ".");
        hostileName("up through slash", "../escaped");
        hostileName("up through backslash", "..\\escaped");
        hostileName("subfolder", "sub/escaped");
        hostileName("absolute path", outside.toUtf8());
        hostileName("drive letter", "C:escaped");
        hostileName("empty name", "");
        QTest::newRow("negative size") << archive().header("escaped", -300).raw("evil").withTrailer() << outside;
        QTest::newRow("member runs past the trailer")
            << archive().header("escaped", 5).raw("evil").withTrailer() << outside;
        QTest::newRow("header runs past the trailer")
            << archive().raw(QByteArray(100, '\x07')).withTrailer() << outside;
        QTest::newRow("offset beyond the file") << archive().withTrailer(999'999'999) << outside;
        QTest::newRow("negative offset") << archive().withRawTrailer("\x09" "-00000100") << outside;

        // A damaged trailer: the file is no archive that can be trusted.
        const QByteArray whole = archive().member("data.cab", allByteValues(5000)).withTrailer();
        // Removing three bytes breaks the trailer. Removing 2000 drops the trailer and the end of
        // the 5000-byte data.cab, so the last bytes of that member's data are read as a trailer.
        QTest::newRow("cut short by a few bytes") << whole.chopped(3) << outside;
        QTest::newRow("cut short inside a member") << whole.chopped(2000) << outside;
        QTest::newRow("trailer letters") << archive().withRawTrailer("\x09" "00000abcd") << outside;
        QTest::newRow("trailer blanks") << archive().withRawTrailer("\x09" "         ") << outside;
        QTest::newRow("trailer empty") << archive().withRawTrailer(QByteArray(1, '\0') + "000000000") << outside;
        QTest::newRow("trailer too long") << archive().withRawTrailer("\x0A" "000000000") << outside;

        // 255 characters above 0x7F fit the header but take 510 bytes as a file name.
        QTest::newRow("name too long on disk")
            << archive().member(QByteArray(255, '\xE9'), "long").withTrailer() << outside;
        // In the code page each 0x80 byte is the euro sign, three bytes in UTF-8, so 100 of them
        // take 300 bytes as a file name.
        QTest::newRow("euro signs too long on disk")
            << archive().member(QByteArray(100, '\x80'), "long").withTrailer() << outside;
    }
    void refusesHostileArchive()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, escapeTarget);
        const QString program = writeProgram(file);
        const Files before = tree(m_folder);

        verifyRefusal(run(program), "refused the archive");
        QVERIFY(!installerRan());
        QVERIFY(!QFileInfo::exists(escapeTarget));
        // Not even the unpack folder is made.
        QCOMPARE(tree(m_folder), before);
    }

    // The Windows folder given to this run does not exist, and the launcher must not create it or
    // its parents. It exits with 1 and names the Sfx path it could not make.
    void unpackFolderCannotBeCreated()
    {
        const QString missing = m_folder + QStringLiteral("/missing");
        const Run result =
            run(writeProgram(ArchiveBuilder(launcherBytes()).member("setup.exe", installer()).withTrailer()), Launch{missing, QString(), -1});
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("missing/Sfx"), result.errors.constData());
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(!installerRan());
    }

    void memberCannotBeCreated()
    {
        // A folder in the way of the second member: the first stays, nothing runs.
        QVERIFY(QDir().mkpath(unpackFolder() + QStringLiteral("/data.txt/inside")));
        const Run result = runArchive(ArchiveBuilder(launcherBytes())
                                          .member("first.txt", "1")
                                          .member("data.txt", "d")
                                          .member("setup.exe", installer())
                                          .withTrailer());
        QVERIFY(result.finished);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains("data.txt"), result.errors.constData());
        QVERIFY(!installerRan());
        QCOMPARE(tree(m_windows), (Files{{"Sfx", "folder"}, {"Sfx/first.txt", "1"}, {"Sfx/data.txt", "folder"},
                                         {"Sfx/data.txt/inside", "folder"}}));
    }

    void packingToolWritesTheFormat()
    {
        const QString in = m_folder + QStringLiteral("/in");
        QVERIFY(QDir().mkpath(in));
        QVERIFY(writeFile(in + QStringLiteral("/setup.exe"), installer()));
        QVERIFY(writeFile(in + QStringLiteral("/empty.dat"), ""));
        QVERIFY(writeFile(in + QStringLiteral("/Größe.txt"), "g"));
        const QString packed = m_folder + QStringLiteral("/Packed");
        // The packing tool takes the launcher, the output path and then the members in order. Its
        // output must equal byte for byte what ArchiveBuilder makes, with the UTF-8 file name
        // stored in the code page.
        QCOMPARE(QProcess::execute(QStringLiteral(SFXPACK_PATH),
                                   {QStringLiteral(SFXSTUB_PATH), packed, in + QStringLiteral("/setup.exe"),
                                    in + QStringLiteral("/empty.dat"), in + QStringLiteral("/Größe.txt")}),
                 0);
        QCOMPARE(readAll(packed), ArchiveBuilder(launcherBytes())
                                      .member("setup.exe", installer())
                                      .member("empty.dat", "")
                                      .member("Gr\xF6\xDF" "e.txt", "g")
                                      .withTrailer());

        // The packed file is then run as a launcher, so the packing tool's format is checked
        // against the launcher itself as well as the builder.
        verifyQuietSuccess(run(packed));
        QCOMPARE(seenByInstaller(),
                 (Files{{"setup.exe", installer()}, {"empty.dat", ""}, {QStringLiteral("Größe.txt"), "g"}}));
        QVERIFY(!QFileInfo::exists(unpackFolder()));
    }

    // A name with characters the code page cannot hold must make the tool exit with an error and
    // leave no output file; the wait allows up to 60 seconds.
    void packingToolRefusesNamesOutsideTheCodePage()
    {
        const QString member = m_folder + QStringLiteral("/日本.txt");
        QVERIFY(writeFile(member, "x"));
        const QString packed = m_folder + QStringLiteral("/Packed");
        QProcess pack;
        pack.start(QStringLiteral(SFXPACK_PATH), {QStringLiteral(SFXSTUB_PATH), packed, member});
        QVERIFY(pack.waitForFinished(60000));
        QVERIFY(pack.exitCode() != 0);
        QVERIFY(!QFileInfo::exists(packed));
    }
};

QTEST_GUILESS_MAIN(TestSfxstub)
#include "test_sfxstub.moc"
