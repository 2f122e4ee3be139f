// The configuration dialog called as QIV calls it, on a temporary program folder: what it
// shows of Config.QIV, what each way of closing writes, and what it answers.
#include "BoundaryText.h"
#include "ConfigFile.h"
#include "ConfigFixture.h"

#include <QCheckBox>
#include <QtTest>

using platform::BoxKind;

namespace {

enum class Close { Ok, Esc, F12, ShiftEsc, Cancel, TitleBar };

void closeBy(QWidget *dialog, Close way)
{
    switch (way) {
    case Close::Ok:
        button(dialog, "OKButton")->click();
        break;
    case Close::Esc:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Close::F12:
        QTest::keyClick(dialog, Qt::Key_F12);
        break;
    case Close::ShiftEsc:
        QTest::keyClick(dialog, Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier);
        break;
    case Close::Cancel:
        button(dialog, "CancelButton")->click();
        break;
    case Close::TitleBar:
        dialog->close();
        break;
    }
}

// A file of the dialog's own making with a value of its own on every line; %P is the
// program folder.
QStringList fullFile()
{
    QStringList lines = {QStringLiteral("7"), QStringLiteral("2")};
    for (int n = 1; n <= 20; ++n)
        lines << QStringLiteral("Site %1").arg(n);
    lines << QStringList{"3", "0", "%P/Sicherung", "0", "0", "Mo, 1.Dez 10:00 ", "-", "-40", "35", "/alt",
                         "Arial", "1", "Start! V 1.00"};
    for (int slot = 1; slot <= 10; ++slot)
        lines << QStringLiteral("Name %1").arg(slot) << QStringLiteral("F%1").arg(slot)
              << QStringLiteral("/ziel/%1").arg(slot);
    return lines;
}

QStringList withLine(QStringList lines, int line, const QString &value)
{
    lines[line] = value;
    return lines;
}

// The lines given as "number=value" replaced in the first 65 lines of a file.
QStringList expectedAfter(const QStringList &in, const QStringList &changes)
{
    QStringList out = in.mid(0, 65);
    while (out.size() < 65)
        out << QString();
    for (const QString &change : changes)
        out[change.section(QLatin1Char('='), 0, 0).toInt()] = change.section(QLatin1Char('='), 1);
    return out;
}

} // namespace

class ConfigDialogTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void fileAndClosing_data();
    void fileAndClosing();
    void fileThatCannotBeRead_data();
    void fileThatCannotBeRead();
    void answerByChangedControl_data();
    void answerByChangedControl();
    void secondCallAfterCancel();
    void failedWriteKeepsTheDialogOpen();
    void startPage_data();
    void startPage();
    void placeAndZoomItemsByScreen_data();
    void placeAndZoomItemsByScreen();
    void fieldFont();
    void stayOnTop_data();
    void stayOnTop();
    void languages_data();
    void languages();
};

void ConfigDialogTest::fileAndClosing_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("close");
    QTest::addColumn<QString>("controls");
    QTest::addColumn<QStringList>("written"); // changed lines of the file; "none" when nothing is written

    const QStringList none{QStringLiteral("none")};
    const QStringList full = fullFile();
    const QStringList confirmed{"34=Start! V 1.55"};
    const QString fullShown = QStringLiteral("zoom 3 top 0 tray 0 wrap 0 font 1 browser 1");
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
    QTest::newRow("values outside") << outside << int(Close::Ok) << "zoom 5 top 0 tray 1 wrap 1 font 0 browser 0"
                                    << QStringList{"22=5", "23=0", "25=1", "26=1", "32=Times New Roman", "33=0",
                                                   "34=Start! V 1.55"};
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
    lines = f.placed(lines);
    f.writeConfig(lines);
    QString seen;
    const QString answer = f.configIt([&](QWidget *dialog) {
        seen = controlSummary(dialog);
        closeBy(dialog, Close(close));
    });
    QCOMPARE(seen, controls);
    QCOMPARE(answer, Close(close) == Close::Cancel ? QStringLiteral("Cancel") : QString());
    if (written == QStringList{QStringLiteral("none")})
        QCOMPARE(f.configLines(), lines);
    else
        QCOMPARE(f.configLines(), expectedAfter(lines, f.placed(written)));
    QVERIFY(f.boxes.asked().isEmpty());
}

void ConfigDialogTest::fileThatCannotBeRead_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("kind"); // "file", "missing", "folder"
    QTest::addColumn<int>("close");
    QTest::addColumn<QString>("controls");

    const QString design = QStringLiteral("zoom 5 top 0 tray 1 wrap 1 font 0 browser 0");
    QTest::newRow("zoom not a number") << withLine(fullFile(), 22, "x") << "file" << int(Close::Ok) << design;
    QTest::newRow("tray not a number, Esc")
        << withLine(fullFile(), 25, "eins") << "file" << int(Close::Esc)
        << "zoom 3 top 0 tray 1 wrap 1 font 0 browser 0";
    QTest::newRow("wrap not a number, F12")
        << withLine(fullFile(), 26, "") << "file" << int(Close::F12) << "zoom 3 top 0 tray 0 wrap 1 font 0 browser 0";
    QTest::newRow("40 lines") << fullFile().mid(0, 40) << "file" << int(Close::Ok)
                              << "zoom 3 top 0 tray 0 wrap 0 font 1 browser 1";
    QTest::newRow("last line missing") << fullFile().mid(0, 64) << "file" << int(Close::Ok)
                                       << "zoom 3 top 0 tray 0 wrap 0 font 1 browser 1";
    QTest::newRow("empty") << QStringList() << "file" << int(Close::Ok) << design;
    QTest::newRow("no file") << QStringList() << "missing" << int(Close::Ok) << design;
    QTest::newRow("a folder") << QStringList() << "folder" << int(Close::Esc) << design;
    QTest::newRow("cancel") << withLine(fullFile(), 22, "x") << "file" << int(Close::Cancel) << design;
}

void ConfigDialogTest::fileThatCannotBeRead()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, kind);
    QFETCH(int, close);
    QFETCH(QString, controls);
    ConfigFixture f;
    if (kind == QLatin1String("file"))
        f.writeConfig(lines);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Config.QIV")));
    QString seen;
    QString nr;
    const QString answer = f.configIt([&](QWidget *dialog) {
        seen = controlSummary(dialog);
        nr = label(dialog, "LabelNr2")->text();
        // Changing a control changes nothing of that.
        radios(dialog, "TrayOrBar").at(0)->click();
        closeBy(dialog, Close(close));
    });
    QCOMPARE(seen, controls);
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
    // The user is told, unless the user cancelled anyway.
    if (Close(close) == Close::Cancel) {
        QVERIFY(f.boxes.asked().isEmpty());
    } else {
        QCOMPARE(f.boxes.asked().size(), 1);
        QCOMPARE(f.boxes.asked().first().kind, BoxKind::Information);
        QVERIFY(f.boxes.texts().first().contains(QStringLiteral("nicht gelesen")));
    }
}

void ConfigDialogTest::answerByChangedControl_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line"); // "number=value" written

    QTest::newRow("zoom") << "ZoomGroup" << QList<int>{5} << "Restart" << "22=5";
    QTest::newRow("zoom and back") << "ZoomGroup" << QList<int>{5, 3} << "Restart" << "22=3";
    QTest::newRow("zoom item already chosen") << "ZoomGroup" << QList<int>{3} << "" << "22=3";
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
    QCOMPARE(f.configLines().at(line.section(QLatin1Char('='), 0, 0).toInt()), line.section(QLatin1Char('='), 1));
}

void ConfigDialogTest::secondCallAfterCancel()
{
    ConfigFixture f;
    f.writeConfig(fullFile());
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
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Config.QIV")); });
    bool stillOpen = false;
    const QString answer = f.configIt([&](QWidget *dialog) {
        radios(dialog, "ZoomGroup").at(1)->click();
        closeBy(dialog, Close::Ok);
        stillOpen = dialog->isVisible();
        closeBy(dialog, Close::Cancel);
    });
    platform::setWriteFailureForTest(nullptr);
    QVERIFY(stillOpen);
    QCOMPARE(answer, QStringLiteral("Cancel"));
    QCOMPARE(f.boxes.asked().size(), 1);
    QCOMPARE(f.boxes.asked().first().kind, BoxKind::Error);
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("kann nicht erstellt werden")));
    QCOMPARE(f.configLines(), f.placed(fullFile()));
}

void ConfigDialogTest::startPage_data()
{
    QTest::addColumn<QString>("startPage");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("node");

    for (const char *name : {"Info", "Skins", "Backup", "Extra", "Layout", "Plugins"})
        QTest::newRow(name) << name << name << name;
    QTest::newRow("lower case") << "skins" << "Layout" << "";
    QTest::newRow("unknown") << "Drucken" << "Layout" << "";
}

void ConfigDialogTest::startPage()
{
    QFETCH(QString, startPage);
    QFETCH(QString, page);
    QFETCH(QString, node);
    ConfigFixture f;
    f.writeConfig(fullFile());
    QString shownPage;
    QString selectedNode;
    f.configIt(
        [&](QWidget *dialog) {
            shownPage = dialog->findChild<QStackedWidget *>(QStringLiteral("ConfigNotebook"))->currentWidget()->objectName();
            QTreeWidgetItem *current = dialog->findChild<QTreeWidget *>(QStringLiteral("TreeView1"))->currentItem();
            selectedNode = current ? current->text(0) : QString();
            closeBy(dialog, Close::Cancel);
        },
        startPage);
    QCOMPARE(shownPage, page);
    QCOMPARE(selectedNode, node);
}

void ConfigDialogTest::placeAndZoomItemsByScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("zoomLine");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("enabled");

    QTest::newRow("1280") << QSize(1280, 1024) << "3" << QPoint(324, 285) << "1111111";
    QTest::newRow("1024") << QSize(1024, 768) << "3" << QPoint(196, 157) << "0111111";
    // The chosen item stays chosen, greyed or not.
    QTest::newRow("800, chosen item greyed") << QSize(800, 600) << "1" << QPoint(84, 73) << "0001111";
    QTest::newRow("640") << QSize(640, 480) << "3" << QPoint(4, 13) << "0000011";
}

void ConfigDialogTest::placeAndZoomItemsByScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, zoomLine);
    QFETCH(QPoint, place);
    QFETCH(QString, enabled);
    ConfigFixture f;
    platform::setScreenSizeForTest(screen);
    f.writeConfig(withLine(fullFile(), 22, zoomLine));
    QPoint seenPlace;
    QString seenEnabled;
    f.configIt([&](QWidget *dialog) {
        seenPlace = dialog->pos();
        for (QRadioButton *item : radios(dialog, "ZoomGroup"))
            seenEnabled += item->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        closeBy(dialog, Close::Ok);
    });
    QCOMPARE(seenPlace, place);
    QCOMPARE(seenEnabled, enabled);
    QCOMPARE(f.configLines().at(22), zoomLine);
}

void ConfigDialogTest::fieldFont()
{
    ConfigFixture f;
    f.writeConfig(fullFile());
    QStringList families;
    auto familiesOf = [](QWidget *dialog) {
        QStringList out;
        for (const char *name : {"OKButton", "StayOnTop", "LabelName2", "SetBackupPath", "FontGroup", "GroupPlugins",
                                 "lblCalculatorPlugin"})
            out << dialog->findChild<QWidget *>(QLatin1String(name))->font().family();
        out << radios(dialog, "ZoomGroup").at(0)->font().family();
        return out.join(QLatin1Char(','));
    };
    f.configIt([&](QWidget *dialog) {
        families << familiesOf(dialog);
        radios(dialog, "FontGroup").at(2)->click();
        families << familiesOf(dialog);
        closeBy(dialog, Close::Ok);
    });
    // The slot labels keep their own font.
    QCOMPARE(families.at(0), QStringLiteral("Arial,Arial,Arial,Arial,Arial,Arial,Times New Roman,Arial"));
    QCOMPARE(families.at(1), QStringLiteral("Tahoma,Tahoma,Tahoma,Tahoma,Tahoma,Tahoma,Times New Roman,Tahoma"));
    QCOMPARE(f.configLines().at(32), QStringLiteral("Tahoma"));
}

void ConfigDialogTest::stayOnTop_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("topmost");
    QTest::addColumn<QString>("written");

    QTest::newRow("from the file") << "1" << false << true << "1";
    QTest::newRow("off") << "0" << false << false << "0";
    QTest::newRow("checked by the user") << "0" << true << true << "1";
    QTest::newRow("unchecked by the user stays topmost") << "1" << true << true << "0";
}

void ConfigDialogTest::stayOnTop()
{
    QFETCH(QString, line);
    QFETCH(bool, check);
    QFETCH(bool, topmost);
    QFETCH(QString, written);
    ConfigFixture f;
    f.writeConfig(withLine(fullFile(), 23, line));
    bool onTop = false;
    f.configIt([&](QWidget *dialog) {
        if (check)
            dialog->findChild<QCheckBox *>(QStringLiteral("StayOnTop"))->click();
        onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        closeBy(dialog, Close::Ok);
    });
    QCOMPARE(onTop, topmost);
    QCOMPARE(f.configLines().at(23), written);
}

void ConfigDialogTest::languages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");

    // FontGroup's caption and hint, TrayOrBar's items, LabelDatum's caption, LabelDatum2's
    // hint, the count of usable slots, LabelGroesse's hint.
    QTest::newRow("English") << "English"
                             << QStringList{"Font in Fields", "Select a font for the fields", "Taskbar|System Tray",
                                            "Date:", "Last time you changed & saved this Site",
                                            "0 / 10 Plugins installed", ""};
    QTest::newRow("Deutsch") << "Deutsch"
                             << QStringList{"Schriftart", "Wählen Sie die Schriftart für die Notizfelder aus",
                                            "Taskleiste|Symbol", "Datum:",
                                            "An diesem Zeitpunk wurde die aktuelle Site das letzte Mal verändert und "
                                            "gespeichert",
                                            "0 / 10 Plugins installiert", ""};
    QTest::newRow("other") << "deutsch"
                           << QStringList{"Font in Fields", "", "Taskbar|System Tray", "Date:", "",
                                          "0 / 10 Plugins installed", ""};
}

void ConfigDialogTest::languages()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    ConfigFixture f;
    QStringList lines = fullFile();
    for (int line = 37; line < 65; line += 3)
        lines[line] = QString();
    f.writeConfig(lines);
    QStringList seen;
    QString trayItem;
    const QString answer = f.configIt(
        [&](QWidget *dialog) {
            auto *font = dialog->findChild<QGroupBox *>(QStringLiteral("FontGroup"));
            QStringList tray;
            for (QRadioButton *item : radios(dialog, "TrayOrBar"))
                tray << item->text();
            seen << font->title() << font->toolTip() << tray.join(QLatin1Char('|'))
                 << label(dialog, "LabelDatum")->text() << label(dialog, "LabelDatum2")->toolTip()
                 << label(dialog, "lblPluginStatusText")->text() << label(dialog, "LabelGroesse")->toolTip();
            trayItem = controlSummary(dialog);
            closeBy(dialog, Close::Ok);
        },
        QStringLiteral("Info"), language);
    QCOMPARE(seen, texts);
    // New item captions change neither the choice nor the answer.
    QCOMPARE(trayItem, QStringLiteral("zoom 3 top 0 tray 0 wrap 0 font 1 browser 1"));
    QCOMPARE(answer, QString());
}

QTEST_MAIN(ConfigDialogTest)
#include "ConfigDialogTest.moc"
