// The configuration dialog's own rules for Config.QIV and its pages, without a window.
#include "ConfigRules.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace configrules;

namespace {

// A complete file in the form the dialog writes, with a value of its own on every line.
QStringList fullFile()
{
    QStringList lines = {QStringLiteral("7"), QStringLiteral("2")};
    for (int n = 1; n <= 20; ++n)
        lines << QStringLiteral("Site %1").arg(n);
    lines << QStringList{"3", "1", "-", "0", "0", "Mo, 1.Dez 10:00 ", "-", "-40", "35", "/backup/last",
                         "Tahoma", "1", "Start! V 1.00"};
    for (int slot = 1; slot <= 10; ++slot)
        lines << QStringLiteral("Name %1").arg(slot) << QStringLiteral("F%1").arg(slot)
              << QStringLiteral("/target/%1").arg(slot);
    return lines;
}

// Takes the list by value, so each row changes its own copy and every call to fullFile() starts
// whole.
QStringList withLine(QStringList lines, int line, const QString &value)
{
    lines[line] = value;
    return lines;
}

// What the controls show, in one line that a table can name.
QString shown(const Settings &s)
{
    // Uses the same form as controlSummary in the dialog tests, so a row reads alike whether it
    // comes from the rules or from the controls.
    return QStringLiteral("zoom %1 top %2 tray %3 wrap %4 font %5 browser %6")
        .arg(s.zoomItem)
        .arg(int(s.stayOnTop))
        .arg(s.trayItem)
        .arg(s.wordWrapItem)
        .arg(s.fontItem)
        .arg(s.browserItem);
}

} // namespace

class ConfigRulesTest : public QObject {
    Q_OBJECT
private slots:
    void lineValues_data();
    void lineValues();
    void readingStops_data();
    void readingStops();
    void stopKeepsEarlierValues();
    void unopenableFile();
    void writesSixtyFiveLines();
    void keptLinesPassThrough();
    void backupFolder_data();
    void backupFolder();
    void longTextsAreCut();
    void centring_data();
    void centring();
    void skinCaption_data();
    void skinCaption();
    void pluginTexts_data();
    void pluginTexts();
    void droppedName_data();
    void droppedName();
    void startTarget_data();
    void startTarget();
};

void ConfigRulesTest::lineValues_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("controls");

    // fullFile() shows "zoom 3 top 1 tray 0 wrap 0 font 2 browser 1".
    QTest::newRow("zoom lowest") << 22 << "0" << "zoom 0 top 1 tray 0 wrap 0 font 2 browser 1";
    QTest::newRow("zoom highest") << 22 << "6" << "zoom 6 top 1 tray 0 wrap 0 font 2 browser 1";
    // Zoom items run from 0 to 6, and any value above or below that range falls back to item 5.
    QTest::newRow("zoom above") << 22 << "7" << "zoom 5 top 1 tray 0 wrap 0 font 2 browser 1";
    QTest::newRow("zoom 9") << 22 << "9" << "zoom 5 top 1 tray 0 wrap 0 font 2 browser 1";
    QTest::newRow("zoom below") << 22 << "-1" << "zoom 5 top 1 tray 0 wrap 0 font 2 browser 1";
    // A leading plus sign still reads as a number, though a leading blank stops the reading, as
    // readingStops shows.
    QTest::newRow("zoom with sign") << 22 << "+2" << "zoom 2 top 1 tray 0 wrap 0 font 2 browser 1";
    // Stay on top is on only for exactly 1. Both 2 and an empty line turn it off, and neither
    // stops the reading.
    QTest::newRow("top off") << 23 << "0" << "zoom 3 top 0 tray 0 wrap 0 font 2 browser 1";
    QTest::newRow("top other") << 23 << "2" << "zoom 3 top 0 tray 0 wrap 0 font 2 browser 1";
    QTest::newRow("top empty") << 23 << "" << "zoom 3 top 0 tray 0 wrap 0 font 2 browser 1";
    // Tray and word wrap take any nonzero number as item 1; for example, 2 and -1 both give 1.
    QTest::newRow("tray 1") << 25 << "1" << "zoom 3 top 1 tray 1 wrap 0 font 2 browser 1";
    QTest::newRow("tray 2") << 25 << "2" << "zoom 3 top 1 tray 1 wrap 0 font 2 browser 1";
    QTest::newRow("wrap 1") << 26 << "1" << "zoom 3 top 1 tray 0 wrap 1 font 2 browser 1";
    QTest::newRow("wrap -1") << 26 << "-1" << "zoom 3 top 1 tray 0 wrap 1 font 2 browser 1";
    // Only the exact text Arial gives item 1. Lower case, other names and an empty line fall to
    // item 0, while fullFile's Tahoma gives item 2.
    QTest::newRow("font Arial") << 32 << "Arial" << "zoom 3 top 1 tray 0 wrap 0 font 1 browser 1";
    QTest::newRow("font Times") << 32 << "Times New Roman" << "zoom 3 top 1 tray 0 wrap 0 font 0 browser 1";
    QTest::newRow("font lower case") << 32 << "arial" << "zoom 3 top 1 tray 0 wrap 0 font 0 browser 1";
    QTest::newRow("font TNR") << 32 << "TNR" << "zoom 3 top 1 tray 0 wrap 0 font 0 browser 1";
    QTest::newRow("font empty") << 32 << "" << "zoom 3 top 1 tray 0 wrap 0 font 0 browser 1";
    // The browser is item 1 only for the text 1. A 2 or a leading blank gives item 0 without
    // stopping the reading.
    QTest::newRow("browser 0") << 33 << "0" << "zoom 3 top 1 tray 0 wrap 0 font 2 browser 0";
    QTest::newRow("browser 2") << 33 << "2" << "zoom 3 top 1 tray 0 wrap 0 font 2 browser 0";
    QTest::newRow("browser blank 1") << 33 << " 1" << "zoom 3 top 1 tray 0 wrap 0 font 2 browser 0";
    // Lines the dialog only carries are never numbers to it.
    QTest::newRow("site text") << 0 << "x" << "zoom 3 top 1 tray 0 wrap 0 font 2 browser 1";
    QTest::newRow("left text") << 29 << "links" << "zoom 3 top 1 tray 0 wrap 0 font 2 browser 1";
}

void ConfigRulesTest::lineValues()
{
    QFETCH(int, line);
    QFETCH(QString, value);
    QFETCH(QString, controls);
    // The folder /nowhere/ does not exist; these rows look only at the choices.
    const ReadOutcome r = read(withLine(fullFile(), line, value), QStringLiteral("/nowhere/"), Settings());
    QVERIFY(r.ok());
    QCOMPARE(shown(r.settings), controls);
    // The font name follows the item, whatever the line said.
    QCOMPARE(r.settings.fieldFontName, fontNameOfItem(r.settings.fontItem));
}

void ConfigRulesTest::readingStops_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("failedAt");
    QTest::addColumn<int>("failure");

    const int missing = int(ReadFailure::MissingLine);
    const int notANumber = int(ReadFailure::NotANumber);
    // failedAt is the first line that could not be taken, or -1 when every needed line was.
    QTest::newRow("complete") << fullFile() << -1 << int(ReadFailure::None);
    // A new file has 81 lines, and reading needs only the first 65.
    QTest::newRow("new file of 81 lines") << configfile::newFileLines() << -1 << int(ReadFailure::None);
    QTest::newRow("empty file") << QStringList() << 0 << missing;
    QTest::newRow("zoom not a number") << withLine(fullFile(), 22, "x") << 22 << notANumber;
    // The zoom line must be a number: an empty line or a leading blank stops the reading there,
    // unlike the browser line.
    QTest::newRow("zoom empty") << withLine(fullFile(), 22, "") << 22 << notANumber;
    QTest::newRow("zoom with blank") << withLine(fullFile(), 22, " 3") << 22 << notANumber;
    QTest::newRow("tray not a number") << withLine(fullFile(), 25, "1a") << 25 << notANumber;
    QTest::newRow("wrap not a number") << withLine(fullFile(), 26, "ja") << 26 << notANumber;
    // A short file stops at its first missing line, whose index equals the file's length. With 64
    // lines, only slot 10's target is missing.
    QTest::newRow("10 lines") << fullFile().mid(0, 10) << 10 << missing;
    QTest::newRow("40 lines") << fullFile().mid(0, 40) << 40 << missing;
    QTest::newRow("last target missing") << fullFile().mid(0, 64) << 64 << missing;
    QTest::newRow("more than 65 lines") << fullFile() + QStringList{"extra"} << -1 << int(ReadFailure::None);
}

void ConfigRulesTest::readingStops()
{
    QFETCH(QStringList, lines);
    QFETCH(int, failedAt);
    QFETCH(int, failure);
    const ReadOutcome r = read(lines, QStringLiteral("/nowhere/"), Settings());
    QCOMPARE(r.failedAt, failedAt);
    QCOMPARE(int(r.failure), failure);
}

void ConfigRulesTest::stopKeepsEarlierValues()
{
    // Lines before the damage take effect; the ones after keep what they held.
    Settings before;
    before.lastBackupTime = QStringLiteral("earlier call");
    before.plugins[0].name = QStringLiteral("earlier slot");
    const ReadOutcome r = read(withLine(fullFile(), 25, "x"), QStringLiteral("/nowhere/"), before);
    QVERIFY(!r.ok());
    QVERIFY(r.reached(24));
    QVERIFY(!r.reached(25));
    QCOMPARE(r.settings.zoomItem, 3);
    QCOMPARE(r.settings.stayOnTop, true);
    QCOMPARE(shown(r.settings), QStringLiteral("zoom 3 top 1 tray 1 wrap 1 font 0 browser 0"));
    QCOMPARE(r.settings.lastBackupTime, QStringLiteral("earlier call"));
    QCOMPARE(r.settings.plugins[0].name, QStringLiteral("earlier slot"));
    QCOMPARE(r.settings.currentSite, QStringLiteral("7"));
}

void ConfigRulesTest::unopenableFile()
{
    Settings before;
    before.currentSite = QStringLiteral("4");
    before.keptLines = QStringList(21, QStringLiteral("old"));
    before.skinDir = QStringLiteral("/skins/old");
    // An unopenable file reaches no line. It still clears the current site and the 21 carried
    // lines to empty texts, while the skin folder keeps its earlier value.
    const ReadOutcome r = unopenable(before);
    QCOMPARE(r.failure, ReadFailure::Unopenable);
    QVERIFY(!r.reached(0));
    QVERIFY(r.settings.currentSite.isEmpty());
    QCOMPARE(r.settings.keptLines, QStringList(21, QString()));
    QCOMPARE(r.settings.skinDir, QStringLiteral("/skins/old"));
}

void ConfigRulesTest::writesSixtyFiveLines()
{
    QTemporaryDir dir;
    const QString programDir = dir.path() + QLatin1Char('/');
    QStringList in = configfile::newFileLines();
    // The new file is read with the real temporary folder, so its backup line becomes that
    // folder's Backup, and compose writes only 65 of its 81 lines.
    const QStringList out = compose(read(in, programDir, Settings()).settings, QStringLiteral("V 1.55"));
    QCOMPARE(out.size(), 65);
    // Lines 0 to 21 and the window position pass through; the choices are normalised; the
    // backup folder is validated; the start marker is the dialog's own.
    QStringList expected = in.mid(0, 65);
    expected[24] = programDir + QStringLiteral("Backup");
    expected[32] = QStringLiteral("Times New Roman");
    expected[34] = QStringLiteral("Start! V 1.55");
    QCOMPARE(out, expected);
}

void ConfigRulesTest::keptLinesPassThrough()
{
    const QStringList in = fullFile();
    const QStringList out = compose(read(in, QStringLiteral("/nowhere/"), Settings()).settings, QStringLiteral("V 2"));
    QCOMPARE(out.mid(0, 22), in.mid(0, 22));
    // Only the start marker's version comes from compose's argument: V 2 gives Start! V 2.
    QCOMPARE(out.mid(25, 10), (QStringList{"0", "0", "Mo, 1.Dez 10:00 ", "-", "-40", "35", "/backup/last", "Tahoma",
                                           "1", "Start! V 2"}));
    QCOMPARE(out.mid(35), in.mid(35));
}

void ConfigRulesTest::backupFolder_data()
{
    QTest::addColumn<QString>("line"); // %P is the program folder without its "/"
    QTest::addColumn<QString>("taken");

    // A folder is kept only when it exists and is not the program folder itself; anything else
    // becomes Backup in the program folder.
    QTest::newRow("existing folder") << "%P/elsewhere" << "%P/elsewhere";
    QTest::newRow("missing folder") << "%P/gone" << "%P/Backup";
    QTest::newRow("program folder") << "%P" << "%P/Backup";
    QTest::newRow("dash") << "-" << "%P/Backup";
    QTest::newRow("empty") << "" << "%P/Backup";
}

void ConfigRulesTest::backupFolder()
{
    QFETCH(QString, line);
    QFETCH(QString, taken);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
    line.replace(QLatin1String("%P"), dir.path());
    taken.replace(QLatin1String("%P"), dir.path());
    const ReadOutcome r = read(withLine(fullFile(), 24, line), dir.path() + QLatin1Char('/'), Settings());
    QCOMPARE(r.settings.backupDir, taken);
}

void ConfigRulesTest::longTextsAreCut()
{
    const QString long300(300, QLatin1Char('n'));
    QStringList in = withLine(fullFile(), 28, long300);
    in[35] = long300;
    in[36] = long300;
    in[37] = long300;
    const Settings s = read(in, QStringLiteral("/nowhere/"), Settings()).settings;
    QCOMPARE(s.skinDir.size(), 255);
    QCOMPARE(s.plugins[0].name.size(), 255);
    QCOMPARE(s.plugins[0].flag.size(), 255);
    // A target is a text of any length.
    QCOMPARE(s.plugins[0].target.size(), 300);
}

void ConfigRulesTest::centring_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("dialog");
    QTest::addColumn<int>("edge");

    // The edge is (screen - dialog) / 2, with halves rounded to the even neighbour: 648 gives 324,
    // 647 gives 323.5 up to 324, and 649 gives 324.5 down to 324.
    QTest::newRow("whole") << 1281 << 633 << 324;
    QTest::newRow("half up to even") << 1280 << 633 << 324;
    QTest::newRow("half down to even") << 1282 << 633 << 324;
    QTest::newRow("height") << 1024 << 454 << 285;
    // A dialog larger than the screen gets a negative edge: (400 - 633) / 2 = -116.5, rounded to
    // -116.
    QTest::newRow("dialog larger") << 400 << 633 << -116;
}

void ConfigRulesTest::centring()
{
    QFETCH(int, screen);
    QFETCH(int, dialog);
    QFETCH(int, edge);
    QCOMPARE(centred(screen, dialog), edge);
}

void ConfigRulesTest::skinCaption_data()
{
    QTest::addColumn<QString>("skinDir"); // %P is the program folder without its "/"
    QTest::addColumn<QString>("caption");

    // Only an existing folder below the program's Skins folder gives its own name, with or without
    // a trailing slash; Skins itself, a missing folder and a dash all give the dots.
    QTest::newRow("own skin") << "%P/Skins/Winter" << "Skin: Winter";
    QTest::newRow("trailing slash") << "%P/Skins/Winter/" << "Skin: Winter";
    QTest::newRow("skin root") << "%P/Skins" << "Skin: ...";
    QTest::newRow("missing") << "%P/Skins/Sommer" << "Skin: ...";
    QTest::newRow("dash") << "-" << "Skin: ...";
}

void ConfigRulesTest::skinCaption()
{
    QFETCH(QString, skinDir);
    QFETCH(QString, caption);
    QTemporaryDir dir;
    // Only Skins/Winter exists in the temporary program folder.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Skins/Winter")));
    skinDir.replace(QLatin1String("%P"), dir.path());
    QCOMPARE(configrules::skinCaption(skinDir, dir.path() + QLatin1Char('/')), caption);
}

void ConfigRulesTest::pluginTexts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<QString>("status");

    QTest::newRow("usable slot 1") << 1 << true << "Installiert:   /t";
    QTest::newRow("usable slot 10") << 10 << true << "Installiert:   /t";
    // An unusable slot 6 keeps the colon, while an unusable slot 7 gets four blanks and no colon.
    QTest::newRow("unusable slot 6") << 6 << false << "Nicht installiert:   /t";
    QTest::newRow("unusable slot 7") << 7 << false << "Nicht installiert    /t";
}

void ConfigRulesTest::pluginTexts()
{
    QFETCH(int, slot);
    QFETCH(bool, usable);
    QFETCH(QString, status);
    QCOMPARE(pluginStatus(slot, QStringLiteral("/t"), usable, QStringLiteral("Installiert"),
                          QStringLiteral("Nicht installiert")),
             status);
    // The last argument picks the language, true for German and false for English; the count goes
    // into the text unchanged.
    QCOMPARE(pluginCount(0, true), QStringLiteral("0 / 10 Plugins installiert"));
    QCOMPARE(pluginCount(10, false), QStringLiteral("10 / 10 Plugins installed"));
}

void ConfigRulesTest::droppedName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    // Each row fixes one outcome: Calculator.exe loses its extension, ab.txt stays whole,
    // notes.txt loses .txt, Fotos2024 loses its digits, and Urlaubsbilder/ gives its first nine
    // characters.
    QTest::newRow("program") << "/opt/Calculator.exe" << "Calculator";
    QTest::newRow("six characters") << "/opt/ab.txt" << "ab.txt";
    QTest::newRow("nine characters") << "/opt/notes.txt" << "notes";
    QTest::newRow("folder of six") << "/home/Bilder" << "Bilder";
    QTest::newRow("folder ending in digits") << "/home/Fotos2024" << "Fotos";
    QTest::newRow("folder with slash") << "/home/Urlaubsbilder/" << "Urlaubsbi";
}

void ConfigRulesTest::droppedName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(configrules::droppedName(path), name);
}

void ConfigRulesTest::startTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("handed");

    // A mail address gets the Mailto: prefix, while web addresses and program paths are handed
    // over as they are.
    QTest::newRow("mail") << "info@example.org" << "Mailto:info@example.org";
    QTest::newRow("web") << "http://www.example.org" << "http://www.example.org";
    QTest::newRow("program") << "/opt/calc" << "/opt/calc";
}

void ConfigRulesTest::startTarget()
{
    QFETCH(QString, target);
    QFETCH(QString, handed);
    QCOMPARE(configrules::startTarget(target), handed);
}

// No window is built, so the rules run without a GUI application.
QTEST_GUILESS_MAIN(ConfigRulesTest)
#include "ConfigRulesTest.moc"
