/*
 * Tests the plugin slot rules: which targets look like a link, mail address or share, and how
 * TestPlugins fills and refills the slots from the program's Plugins folder, the Windows folder
 * and the given support mail and web page. The filling tests build temporary folders, create empty
 * files with touch, call TestPlugins on a slot array and check names and targets. Whether the
 * system calculator is taken depends on the Windows folder being named, holding Calc.exe and its
 * permission bits.
 */
#include "PluginSlots.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pluginslots;

namespace {

// Creates an empty file; only its existence matters to the slot rules.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestPluginSlots : public QObject {
    Q_OBJECT
private slots:
    void targetLooksValid_data();
    void targetLooksValid();
    void firstFillWithoutPlugins();
    void fillWithPlugins();
    void refillRules();
    void calculatorFallback_data();
    void calculatorFallback();
};

// Accepted targets contain an at sign, a www, an http prefix in any case, an ftp host or a leading
// double slash; backslashes and a plain name are refused.
void TestPluginSlots::targetLooksValid_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("plain name") << "notepad" << false;
    QTest::newRow("mail") << "someone@example.org" << true;
    QTest::newRow("web lower case") << "www.example.org" << true;
    QTest::newRow("http") << "Http://x" << true;
    QTest::newRow("ftp host without slashes") << "ftp.example.org" << true;
    QTest::newRow("double slash") << "//server/share" << true;
    QTest::newRow("backslashes are no slashes") << "\\\\server\\share" << false;
    QTest::newRow("word inside a path") << "/opt/Networker/tool" << false;
    // www anywhere in the text is enough, even inside a path.
    QTest::newRow("www inside a path") << "/opt/wwwtools/run" << true;
    QTest::newRow("umlaut is no letter to fold") << QStringLiteral("ẞ-wẘw") << false;
}

void TestPluginSlots::targetLooksValid()
{
    QFETCH(QString, target);
    QFETCH(bool, valid);
    QCOMPARE(TargetLooksValid(target), valid);
}

// With an empty program folder the first slots still point into Plugins, slots 4 to 7 stay empty,
// and slots 8 and 9 take the mail and web page as given.
void TestPluginSlots::firstFillWithoutPlugins()
{
    QTemporaryDir program;
    QTemporaryDir windows;
    const QString dir = program.path() + QLatin1Char('/');
    configfile::PluginSlots plugins{};
    TestPlugins(plugins, dir, windows.path(), QStringLiteral("help@x.org"), QStringLiteral("www.x.org"));
    QCOMPARE(plugins[0].name, QStringLiteral("Taschenrechner"));
    QCOMPARE(plugins[0].target, dir + QStringLiteral("Plugins/Calculator.exe"));
    QCOMPARE(plugins[1].target, dir + QStringLiteral("Plugins/E-Mail.exe"));
    QCOMPARE(plugins[2].name, QStringLiteral("Kesto-Timer"));
    QCOMPARE(plugins[2].target, dir + QStringLiteral("Plugins/Kesto-Timer.exe"));
    QCOMPARE(plugins[3].flag, QStringLiteral("0"));
    for (int i : {4, 5, 6, 7}) {
        QVERIFY(plugins[i].name.isEmpty());
        QVERIFY(plugins[i].target.isEmpty());
    }
    QCOMPARE(plugins[8].name, QStringLiteral("eMail an QIV Support"));
    QCOMPARE(plugins[8].target, QStringLiteral("help@x.org"));
    QCOMPARE(plugins[9].name, QStringLiteral("QIV - Startseite"));
    QCOMPARE(plugins[9].target, QStringLiteral("www.x.org"));

    // With the system's calculator in the Windows folder, slot 1 points there.
    touch(windows.filePath(QStringLiteral("Calc.exe")));
    // A fresh slot array, so nothing from the first fill carries over.
    configfile::PluginSlots again{};
    TestPlugins(again, dir, windows.path(), QString(), QString());
    QCOMPARE(again[0].target, windows.path() + QStringLiteral("/Calc.exe"));
}

// Plugin files found in Plugins fill slots from 4 on, each with its own name; slot 7 stays empty.
void TestPluginSlots::fillWithPlugins()
{
    QTemporaryDir program;
    const QString dir = program.path() + QLatin1Char('/');
    QVERIFY(QDir(dir).mkdir(QStringLiteral("Plugins")));
    for (const char *name : {"Vistrel.exe", "Loupe.exe", "Backup.exe", "Cleaner.exe", "Calculator.exe"})
        touch(dir + QStringLiteral("Plugins/") + QLatin1String(name));
    configfile::PluginSlots plugins{};
    // A user's name without a target does not hold the slot: it is replaced by the plugin's name.
    plugins[4].name = QStringLiteral("Meine Lupe");
    // No Windows folder exists at this path, so slot 1 falls back to Plugins/Calculator.exe.
    TestPlugins(plugins, dir, QStringLiteral("/nowhere"), QString(), QString());
    QCOMPARE(plugins[0].target, dir + QStringLiteral("Plugins/Calculator.exe"));
    QCOMPARE(plugins[4].target, dir + QStringLiteral("Plugins/Vistrel.exe"));
    QCOMPARE(plugins[4].name, QStringLiteral("Bildschirmlupe"));
    QCOMPARE(plugins[5].name, QStringLiteral("Backup Plugin"));
    QCOMPARE(plugins[6].name, QStringLiteral("Startmenü Cleaner"));
    QVERIFY(plugins[7].target.isEmpty());
}

// Refilling restores an emptied slot 2, leaves an emptied slot 9 empty and keeps a target the user
// set.
void TestPluginSlots::refillRules()
{
    configfile::PluginSlots plugins{};
    TestPlugins(plugins, QStringLiteral("/p/"), QStringLiteral("/w"), QStringLiteral("m@x"), QStringLiteral("www.x"));
    // Slot 2 emptied by the user comes back; slot 9 emptied stays empty.
    plugins[1] = {};
    plugins[8].name.clear();
    plugins[8].target.clear();
    // A slot with a target of the user's keeps it.
    plugins[2].target = QStringLiteral("/my/timer");
    TestPlugins(plugins, QStringLiteral("/p/"), QStringLiteral("/w"), QStringLiteral("m@x"), QStringLiteral("www.x"));
    QCOMPARE(plugins[1].name, QStringLiteral("E-Mail Plugin"));
    QCOMPARE(plugins[1].target, QStringLiteral("/p/Plugins/E-Mail.exe"));
    QVERIFY(plugins[8].name.isEmpty());
    QVERIFY(plugins[8].target.isEmpty());
    QCOMPARE(plugins[2].target, QStringLiteral("/my/timer"));
}

// The system calculator is expected only when the folder is named, holds Calc.exe and is writable
// by its owner alone; 01777 opens it to everyone, 0775 to the group.
void TestPluginSlots::calculatorFallback_data()
{
    QTest::addColumn<bool>("windowsNamed");
    QTest::addColumn<int>("folderMode"); // of the Windows folder
    QTest::addColumn<bool>("systemCalculator");
    QTest::addColumn<bool>("expectSystem");
    QTest::newRow("private folder with the calculator") << true << 0755 << true << true;
    QTest::newRow("private folder without it") << true << 0755 << false << false;
    QTest::newRow("no Windows folder") << false << 0755 << true << false;
    QTest::newRow("folder writable by others") << true << 01777 << true << false;
    QTest::newRow("folder writable by the group") << true << 0775 << true << false;
}

void TestPluginSlots::calculatorFallback()
{
    QFETCH(bool, windowsNamed);
    QFETCH(int, folderMode);
    QFETCH(bool, systemCalculator);
    QFETCH(bool, expectSystem);
    QTemporaryDir program;
    QTemporaryDir windows;
    const QString dir = program.path() + QLatin1Char('/');
    if (systemCalculator)
        touch(windows.filePath(QStringLiteral("Calc.exe")));
    // The mode is set in every row, so rows differ only in the values the table gives.
    QCOMPARE(::chmod(QFile::encodeName(windows.path()).constData(), mode_t(folderMode)), 0);
    // Without a Windows folder nothing may stand in for it, the shared temporary folder least.
    const QString windowsFolder = windowsNamed ? windows.path() : QString();

    configfile::PluginSlots plugins{};
    TestPlugins(plugins, dir, windowsFolder, QString(), QString());
    // Whenever the system calculator is not taken, slot 1 falls back to the program's own
    // Plugins/Calculator.exe.
    QCOMPARE(plugins[0].target, expectSystem ? windows.path() + QStringLiteral("/Calc.exe")
                                             : dir + QStringLiteral("Plugins/Calculator.exe"));
}

QTEST_APPLESS_MAIN(TestPluginSlots)
#include "tst_pluginslots.moc"
