// Starting the main window on a program folder: the files it creates and what it shows.
#include "FormFixture.h"
#include "SiteFile.h"
#include "UxColorButton.h"

#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QToolTip>

// Each slot builds its own FormFixture, so no slot depends on the folder, files or recorded boxes
// of another.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void firstStartCreatesBothFilesAndGreets();
    void secondStartDoesNotGreet();
    void startUpLogsItsStepsInOrder();
    void damagedConfigurationStartsOnSiteOne_data();
    void damagedConfigurationStartsOnSiteOne();
    void startsOnTheConfiguredSiteAndPage();
    void qtPartsSpeakGerman();
};

// start() runs here with no writeConfig before it, unlike the later slots, and the checks then
// read the files that this start writes.
void TestStartup::firstStartCreatesBothFilesAndGreets()
{
    FormFixture f;
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(form->isVisible());

    const QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    // Worked layout: 65 lines, with the start marker and version at index 34 and the captions of
    // sites 1 and 2 at indices 2 and 3, that is at index 1 + site.
    QCOMPARE(config.size(), 65);
    QCOMPARE(config.at(34), QStringLiteral("Start! V 1.55"));
    QCOMPARE(config.mid(2, 2), (QStringList{"ToDo", "Notizen"}));
    // The defaults of the plugin slots reach the file with the next write.
    QVERIFY(config.at(35).isEmpty());

    const QStringList site = f.fileLines(QStringLiteral("01 Site.QIV"));
    // 63 is the size of a site file whose fields are all empty; the store-fault tests count saved
    // sites as 63 plus their field lines.
    QCOMPARE(site.size(), 63);
    QCOMPARE(site.mid(28, 6), QStringList(6, QStringLiteral(" - ")));
    QCOMPARE(site.at(34), QStringLiteral("V 1.55"));
    QCOMPARE(site.at(38), QStringLiteral("@@@END OF DESC@@@"));
    QCOMPARE(site.last(), QStringLiteral("@@@END OF FILE@@@"));
    QCOMPARE(form->Site(1)->caption(), QStringLiteral("ToDo"));
    QCOMPARE(form->Site(2)->caption(), QStringLiteral("Notizen"));

    // Hints come after 400 ms, on the design's light blue, on every control, styled or not.
    for (const char *name : {"Rich1", "TabSet1", "EditFind"}) {
        const QWidget *w = form->control<QWidget>(QLatin1String(name));
        // The widget is passed to styleHint, so each control's own style is asked for the 400 ms
        // delay, not only the application's.
        QCOMPARE(w->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, w), 400);
    }
    // QToolTip::palette is the application-wide tooltip palette, so this one check covers every
    // hint.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0x70, 0xB0, 0xEB));

    // The first welcome box is empty and shows nothing; the other three come in order.
    QCOMPARE(f.boxes.texts(),
             (QStringList{QStringLiteral("Hier kannst Du endlich alle Notizen und Bookmark's, die Du brauchst, an "
                                         "einem einzigen Ort speichern und alles blitzschnell wiederfinden!"),
                          QStringLiteral("Kleine Anmerkung:  QIV speichert beim Beenden alle Änderungen automatisch!"),
                          QStringLiteral("Vielen Dank, dass Du QIV ausprobierst! Es wird Dir sicher sehr nützlich "
                                         "sein!  ;-)")}));
    // Every box asked, not only those with text, must carry the caption Information.
    for (const platform::AskedBox &box : f.boxes.asked())
        QCOMPARE(box.caption, QStringLiteral("Information"));
    // The last welcome text is written to the log as well as shown in a box.
    QVERIFY(form->logLines().contains(f.boxes.texts().last()));
    // The slots were filled after the boxes.
    QCOMPARE(form->st.Plugins[2].name, QStringLiteral("Kesto-Timer"));
}

void TestStartup::secondStartDoesNotGreet()
{
    // f.form.reset() drops the first window, so the second start() works on the files the first
    // one left. boxes.clear() forgets the greetings, so the empty check sees only the second
    // start.
    FormFixture f;
    QVERIFY(f.start());
    f.form.reset();
    f.boxes.clear();
    QVERIFY(f.start());
    QVERIFY(f.boxes.asked().isEmpty());
    // Site 1's caption comes back from the Config.QIV written by the first start.
    QCOMPARE(f.form->Site(1)->caption(), QStringLiteral("ToDo"));
}

void TestStartup::startUpLogsItsStepsInOrder()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    const QStringList log = form->logLines();
    // The log opens with a fixed five-line header. A line holding one space ends it, and the same
    // line follows (Creation End) and closes the log.
    QCOMPARE(log.mid(0, 5), (QStringList{"[Form Create]", "Version: V 1.55", "Screen Width: 1280",
                                         "Screen Height: 1024", " "}));
    QCOMPARE(log.at(5), QStringLiteral("(Creation Scale)"));
    auto indexOf = [&](const QString &line) { return log.indexOf(line); };
    QVERIFY(indexOf("(Creation Scale End)") < indexOf("(Creation Load From Config)"));
    QVERIFY(indexOf("(Creation Load From Config)") < indexOf("(Creation End)"));
    QCOMPARE(log.at(indexOf("(Creation End)") + 1), QStringLiteral(" "));
    QCOMPARE(log.at(indexOf("(Creation End)") + 2), QStringLiteral("(Timer 1 Start der Anwendung)"));
    QVERIFY(indexOf("(Load Begin)") > indexOf("(Timer 1 Start der Anwendung)"));
    // The timer step is the last thing start-up logs.
    QCOMPARE(log.mid(log.size() - 2), (QStringList{"(Timer 1 End)", " "}));
    // Filling the fields is no edit.
    QVERIFY(!log.contains(QStringLiteral("[T] Text Edit")));
    // Loading the fields neither logs a text edit nor sets Modified.
    QVERIFY(!form->st.Modified);
}

void TestStartup::damagedConfigurationStartsOnSiteOne_data()
{
    QTest::addColumn<QString>("line0");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("not a number") << "x" << true;
    // "25" and "0" are out of range but are not logged as damage, yet they still start on site 1.
    // Only "x" counts as damaged.
    QTest::newRow("outside 1 to 20") << "25" << false;
    QTest::newRow("zero") << "0" << false;
}

void TestStartup::damagedConfigurationStartsOnSiteOne()
{
    QFETCH(QString, line0);
    QFETCH(bool, damaged);
    FormFixture f;
    f.writeConfig(line0);
    TForm1 *form = f.start();
    QVERIFY(form);
    // Every row ends on site 1, and that site's file exists after start.
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
    QVERIFY(QFile::exists(f.path(QStringLiteral("01 Site.QIV"))));
    const QString sys1 = QStringLiteral("01 SYS - Config.QIV enthält Fehler. Die Datei wird nun regeneriert!");
    QCOMPARE(form->logLines().contains(sys1), damaged);
    // "Sys#1" is only logged, never shown.
    QVERIFY(!f.boxes.texts().contains(sys1));
    // The next write leaves a complete file.
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(0), QStringLiteral("1"));
}

void TestStartup::startsOnTheConfiguredSiteAndPage()
{
    FormFixture f;
    f.writeConfig(QStringLiteral("12"), {"a", "b", "", "", "", "", "", "", "", "", "", "Zwölf"});
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    // Index 1 is patched to 3 and written back before start; the notebook then opens on page index
    // 3.
    config[1] = QStringLiteral("3");
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config));
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->st.CurrentSite, QStringLiteral("12"));
    QVERIFY(QFile::exists(f.path(QStringLiteral("12 Site.QIV"))));
    QCOMPARE(form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex(), 3);
    // A missing site file drops the open site's name.
    QCOMPARE(form->Site(12)->caption(), QString());
    QVERIFY(form->Site(12)->isVisible());
    // Site 3 got an empty name in the list above and is hidden. Site 12 stays visible though its
    // caption is now empty too, while it is the open site.
    QVERIFY(!form->Site(3)->isVisible());
    QVERIFY(form->Site(1)->isVisible());
}

// What Qt itself brings into the window, the edit menu of the search box among it, is German
// like the rest.
void TestStartup::qtPartsSpeakGerman()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it at
    // the end of the slot.
    std::unique_ptr<QMenu> menu(form->control<QLineEdit>(QStringLiteral("EditFind"))->createStandardContextMenu());
    QStringList items;
    for (const QAction *item : menu->actions()) {
        if (!item->isSeparator())
            items << item->text().section(QLatin1Char('\t'), 0, 0);
    }
    // The ampersands are the mnemonic marks and are compared as they are.
    QCOMPARE(items, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                                 "Löschen", "Alles auswählen"}));
}

// QTEST_MAIN, unlike the APPLESS form, creates the application object that the window and its
// widgets need.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
