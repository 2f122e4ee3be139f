// What the configuration dialog shows, called as QIV calls it: the start page, its place and
// the zoom items by screen, the field font, stay on top and the texts of each language.
#include "ConfigFixture.h"
#include "ConfigForm.h"

#include <QCheckBox>
#include <QtTest>

// Each test writes a Config.QIV, opens the dialog through ConfigFixture::configIt and records what
// the open dialog shows before closing it.
class ConfigDialogViewTest : public QObject {
    Q_OBJECT
private slots:
    void init() { platform::setScreenSizeForTest(QSize(1280, 1024)); }
    void startPage_data();
    void startPage();
    void placeAndZoomItemsByScreen_data();
    void placeAndZoomItemsByScreen();
    void fieldFont();
    void stayOnTop_data();
    void stayOnTop();
    void languages_data();
    void languages();
    void firstGermanCallShowsGermanStatus();
};

void ConfigDialogViewTest::startPage_data()
{
    QTest::addColumn<QString>("startPage");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("node");

    // Each known start page shows the stack page of that name and selects the tree node with the
    // same text.
    for (const char *name : {"Info", "Skins", "Backup", "Extra", "Layout", "Plugins"})
        QTest::newRow(name) << name << name << name;
    // The page name is matched case-sensitively: "skins" and an unknown name both fall back to the
    // Layout page with no node selected.
    QTest::newRow("lower case") << "skins" << "Layout" << "";
    QTest::newRow("unknown") << "Drucken" << "Layout" << "";
}

void ConfigDialogViewTest::startPage()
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
            // A tree with no current item gives an empty node name, which is what the fallback
            // rows expect.
            selectedNode = current ? current->text(0) : QString();
            closeBy(dialog, Close::Cancel);
        },
        startPage);
    QCOMPARE(shownPage, page);
    QCOMPARE(selectedNode, node);
}

void ConfigDialogViewTest::placeAndZoomItemsByScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("zoomLine");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("enabled");

    // Each place is a 632 x 454 window centred on the screen: (1280 − 632) / 2 = 324 and (1024 −
    // 454) / 2 = 285, and likewise (640 − 632) / 2 = 4 for the smallest screen.
    QTest::newRow("1280") << QSize(1280, 1024) << "3" << QPoint(324, 285) << "1111111";
    // Each character stands for one of the seven zoom items in order, 1 enabled and 0 greyed; the
    // larger steps are greyed first as the screen shrinks.
    QTest::newRow("1024") << QSize(1024, 768) << "3" << QPoint(196, 157) << "0111111";
    // The chosen item stays chosen, greyed or not.
    QTest::newRow("800, chosen item greyed") << QSize(800, 600) << "1" << QPoint(84, 73) << "0001111";
    // No step gives a window that a 640 x 480 screen can show, so the menu offers none either.
    QTest::newRow("640") << QSize(640, 480) << "3" << QPoint(4, 13) << "0000000";
}

void ConfigDialogViewTest::placeAndZoomItemsByScreen()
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
    // The zoom line is written back as read, even when the chosen item is greyed.
    QCOMPARE(f.configLines().at(22), zoomLine);
}

void ConfigDialogViewTest::fieldFont()
{
    ConfigFixture f;
    f.writeConfig(fullFile());
    QStringList families;
    // The listed controls and the first zoom item carry the field font; lblCalculatorPlugin is
    // listed to show that it does not.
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
        // Choosing the third font item restyles the controls at once, before the dialog is closed.
        radios(dialog, "FontGroup").at(2)->click();
        families << familiesOf(dialog);
        closeBy(dialog, Close::Ok);
    });
    // The slot labels keep their own font.
    QCOMPARE(families.at(0), QStringLiteral("Arial,Arial,Arial,Arial,Arial,Arial,Times New Roman,Arial"));
    QCOMPARE(families.at(1), QStringLiteral("Tahoma,Tahoma,Tahoma,Tahoma,Tahoma,Tahoma,Times New Roman,Tahoma"));
    QCOMPARE(f.configLines().at(32), QStringLiteral("Tahoma"));
}

void ConfigDialogViewTest::stayOnTop_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("topmost");
    QTest::addColumn<QString>("written");

    // The file value sets the window's topmost flag when the dialog opens; a user click can make
    // it topmost but never removes the flag, although 0 is still written.
    QTest::newRow("from the file") << "1" << false << true << "1";
    QTest::newRow("off") << "0" << false << false << "0";
    QTest::newRow("checked by the user") << "0" << true << true << "1";
    QTest::newRow("unchecked by the user stays topmost") << "1" << true << true << "0";
}

void ConfigDialogViewTest::stayOnTop()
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
        // The flag is read after any click, so it shows what the click did to the open window.
        onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        closeBy(dialog, Close::Ok);
    });
    QCOMPARE(onTop, topmost);
    QCOMPARE(f.configLines().at(23), written);
}

void ConfigDialogViewTest::languages_data()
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
    // Language names are matched case-sensitively: "deutsch" gets the English captions, but the
    // hints stay empty.
    QTest::newRow("other") << "deutsch"
                           << QStringList{"Font in Fields", "", "Taskbar|System Tray", "Date:", "",
                                          "0 / 10 Plugins installed", ""};
}

void ConfigDialogViewTest::languages()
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

// The status words are written into the labels while the file is read, before the captions
// of the language: the first German call of a process shows them in German all the same.
void ConfigDialogViewTest::firstGermanCallShowsGermanStatus()
{
    // Replacing dialogs::configUnit() with a fresh ConfigUnit makes this call behave as the
    // process's first, whatever earlier tests ran.
    dialogs::configUnit() = dialogs::ConfigUnit{};
    ConfigFixture f;
    f.writeConfig(fullFile());
    QStringList seen;
    f.configIt([&](QWidget *dialog) {
        seen << label(dialog, "lblBackup")->text() << label(dialog, "lblCalculatorPlugin")->text();
        closeBy(dialog, Close::Cancel);
    });
    // The braced list sits in extra parentheses because its comma would otherwise split the
    // QCOMPARE macro arguments.
    QCOMPARE(seen, (QStringList{"Letztes Backup: Mo, 1.Dez 10:00 ", "Nicht installiert:   /ziel/1"}));
}

QTEST_MAIN(ConfigDialogViewTest)
#include "ConfigDialogViewTest.moc"
