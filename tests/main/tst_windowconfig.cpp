// The window's rules for the lines of Config.QIV.
#include "WindowConfig.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace configfile;
using namespace windowconfig;

namespace {

// Builds a complete file through compose() from values that all pass read()'s rules. Each test can
// then change or damage one line and see the effect of that line alone. Only plugin slot 0 is
// filled.
QStringList validFile()
{
    ConfigValues v;
    v.currentSite = QStringLiteral("3");
    v.pageIndex = 2;
    v.siteNames = {QStringLiteral("ToDo"), QStringLiteral("Notizen")};
    v.zoomIndex = QStringLiteral("5");
    v.backupDir = QStringLiteral("-");
    v.trayMode = QStringLiteral("0");
    v.wordWrapMode = QStringLiteral("1");
    v.lastBackupTime = QStringLiteral("-");
    v.skinDir = QStringLiteral("-");
    v.backupPathCaption = QStringLiteral("-");
    v.fieldFontName = QStringLiteral("Arial");
    v.browserMode = QStringLiteral("1");
    // compose() writes this slot's name, flag and target at indices 35 to 37, as
    // composeWrites65Lines checks.
    v.plugins[0] = {QStringLiteral("Rechner"), QStringLiteral("0"), QStringLiteral("/bin/calc")};
    return compose(v);
}

} // namespace

class TestWindowConfig : public QObject {
    Q_OBJECT
private slots:
    void newFileHas81LinesWithTheDefaults();
    void composeWrites65Lines();
    void readsWhatItWrites();
    void lineRules_data();
    void lineRules();
    void damage_data();
    void damage();
    void pluginNameIsCut();
    void folderRules();
};

void TestWindowConfig::newFileHas81LinesWithTheDefaults()
{
    // newFileLines() gives 81 lines. Index 32 holds "TNR", which matches no font, so read() leaves
    // fontIndex empty. Index 34, the start marker, is empty, which is what makes firstRun true.
    const QStringList lines = newFileLines();
    QCOMPARE(lines.size(), 81);
    QCOMPARE(lines.mid(0, 4), (QStringList{"1", "0", "ToDo", "Notizen"}));
    // These twelve lines run from the zoom index at 22 to the browser mode at 33; 25 is the tray
    // mode and 26 the word wrap.
    QCOMPARE(lines.mid(22, 12), (QStringList{"5", "0", "-", "0", "1", "-", "-", "20", "20", "-", "TNR", "0"}));
    QVERIFY(lines.at(34).isEmpty());
    const ConfigRead r = read(lines, QStringLiteral("/nowhere/"));
    QCOMPARE(r.damagedAt, -1);
    QVERIFY(r.firstRun);
    QVERIFY(!r.fontIndex);
}

void TestWindowConfig::composeWrites65Lines()
{
    // A composed file has 65 lines, 16 fewer than a new one; the damage rows show that read()
    // accepts both lengths as whole.
    const QStringList lines = validFile();
    QCOMPARE(lines.size(), 65);
    QCOMPARE(lines.at(StartMarkerLine), QStringLiteral("Start! V 1.55"));
    QCOMPARE(lines.at(FieldFontNameLine), QStringLiteral("Arial"));
    QCOMPARE(lines.mid(35, 3), (QStringList{"Rechner", "0", "/bin/calc"}));
}

void TestWindowConfig::readsWhatItWrites()
{
    const ConfigRead r = read(validFile(), QStringLiteral("/nowhere/"));
    QCOMPARE(r.damagedAt, -1);
    QCOMPARE(r.currentSite.value_or(QString()), QStringLiteral("3"));
    QCOMPARE(r.pageIndex.value_or(-1), 2);
    QCOMPARE(r.siteNames.size(), 20);
    QCOMPARE(r.siteNames.at(1), QStringLiteral("Notizen"));
    // The font is reported by number, not name: "Arial" reads as "1" and, in lineRules, "Tahoma"
    // as "2".
    QCOMPARE(r.fontIndex.value_or(QString()), QStringLiteral("1"));
    QCOMPARE(r.browserMode.value_or(QString()), QStringLiteral("1"));
    QVERIFY(!r.firstRun);
    QCOMPARE(r.plugins[0].target, QStringLiteral("/bin/calc"));
    // A 65-line file carries indices 35 to 64, that is 30 plugin lines. A 40-line file yields only
    // 5 (35 to 39).
    QCOMPARE(r.pluginLinesRead, 30);
}

void TestWindowConfig::lineRules_data()
{
    // Each row puts one text into one line of an otherwise valid file. "field" picks which result
    // of read() to compare with "expected".
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected"); // "" when the line is refused

    QTest::newRow("site 20") << 0 << "20" << "site" << "20";
    QTest::newRow("site 0 refused") << 0 << "0" << "site" << "";
    QTest::newRow("site 21 refused") << 0 << "21" << "site" << "";
    // Leading zeros and a plus sign are dropped, so "05", "+5" and "020" read as 5, 5 and 20. A
    // minus sign refuses the line even though -5 would be out of range anyway.
    QTest::newRow("site 05 is site 5") << 0 << "05" << "site" << "5";
    QTest::newRow("site +5 is site 5") << 0 << "+5" << "site" << "5";
    QTest::newRow("site 020 is site 20") << 0 << "020" << "site" << "20";
    QTest::newRow("site -05 refused") << 0 << "-05" << "site" << "";
    // The page index accepts 0 to 6; 6 is taken although it names no page, and 7 is refused.
    QTest::newRow("page 6 names no page") << 1 << "6" << "page" << "6";
    QTest::newRow("page 7 refused") << 1 << "7" << "page" << "";
    QTest::newRow("zoom 7 refused") << 22 << "7" << "zoom" << "";
    QTest::newRow("zoom 6") << 22 << "6" << "zoom" << "6";
    QTest::newRow("tray 2 refused") << 25 << "2" << "tray" << "";
    QTest::newRow("wrap 0") << 26 << "0" << "wrap" << "0";
    QTest::newRow("font TNR matches none") << 32 << "TNR" << "font" << "";
    QTest::newRow("font Tahoma") << 32 << "Tahoma" << "font" << "2";
    QTest::newRow("browser 2 refused") << 33 << "2" << "browser" << "";
    QTest::newRow("stay on top 0") << 23 << "0" << "top" << "off";
    QTest::newRow("stay on top 1") << 23 << "1" << "top" << "on";
    // Stay on top has three outcomes: "0" is off, "1" is on, and any other text, the empty one
    // included, asks for a flip.
    QTest::newRow("stay on top empty flips") << 23 << "" << "top" << "flip";
    QTest::newRow("stay on top 2 flips") << 23 << "2" << "top" << "flip";
    QTest::newRow("start marker x") << 34 << "x" << "first" << "no";
    QTest::newRow("start marker empty") << 34 << "" << "first" << "yes";
}

void TestWindowConfig::lineRules()
{
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QStringList lines = validFile();
    lines[line] = text;
    const ConfigRead r = read(lines, QStringLiteral("/nowhere/"));
    // A refused value only leaves its field unset; it must never count as damage to the file.
    QCOMPARE(r.damagedAt, -1);
    QString got;
    if (field == QLatin1String("site"))
        got = r.currentSite.value_or(QString());
    else if (field == QLatin1String("page"))
        got = r.pageIndex ? QString::number(*r.pageIndex) : QString();
    else if (field == QLatin1String("zoom"))
        got = r.zoomIndex.value_or(QString());
    else if (field == QLatin1String("tray"))
        got = r.trayMode.value_or(QString());
    else if (field == QLatin1String("wrap"))
        got = r.wordWrapMode.value_or(QString());
    else if (field == QLatin1String("font"))
        got = r.fontIndex.value_or(QString());
    else if (field == QLatin1String("browser"))
        got = r.browserMode.value_or(QString());
    else if (field == QLatin1String("top"))
        got = r.stayOnTop == StayOnTopRequest::Off ? "off" : r.stayOnTop == StayOnTopRequest::On ? "on" : "flip";
    else if (field == QLatin1String("first"))
        got = r.firstRun ? "yes" : "no";
    QCOMPARE(got, expected);
}

void TestWindowConfig::damage_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<int>("damagedAt");
    QTest::newRow("empty file") << 0 << -1 << 0;
    QTest::newRow("40 lines") << 40 << -1 << 40;
    QTest::newRow("zoom x") << 65 << 22 << 22;
    QTest::newRow("window top x") << 65 << 30 << 30;
    QTest::newRow("text line never damages") << 65 << 24 << -1;
    QTest::newRow("81 lines") << 81 << -1 << -1;
}

void TestWindowConfig::damage()
{
    QFETCH(int, lineCount);
    QFETCH(int, badLine);
    QFETCH(int, damagedAt);
    QStringList lines = validFile();
    // Padding with empty lines and then cutting to lineCount lets one row ask for a file either
    // shorter or longer than the composed 65.
    while (lines.size() < lineCount)
        lines << QString();
    lines = lines.mid(0, lineCount);
    if (badLine >= 0)
        lines[badLine] = QStringLiteral("x");
    const ConfigRead r = read(lines, QStringLiteral("/nowhere/"));
    QCOMPARE(r.damagedAt, damagedAt);
    if (lineCount == 40) {
        // Slot 1 and the name and flag of slot 2 are read, nothing after them.
        QCOMPARE(r.pluginLinesRead, 5);
        // reached() tells whether read() got as far as a given index; 39 is the last line of a
        // 40-line file.
        QVERIFY(r.reached(39));
        QVERIFY(!r.reached(40));
    }
}

void TestWindowConfig::pluginNameIsCut()
{
    // All three plugin lines get 300 characters; read() cuts the name and flag to 255 but keeps
    // the target whole.
    QStringList lines = validFile();
    lines[35] = QString(300, QLatin1Char('n'));
    lines[36] = QString(300, QLatin1Char('f'));
    lines[37] = QString(300, QLatin1Char('t'));
    const ConfigRead r = read(lines, QStringLiteral("/nowhere/"));
    QCOMPARE(r.plugins[0].name.size(), 255);
    QCOMPARE(r.plugins[0].flag.size(), 255);
    QCOMPARE(r.plugins[0].target.size(), 300);
}

void TestWindowConfig::folderRules()
{
    // Both rules return the folder to use and set taken when a folder other than the program's own
    // defaults is accepted. "-" or the program folder falls back to its Backup or Skins subfolder.
    QTemporaryDir program;
    const QString programDir = program.path() + QLatin1Char('/');
    QTemporaryDir other;
    bool taken = false;

    QCOMPARE(backupDirRule(other.path(), programDir, &taken), other.path());
    QVERIFY(taken);
    QCOMPARE(backupDirRule(program.path(), programDir, &taken), programDir + QStringLiteral("Backup"));
    QVERIFY(!taken);
    QCOMPARE(backupDirRule(QStringLiteral("-"), programDir, &taken), programDir + QStringLiteral("Backup"));
    // Written with its trailing slash the program folder is taken.
    QCOMPARE(backupDirRule(programDir, programDir, &taken), programDir);
    QVERIFY(taken);

    // Without a Skins folder, "-" falls back to the program folder itself; once Skins exists, it
    // is chosen.
    QCOMPARE(skinDirRule(QStringLiteral("-"), programDir, &taken), programDir);
    QVERIFY(QDir(program.path()).mkdir(QStringLiteral("Skins")));
    QCOMPARE(skinDirRule(QStringLiteral("-"), programDir, &taken), programDir + QStringLiteral("Skins"));
    QCOMPARE(skinDirRule(programDir + QStringLiteral("Skins"), programDir, &taken),
             programDir + QStringLiteral("Skins"));
    // Naming the program's own Skins folder outright does not count as taken.
    QVERIFY(!taken);
    QCOMPARE(skinDirRule(other.path(), programDir, &taken), other.path());
    QVERIFY(taken);
    // Unlike the backup folder, the program folder is refused with its trailing slash too.
    QCOMPARE(skinDirRule(programDir, programDir, &taken), programDir + QStringLiteral("Skins"));
    QVERIFY(!taken);
    QCOMPARE(skinDirRule(program.path(), programDir, &taken), programDir + QStringLiteral("Skins"));
    QVERIFY(!taken);
}

QTEST_APPLESS_MAIN(TestWindowConfig)
#include "tst_windowconfig.moc"
