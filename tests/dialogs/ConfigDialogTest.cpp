// The configuration dialog called as QIV calls it, on a temporary program folder: what it
// shows of Config.QIV, what each way of closing writes, and what it answers.
#include "BoundaryText.h"
#include "ConfigFile.h"
#include "ConfigFixture.h"

#include <QCheckBox>
#include <QtTest>

using platform::BoxKind;

namespace {

// The lines given as "number=value" replaced in the first 65 lines of a file.
QStringList expectedAfter(const QStringList &in, const QStringList &changes)
{
    // The expected file is built by keeping at most the first 65 lines and padding shorter input
    // with empty lines up to 65, so the "lines after 64 dropped" row expects its 66th line gone
    // and a 40-line input would compare against 40 lines plus 25 empty ones.
    QStringList out = in.mid(0, 65);
    while (out.size() < 65)
        out << QString();
    // The index is the text before the first '=' and the value is everything after it, so
    // "32=Times New Roman" sets out[32] to "Times New Roman", and a value that itself held '='
    // would stay whole.
    for (const QString &change : changes)
        out[change.section(QLatin1Char('='), 0, 0).toInt()] = change.section(QLatin1Char('='), 1);
    return out;
}

} // namespace

// Each test function builds its own ConfigFixture, drives the dialog through configIt's callback
// while it is open, and checks the file, the answer and the message boxes afterwards.
class ConfigDialogTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test, so a screen size one test sets never carries into the
    // next.
    void init() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void fileAndClosing_data();
    void fileAndClosing();
    void fileThatCannotBeRead_data();
    void fileThatCannotBeRead();
    void readFailureToldInEnglish();
    void answerByChangedControl_data();
    void answerByChangedControl();
    void secondCallAfterCancel();
    void failedWriteKeepsTheDialogOpen();
};

void ConfigDialogTest::fileAndClosing_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("close");
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QStringList>("written"); // changed lines of the file; "none" when nothing is written

    // The single-entry list "none" stands for "the file must stay byte for byte as written", as
    // distinct from a list of changed lines.
    const QStringList none{QStringLiteral("none")};
    const QStringList full = fullFile();
    const QStringList confirmed{"34=Start! V 1.55"};
    const QString fullShown = QStringLiteral("zoom 3 top 0 tray 0 wrap 0 font 1 browser 1");
    // OK, Esc, F12 and Shift+Esc all confirm and write; only Cancel and the title bar leave the
    // file untouched.
    QTest::newRow("OK") << full << int(Close::Ok) << fullShown << confirmed;
    QTest::newRow("Esc confirms") << full << int(Close::Esc) << fullShown << confirmed;
    QTest::newRow("F12") << full << int(Close::F12) << fullShown << confirmed;
    QTest::newRow("Esc with shift keys") << full << int(Close::ShiftEsc) << fullShown << confirmed;
    QTest::newRow("Cancel") << full << int(Close::Cancel) << fullShown << none;
    QTest::newRow("title bar") << full << int(Close::TitleBar) << fullShown << none;

    QStringList newFile = configfile::newFileLines();
    QTest::newRow("new file") << newFile << int(Close::Ok) << "zoom 5 top 0 tray 0 wrap 1 font 0 browser 0"
                              << QStringList{"24=%P/Backup", "32=Times New Roman", "34=Start! V 1.55"};
    QStringList upper = full;
    // Indices 22, 23, 25, 26, 32 and 33 feed the summary's zoom, top, tray, wrap, font and browser
    // entries in that order; Times New Roman shows as font 0 and Tahoma as font 2.
    upper[22] = "6", upper[23] = "1", upper[25] = "1", upper[26] = "1", upper[32] = "Tahoma", upper[33] = "1";
    QTest::newRow("highest values") << upper << int(Close::Ok) << "zoom 6 top 1 tray 1 wrap 1 font 2 browser 1"
                                    << confirmed;
    QStringList lower = full;
    lower[22] = "0", lower[23] = "0", lower[25] = "0", lower[26] = "0", lower[32] = "Times New Roman",
    lower[33] = "0";
    QTest::newRow("lowest values") << lower << int(Close::Ok) << "zoom 0 top 0 tray 0 wrap 0 font 0 browser 0"
                                   << confirmed;
    QStringList outside = full;
    outside[22] = "9", outside[23] = "2", outside[25] = "2", outside[26] = "-1", outside[32] = "Verdana",
    outside[33] = "2";
    // Out-of-range values are replaced rather than clamped: zoom 9 becomes 5, top 2 becomes 0,
    // tray 2 becomes 1, wrap -1 becomes 1, and an unknown font becomes Times New Roman (font 0),
    // and those replacements are what gets written.
    QTest::newRow("values outside") << outside << int(Close::Ok) << "zoom 5 top 0 tray 1 wrap 1 font 0 browser 0"
                                    << QStringList{"22=5", "23=0", "25=1", "26=1", "32=Times New Roman", "33=0",
                                                   "34=Start! V 1.55"};
    // Both a backup path equal to the program folder and one to a folder that does not exist are
    // written back as "%P/Backup".
    QTest::newRow("program folder as backup")
        << withLine(full, 24, "%P") << int(Close::Ok) << fullShown << QStringList{"24=%P/Backup", "34=Start! V 1.55"};
    QTest::newRow("missing backup folder")
        << withLine(full, 24, "%P/weg") << int(Close::Ok) << fullShown
        << QStringList{"24=%P/Backup", "34=Start! V 1.55"};
    QTest::newRow("lines after 64 dropped") << full + QStringList{"mehr"} << int(Close::Ok) << fullShown << confirmed;
}

void ConfigDialogTest::fileAndClosing()
{
    QFETCH(QStringList, lines);
    QFETCH(int, close);
    QFETCH(QString, controls);
    QFETCH(QStringList, written);
    ConfigFixture f;
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Sicherung")));
    // The expected lines go through f.placed too, so both sides of the final comparison are
    // treated alike.
    lines = f.placed(lines);
    f.writeConfig(lines);
    QString seen;
    const QString answer = f.configIt([&](QWidget *dialog) {
        // The summary is taken before closing, so it shows what the dialog read from the file
        // rather than anything closing did.
        seen = controlSummary(dialog);
        closeBy(dialog, Close(close));
    });
    QCOMPARE(seen, controls);
    // Only Cancel answers "Cancel"; a title-bar close writes nothing yet still answers with an
    // empty string, like OK.
    QCOMPARE(answer, Close(close) == Close::Cancel ? QStringLiteral("Cancel") : QString());
    if (written == QStringList{QStringLiteral("none")})
        QCOMPARE(f.configLines(), lines);
    else
        QCOMPARE(f.configLines(), expectedAfter(lines, f.placed(written)));
    // A readable file never raises a message box, whichever way the dialog is closed.
    QVERIFY(f.boxes.asked().isEmpty());
}

void ConfigDialogTest::fileThatCannotBeRead_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("kind"); // "file", "missing", "folder"
    QTest::addColumn<int>("close");
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QString>("reason");

    // With nothing read, every control shows this default set.
    const QString design = QStringLiteral("zoom 5 top 0 tray 1 wrap 1 font 0 browser 0");
    QTest::newRow("zoom not a number") << withLine(fullFile(), 22, "x") << "file" << int(Close::Ok) << design
                                       << "Zeile 23 enthält keine Zahl";
    QTest::newRow("tray not a number, Esc")
        << withLine(fullFile(), 25, "eins") << "file" << int(Close::Esc)
        << "zoom 3 top 0 tray 1 wrap 1 font 0 browser 0" << "Zeile 26 enthält keine Zahl";
    QTest::newRow("wrap not a number, F12")
        << withLine(fullFile(), 26, "") << "file" << int(Close::F12) << "zoom 3 top 0 tray 0 wrap 1 font 0 browser 0"
        << "Zeile 27 enthält keine Zahl";
    QTest::newRow("40 lines") << fullFile().mid(0, 40) << "file" << int(Close::Ok)
                              << "zoom 3 top 0 tray 0 wrap 0 font 1 browser 1" << "fehlt die Zeile 41";
    QTest::newRow("last line missing") << fullFile().mid(0, 64) << "file" << int(Close::Ok)
                                       << "zoom 3 top 0 tray 0 wrap 0 font 1 browser 1" << "fehlt die Zeile 65";
    QTest::newRow("empty") << QStringList() << "file" << int(Close::Ok) << design << "fehlt die Zeile 1";
    QTest::newRow("no file") << QStringList() << "missing" << int(Close::Ok) << design << "nicht vorhanden";
    QTest::newRow("a folder") << QStringList() << "folder" << int(Close::Esc) << design
                              << "keine gewöhnliche Datei";
    // Cancel after a read failure answers "Cancel" just as every other close does in this test.
    QTest::newRow("cancel") << withLine(fullFile(), 22, "x") << "file" << int(Close::Cancel) << design
                            << "Zeile 23 enthält keine Zahl";
}

void ConfigDialogTest::fileThatCannotBeRead()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, kind);
    QFETCH(int, close);
    QFETCH(QString, controls);
    QFETCH(QString, reason);
    ConfigFixture f;
    if (kind == QLatin1String("file"))
        f.writeConfig(lines);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Config.QIV")));
    QString seen;
    QString nr;
    QStringList toldAtOpen;
    const QString answer = f.configIt([&](QWidget *dialog) {
        // The user is told before changing anything that nothing will be saved.
        QTRY_COMPARE(f.boxes.asked().size(), 1);
        toldAtOpen = f.boxes.texts();
        seen = controlSummary(dialog);
        nr = label(dialog, "LabelNr2")->text();
        // Changing a control changes nothing of that.
        radios(dialog, "TrayOrBar").at(0)->click();
        closeBy(dialog, Close(close));
    });
    QCOMPARE(seen, controls);
    // Every close, OK, Esc and F12 included, answers "Cancel" once the file could not be read.
    QCOMPARE(answer, QStringLiteral("Cancel"));
    // A file that cannot be opened empties the kept lines; a damaged one keeps line 0.
    if (kind != QLatin1String("file"))
        QCOMPARE(nr, QString());
    else if (!lines.isEmpty())
        QCOMPARE(nr, QStringLiteral("7"));
    // Nothing of the half-read controls reaches the file.
    if (kind == QLatin1String("file"))
        QCOMPARE(f.configLines(), f.placed(lines));
    else if (kind == QLatin1String("missing"))
        QVERIFY(!QFile::exists(f.configPath()));
    else
        QVERIFY(QFileInfo(f.configPath()).isDir());
    // Told once, when the dialog opened, with the reason in the box's language.
    QCOMPARE(toldAtOpen.size(), 1);
    // Still only one box after closing, so confirming does not attempt a write that would report
    // anything further.
    QCOMPARE(f.boxes.asked().size(), 1);
    QCOMPARE(f.boxes.asked().first().kind, BoxKind::Information);
    // Without a language argument the box texts are German.
    QVERIFY(toldAtOpen.first().contains(QStringLiteral("kann nicht gelesen werden")));
    QVERIFY(toldAtOpen.first().contains(QStringLiteral("nicht gespeichert")));
    QVERIFY(toldAtOpen.first().contains(reason));
}

void ConfigDialogTest::readFailureToldInEnglish()
{
    ConfigFixture f;
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Config.QIV")));
    // The extra arguments are the start page and the language; with "English" the same
    // folder-in-place-of-file case is reported in English.
    const QString answer = f.configIt(
        [&](QWidget *dialog) {
            QTRY_COMPARE(f.boxes.asked().size(), 1);
            closeBy(dialog, Close::Ok);
        },
        QStringLiteral("Info"), QStringLiteral("English"));
    QCOMPARE(answer, QStringLiteral("Cancel"));
    QCOMPARE(f.boxes.texts(),
             QStringList{QStringLiteral("The file ") + f.configPath()
                         + QStringLiteral(" cannot be read. It cannot be opened. What you change in this dialog is "
                                          "not saved, so that your previous settings are kept.")});
}

void ConfigDialogTest::answerByChangedControl_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line"); // "number=value" written

    // Any zoom click that changes the choice makes the answer "Restart", even when later clicks
    // return to the original item 3; clicking the item already chosen does not.
    QTest::newRow("zoom") << "ZoomGroup" << QList<int>{5} << "Restart" << "22=5";
    QTest::newRow("zoom and back") << "ZoomGroup" << QList<int>{5, 3} << "Restart" << "22=3";
    QTest::newRow("zoom item already chosen") << "ZoomGroup" << QList<int>{3} << "" << "22=3";
    // The zoom group is the only one whose change makes the answer "Restart"; tray, wrap, font and
    // browser answer with an empty string.
    QTest::newRow("tray") << "TrayOrBar" << QList<int>{1} << "" << "25=1";
    QTest::newRow("word wrap") << "RadioWordWrap" << QList<int>{1} << "" << "26=1";
    QTest::newRow("font") << "FontGroup" << QList<int>{2} << "" << "32=Tahoma";
    QTest::newRow("browser") << "LaunchBrowserGroup" << QList<int>{0} << "" << "33=0";
}

void ConfigDialogTest::answerByChangedControl()
{
    QFETCH(QString, group);
    QFETCH(QList<int>, clicks);
    QFETCH(QString, answer);
    QFETCH(QString, line);
    ConfigFixture f;
    f.writeConfig(fullFile());
    const QString got = f.configIt([&](QWidget *dialog) {
        for (int item : clicks)
            clickItem(radios(dialog, group.toLatin1()).at(item));
        closeBy(dialog, Close::Ok);
    });
    QCOMPARE(got, answer);
    // Only the one line named in the row is checked, read back with the same "number=value" split
    // as expectedAfter.
    QCOMPARE(f.configLines().at(line.section(QLatin1Char('='), 0, 0).toInt()), line.section(QLatin1Char('='), 1));
}

void ConfigDialogTest::secondCallAfterCancel()
{
    ConfigFixture f;
    f.writeConfig(fullFile());
    // One fixture serves three calls; the second call answers empty after OK, so the first call's
    // "Cancel" does not carry over.
    QCOMPARE(f.configIt([](QWidget *dialog) { closeBy(dialog, Close::Cancel); }), QStringLiteral("Cancel"));
    QCOMPARE(f.configIt([](QWidget *dialog) { closeBy(dialog, Close::Ok); }), QString());
    // A title-bar close after a restart choice keeps the answer and writes nothing.
    const QString answer = f.configIt([](QWidget *dialog) {
        radios(dialog, "ZoomGroup").at(0)->click();
        closeBy(dialog, Close::TitleBar);
    });
    QCOMPARE(answer, QStringLiteral("Restart"));
    QCOMPARE(f.configLines().at(22), QStringLiteral("3"));
}

void ConfigDialogTest::failedWriteKeepsTheDialogOpen()
{
    ConfigFixture f;
    f.writeConfig(fullFile());
    // Writes to any path ending in Config.QIV fail from here on, so confirming cannot save the
    // file.
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Config.QIV")); });
    bool stillOpen = false;
    const QString answer = f.configIt([&](QWidget *dialog) {
        radios(dialog, "ZoomGroup").at(1)->click();
        closeBy(dialog, Close::Ok);
        // A failed write leaves the dialog open, so visibility is read straight after the OK and
        // the dialog is then cancelled.
        stillOpen = dialog->isVisible();
        closeBy(dialog, Close::Cancel);
    });
    // The hook is removed before any check, because a failing QVERIFY returns from the test early
    // and would otherwise leave writes failing for later tests.
    platform::setWriteFailureForTest(nullptr);
    QVERIFY(stillOpen);
    // Although a zoom item was changed, cancelling after the failed save answers "Cancel", not
    // "Restart".
    QCOMPARE(answer, QStringLiteral("Cancel"));
    QCOMPARE(f.boxes.asked().size(), 1);
    QCOMPARE(f.boxes.asked().first().kind, BoxKind::Error);
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("kann nicht erstellt werden")));
    // The failed write leaves the original file in place unchanged.
    QCOMPARE(f.configLines(), f.placed(fullFile()));
}

QTEST_MAIN(ConfigDialogTest)
#include "ConfigDialogTest.moc"
