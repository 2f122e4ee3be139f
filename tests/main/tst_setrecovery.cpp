// QIV and the backup set: a backup or a recovery killed at any of its 21 renames is settled by
// the next start of QIV, which tells the user in a box and the log; a site saved while another
// instance recovers the data waits for the whole set and never lands between its files.
#include "BackupSet.h"
#include "CopyRenameFault.h"
#include "FileSet.h"
#include "FileErrorText.h"
#include "FolderLock.h"
#include "FormFixture.h"
#include "UxColorButton.h"

#include <QTemporaryDir>

namespace {

constexpr int SetSize = 21;

// The program folder with its own set, a backup folder with another, Config.QIV naming it.
struct TwoSets {
    FormFixture f;
    QTemporaryDir saved;
    QString backup = saved.path();

    TwoSets()
    {
        // The backup first: each write of the fixture's Config.QIV goes to the program folder.
        write(backup, "Sicherung");
        write(f.folder.path(), "Programm");
    }
    void write(const QString &folder, const QString &which)
    {
        f.writeConfig(QStringLiteral("1"), {QStringLiteral("eins ") + which});
        QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
        config[configfile::BackupDirLine] = backup;
        QVERIFY(platform::writeAnsiLines(folder + QStringLiteral("/Config.QIV"), config));
        for (int n = 1; n <= 20; ++n) {
            QVERIFY(platform::writeAnsiLines(
                folder + QLatin1Char('/') + backupset::siteFileName(n),
                sitefile::compose({QStringList(28), QStringList(6, sitefile::unnamedPage()), {}, false, true,
                                   {{QStringLiteral("%1 %2").arg(which).arg(n)}}})));
        }
    }
    // Which set each site file holds, and that nothing else lies in the folder.
    void checkSites(const QString &folder, const QString &which)
    {
        for (int n = 1; n <= 20; ++n) {
            const QStringList lines = platform::readAnsiLines(folder + QLatin1Char('/') + backupset::siteFileName(n)).lines;
            QCOMPARE(sitefile::cutSite(lines).fields.value(0), QStringList{QStringLiteral("%1 %2").arg(which).arg(n)});
        }
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(names.size(), SetSize);
    }
    QString configSiteName(const QString &folder)
    {
        return platform::readAnsiLines(folder + QStringLiteral("/Config.QIV")).lines.value(configfile::FirstSiteNameLine);
    }
};

} // namespace

class TestSetRecovery : public QObject {
    Q_OBJECT
private slots:
    void killedRunSettledAtStart_data();
    void killedRunSettledAtStart();
    void saveDuringARecoveryWaitsForTheWholeSet();
};

void TestSetRecovery::killedRunSettledAtStart_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<int>("position");
    for (const bool recover : {false, true}) {
        for (int k = 1; k <= SetSize; ++k)
            QTest::addRow("%s killed at rename %d of 21", recover ? "recovery" : "backup", k) << recover << k;
    }
}

void TestSetRecovery::killedRunSettledAtStart()
{
    QFETCH(bool, recover);
    QFETCH(int, position);
    TwoSets s;
    const QString program = s.f.folder.path();
    {
        CopyRenameFault kill(position, {0, true});
        QVERIFY(backupset::run(recover ? backupset::Direction::Recover : backupset::Direction::Backup,
                               program + QLatin1Char('/'), s.backup)
                    .outcome
                == backupset::Outcome::Killed);
    }
    const QString cutOff = recover ? program : s.backup;
    QVERIFY(platform::setPendingIn(cutOff));

    TForm1 *form = s.f.start();
    QVERIFY(form);
    // Finished, and said in a box and in the log.
    const QString told = QStringLiteral("Eine unterbrochene ")
        + (recover ? QStringLiteral("Datenwiederherstellung") : QStringLiteral("Datensicherung"))
        + QStringLiteral(" wurde in ") + cutOff + QStringLiteral(" gefunden und zu Ende geführt: alle 21 Dateien");
    QCOMPARE(s.f.boxes.texts().filter(told).size(), 1);
    QCOMPARE(form->logLines().filter(told).size(), 1);
    // Both folders hold whole sets: the recovered one, or the old one and its whole backup.
    const QString programHolds = recover ? QStringLiteral("Sicherung") : QStringLiteral("Programm");
    s.checkSites(program, programHolds);
    s.checkSites(s.backup, recover ? QStringLiteral("Sicherung") : QStringLiteral("Programm"));
    QCOMPARE(s.configSiteName(program), QStringLiteral("eins ") + programHolds);
    QCOMPARE(form->Site(1)->caption(), QStringLiteral("eins ") + programHolds);
    QCOMPARE(form->Rich(1)->lines(), QStringList{programHolds + QStringLiteral(" 1")});
}

void TestSetRecovery::saveDuringARecoveryWaitsForTheWholeSet()
{
    TwoSets s;
    const QString program = s.f.folder.path();
    TForm1 *form = s.f.start();
    QVERIFY(form);
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("getippt "));
    platform::setFolderLockWaitForTest(0);
    bool saved = true;
    {
        // Another instance recovers the data; this one saves site 1 half-way through.
        CopyRenameFault meanwhile(5, {}, [&] { saved = form->Save(form); });
        QVERIFY(backupset::run(backupset::Direction::Recover, program + QLatin1Char('/'), s.backup).outcome
                == backupset::Outcome::Completed);
    }
    platform::setFolderLockWaitForTest(-1);
    QVERIFY(!saved);
    const QStringList refused = s.f.boxes.texts().filter(QStringLiteral("wurde n i c h t gespeichert"));
    QCOMPARE(refused.size(), 1);
    QVERIFY(refused[0].endsWith(QStringLiteral("\n\n") + platform::folderBusyText()));
    QVERIFY(!form->logLines().filter(QStringLiteral("(Save refused: a backup or recovery holds")).isEmpty());
    s.checkSites(program, QStringLiteral("Sicherung"));
    // The next save finds the recovered file and asks before writing over it.
    s.f.boxes.clear();
    s.f.boxes.queueAnswer(platform::BoxAnswer::No);
    QVERIFY(!form->Save(form));
    QCOMPARE(s.f.boxes.texts().filter(QStringLiteral("von einem anderen QIV Task gespeichert")).size(), 1);
    s.checkSites(program, QStringLiteral("Sicherung"));
    QCOMPARE(form->Rich(1)->lines().join(QString()).left(8), QStringLiteral("getippt "));
}

QTEST_MAIN(TestSetRecovery)
#include "tst_setrecovery.moc"
