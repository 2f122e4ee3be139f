// Switching sites and pages, the double-click window, the exits, minimising and the tray.
#include "FormFixture.h"
#include "FileAttributes.h"
#include "ModalDriver.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "TrayIcon.h"
#include "UxColorButton.h"
#include "WindowControl.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace {

TForm1 *startWithSites(FormFixture &f, const QString &trayMode = QStringLiteral("0"))
{
    f.writeThreeSites();
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    config[25] = trayMode;
    platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config);
    return f.start();
}

// By default a left click at (5, 5), inside the widget's top-left corner.
void click(QWidget *w, QPoint at = QPoint(5, 5), Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(w, button, Qt::NoModifier, at);
}

// The centre of a tab's rectangle, so a click there lands on that tab.
QPoint tabCentre(controls::TabSet *tabs, int index) { return tabs->tabRect(index).center(); }

// Answers the name prompt of the dialog library with a name.
struct NamePrompt : ModalDriver {
    // Given to ModalDriver as a callback that fills the dialog's "InputEdit" with the name and
    // presses "Button1". The tests check ran() to learn whether a prompt appeared at all.
    explicit NamePrompt(const QString &name)
        : ModalDriver([name](QWidget *dialog) {
              auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("InputEdit"));
              edit->setText(name);
              dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
          })
    {
    }
};

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void switchSavesOnlyAChangedSite();
    void clickOnTheOpenSiteDoesNothing();
    void selectedButtonStandsApart();
    void tabsAndScrollBarStayInStep();
    void secondClickOnOneTabRenamesIt();
    void clicksOnTwoTabsDoNotRename();
    void rightClickOnASiteSwitchesFirst();
    void rightClickOnTheTabs();
    void clickOnAnUnnamedButtonRenamesAtOnce();
    void savingExitWritesAndEnds();
    void closeRequestTakesTheSavingExit();
    void failedWriteAtExitKeepsTheProgramOpen();
    void configWriteFailureStillSavesTheSite();
    void configIsWrittenOnlyWhenItChanges();
    void exitWithoutSavingReleasesOnlyItsOwnLock();
    void minimisingSavesFirst();
    void trayMenuFollowsTheState();
    void trayModeShowsOneIconAndNoTaskbarButton();
    void stayOnTopToggles();
    void framePicturesDragOnlyWithTheLeftButton();
};

// Leaving an unchanged site must not rewrite it; leaving a changed one must save it and release
// its lock.
void TestNavigation::switchSavesOnlyAChangedSite()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    const QDateTime unchanged = QFileInfo(f.path(QStringLiteral("01 Site.QIV"))).lastModified();
    // The pause keeps a rewrite of the file from sharing the recorded modification time.
    QTest::qWait(20);
    click(form->Site(2));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("2"));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"Site 2"});
    QCOMPARE(QFileInfo(f.path(QStringLiteral("01 Site.QIV"))).lastModified(), unchanged);

    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("!"));
    click(form->Site(3));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("3"));
    QCOMPARE(f.fileLines(QStringLiteral("02 Site.QIV")).at(39), QStringLiteral("!Site 2"));
    QVERIFY(!platform::isReadOnly(f.path(QStringLiteral("02 Site.QIV"))));
    // Every switch shows the first page.
    QCOMPARE(form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex(), 0);
}

// Clicking the open site neither logs a site click nor reloads it, so the unsaved "changed" text
// survives. logSize limits the log checks to entries written after the click.
void TestNavigation::clickOnTheOpenSiteDoesNothing()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->Rich(1)->setLines({QStringLiteral("changed")});
    const int logSize = form->logLines().size();
    form->SiteClick(form->Site(1));
    QVERIFY(!form->logLines().mid(logSize).contains(QStringLiteral("(Site Click)")));
    QVERIFY(!form->logLines().mid(logSize).contains(QStringLiteral("(Load Begin)")));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"changed"});
}

// The selected site's button sits 1 pixel from the panel's left edge and the others sit at 9, an
// 8-pixel step. After switching to site 12, site 1 moves out to 9.
void TestNavigation::selectedButtonStandsApart()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    const int panel = form->control<QWidget>(QStringLiteral("SitePanel"))->x();
    QCOMPARE(form->Site(1)->x(), panel + 1);
    QCOMPARE(form->Site(2)->x(), panel + 9);
    form->SiteClick(form->Site(12));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("12"));
    QCOMPARE(form->Site(12)->x(), panel + 1);
    QCOMPARE(form->Site(1)->x(), panel + 9);
    // The unnamed open site's button stays visible; unnamed others are hidden at the next test.
    form->TestSites();
    QVERIFY(form->Site(12)->isVisibleTo(form));
    QVERIFY(!form->Site(13)->isVisibleTo(form));
}

// The scroll bar, the tab set and the notebook follow one another both ways: bar value 3 moves the
// tab and the page to 3, and a click on tab 5 moves the bar and the page to 5.
void TestNavigation::tabsAndScrollBarStayInStep()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    auto *bar = form->control<QScrollBar>(QStringLiteral("ScrollBar1"));
    auto *book = form->control<QStackedWidget>(QStringLiteral("Notebook1"));
    bar->setValue(3);
    QCOMPARE(tabs->tabIndex(), 3);
    QCOMPARE(book->currentIndex(), 3);
    click(tabs, tabCentre(tabs, 5));
    QCOMPARE(bar->value(), 5);
    QCOMPARE(book->currentIndex(), 5);
    QVERIFY(form->logLines().contains(QStringLiteral("(Scroll Bar Change)")));
}

// The first click selects tab 2; a second click on the same tab while the double-click timer runs
// opens the name prompt. The rename marks the site modified.
void TestNavigation::secondClickOnOneTabRenamesIt()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    click(tabs, tabCentre(tabs, 2));
    NamePrompt prompt(QStringLiteral("Küche"));
    click(tabs, tabCentre(tabs, 2));
    QVERIFY(prompt.ran());
    QCOMPARE(tabs->tabText(2), QStringLiteral("Küche"));
    QVERIFY(form->st.Modified);

    // After a tick of the double-click timer the next click is a first click again.
    form->TimerDoubleClickTimer();
    NamePrompt none(QStringLiteral("nie"));
    click(tabs, tabCentre(tabs, 2));
    // The wait gives a prompt, if one were shown, the chance to run.
    QTest::qWait(30);
    QVERIFY(!none.ran());
    QCOMPARE(tabs->tabText(2), QStringLiteral("Küche"));
}

// Clicks on two different tabs never rename. The timer is still running afterwards, so the second
// click began a new pending period.
void TestNavigation::clicksOnTwoTabsDoNotRename()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    NamePrompt none(QStringLiteral("nie"));
    click(tabs, tabCentre(tabs, 1));
    click(tabs, tabCentre(tabs, 2));
    QTest::qWait(30);
    QVERIFY(!none.ran());
    QVERIFY(form->control<QTimer>(QStringLiteral("TimerDoubleClick"))->isActive());
}

// A right press switches to site 3 before the menu opens, and the menu remembers site 3's button.
void TestNavigation::rightClickOnASiteSwitchesFirst()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *menu = form->control<QMenu>(QStringLiteral("PopupSites"));
    QTest::mousePress(form->Site(3), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("3"));
    QVERIFY(menu->isVisible());
    QCOMPARE(form->popupSiteButton(), form->Site(3));
    menu->close();
    for (const char *item : {"RenameSite1", "ClearSite1", "MoveUp1", "MoveDown1", "Print1", "MenueDesign"})
        QVERIFY2(form->control<QAction>(QLatin1String(item)), item);
}

// A right click on tab 3 selects it and opens the page menu, which QTRY_VERIFY waits for. A right
// click 20 pixels past tab 5, from page 0, selects the last tab and opens no menu. The wait gives
// a late menu time to appear.
void TestNavigation::rightClickOnTheTabs()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    auto *pages = form->control<QMenu>(QStringLiteral("PopupPages"));
    QTest::mouseClick(tabs, Qt::RightButton, Qt::NoModifier, tabCentre(tabs, 3));
    QCOMPARE(tabs->tabIndex(), 3);
    QTRY_VERIFY(pages->isVisible());
    pages->close();

    // Beside the tabs on the first page: the last tab, and no menu.
    tabs->setTabIndex(0);
    const QPoint beside(tabs->tabRect(5).right() + 20, tabs->height() / 2);
    QTest::mouseClick(tabs, Qt::RightButton, Qt::NoModifier, beside);
    QCOMPARE(tabs->tabIndex(), 5);
    QTest::qWait(20);
    QVERIFY(!pages->isVisible());
}

// A plain single click on an unnamed button switches to that site and asks for its name at once.
void TestNavigation::clickOnAnUnnamedButtonRenamesAtOnce()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->AllSitesVisible();
    NamePrompt prompt(QStringLiteral("Neu"));
    click(form->Site(7));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("7"));
    QVERIFY(prompt.ran());
    QCOMPARE(form->Site(7)->caption(), QStringLiteral("Neu"));
}

void TestNavigation::savingExitWritesAndEnds()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    QFile playList(f.path(QStringLiteral("OutList.m3u")));
    QVERIFY(playList.open(QIODevice::WriteOnly));
    playList.close();
    form->Rich(2)->setFocus();
    QTest::keyClicks(form->Rich(2), QStringLiteral("ende"));
    form->SiteClick(form->Site(2)); // the open site changes, so the config records site 2
    form->Rich(2)->setFocus();
    QTest::keyClicks(form->Rich(2), QStringLiteral("zwei"));
    QTest::keyClick(form->Rich(2), Qt::Key_Escape);
    QVERIFY(form->exitRequested());
    QVERIFY(!QFile::exists(f.path(QStringLiteral("OutList.m3u"))));
    QCOMPARE(f.fileLines(QStringLiteral("02 Site.QIV")).at(41), QStringLiteral("zwei"));
    QVERIFY(!platform::isReadOnly(f.path(QStringLiteral("02 Site.QIV"))));
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(0), QStringLiteral("2"));
    const QStringList log = form->logLines();
    QVERIFY(log.indexOf(QStringLiteral("[Form Close Begin]")) < log.indexOf(QStringLiteral("(Save Begin)"),
                                                                              log.lastIndexOf(QStringLiteral("(Exit Icon Click)"))));
    QCOMPARE(log.last(), QStringLiteral("(Exit Icon End)"));
}

// close() returns false: the close request is refused and routed into the saving exit. The three
// log entries follow each other directly.
void TestNavigation::closeRequestTakesTheSavingExit()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    QVERIFY(!form->close());
    QVERIFY(form->exitRequested());
    const QStringList log = form->logLines();
    const int start = log.indexOf(QStringLiteral("(Exit Click)"));
    QVERIFY(start >= 0);
    QCOMPARE(log.mid(start, 3), (QStringList{"(Exit Click)", "(Exit Icon Click)", "[Form Close Begin]"}));
    QCOMPARE(log.last(), QStringLiteral("(Exit Icon End)"));
}

// The predicate makes every write to a path ending in "Site.QIV" fail. The exit must then stop and
// keep the typed text, showing one box that names the file. With the predicate cleared by nullptr,
// the same exit succeeds and writes the text.
void TestNavigation::failedWriteAtExitKeepsTheProgramOpen()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->Rich(4)->setFocus();
    QTest::keyClicks(form->Rich(4), QStringLiteral("kostbar"));
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Site.QIV")); });
    form->Exit1Click();
    QVERIFY(!form->exitRequested());
    QCOMPARE(form->Rich(4)->lines(), QStringList{"kostbar"});
    QCOMPARE(f.boxes.texts().size(), 1);
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("01 Site.QIV wurde NICHT! gespeichert")));
    // Once the file can be written, leaving works.
    platform::setWriteFailureForTest(nullptr);
    form->Exit1Click();
    QVERIFY(form->exitRequested());
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(43), QStringLiteral("kostbar"));
}

// A failed config write does not stop the exit. Its single box names only the config, and the site
// is written anyway.
void TestNavigation::configWriteFailureStillSavesTheSite()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->Rich(1)->setLines({QStringLiteral("gerettet")});
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Config.QIV")); });
    form->Exit1Click();
    QVERIFY(form->exitRequested());
    // The one box names the configuration, which was not written; the site was.
    QCOMPARE(f.boxes.texts().size(), 1);
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("Config.QIV kann nicht erstellt werden")));
    QVERIFY(!f.boxes.texts().first().contains(QStringLiteral("Site.QIV")));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(39), QStringLiteral("gerettet"));
}

// The first aChange flushes the plugin defaults. After that the predicate only counts config
// writes and returns false, so nothing fails. Unchanged state writes nothing; the caption change
// writes once; a further unchanged call adds nothing and raises no box.
void TestNavigation::configIsWrittenOnlyWhenItChanges()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    // The plugin slots' defaults reach the file with the write after the start's; from then on
    // the file holds what the window would write.
    form->aChange(form);
    int writes = 0;
    platform::setWriteFailureForTest([&writes](const QString &path) {
        writes += path.endsWith(QLatin1String("Config.QIV"));
        return false;
    });
    form->aChange(form);
    QCOMPARE(writes, 0);
    form->Site(2)->setCaption(QStringLiteral("umbenannt"));
    form->aChange(form);
    QCOMPARE(writes, 1);
    QVERIFY(f.fileLines(QStringLiteral("Config.QIV")).contains(QStringLiteral("umbenannt")));
    form->aChange(form);
    platform::setWriteFailureForTest(nullptr);
    QCOMPARE(writes, 1);
    QVERIFY(f.boxes.texts().isEmpty());
}

// Typing takes the lock by making the file read-only. Exiting without saving restores the file's
// write access but leaves the site, the config and the play list exactly as they were.
void TestNavigation::exitWithoutSavingReleasesOnlyItsOwnLock()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    const QStringList siteBefore = f.fileLines(QStringLiteral("01 Site.QIV"));
    const QStringList configBefore = f.fileLines(QStringLiteral("Config.QIV"));
    QFile playList(f.path(QStringLiteral("OutList.m3u")));
    QVERIFY(playList.open(QIODevice::WriteOnly));
    playList.close();
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("weg"));
    QVERIFY(platform::isReadOnly(f.path(QStringLiteral("01 Site.QIV"))));
    form->ExitButtonClick();
    QVERIFY(form->exitRequested());
    QVERIFY(!platform::isReadOnly(f.path(QStringLiteral("01 Site.QIV"))));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")), siteBefore);
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")), configBefore);
    QVERIFY(QFile::exists(f.path(QStringLiteral("OutList.m3u"))));

    // Another instance's lock stays.
    FormFixture g;
    // Here the file is made read-only before typing, as another instance would hold it. Ok answers
    // the locked box, and the exit must leave that read-only bit in place.
    TForm1 *other = startWithSites(g);
    QVERIFY(other);
    platform::setReadOnly(g.path(QStringLiteral("01 Site.QIV")));
    g.boxes.queueAnswer(platform::BoxAnswer::Ok);
    other->Rich(1)->setFocus();
    QTest::keyClicks(other->Rich(1), QStringLiteral("x"));
    other->ExitButtonClick();
    QVERIFY(platform::isReadOnly(g.path(QStringLiteral("01 Site.QIV"))));
}

// Minimising saves the modified site first and records the window's left edge of 77. Opening again
// shows the window at (77, 66) and clears both minimised flags.
void TestNavigation::minimisingSavesFirst()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->move(77, 66);
    form->Rich(1)->setLines({QStringLiteral("vor dem Minimieren")});
    QVERIFY(form->st.Modified);
    form->ImageMinClick();
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(39), QStringLiteral("vor dem Minimieren"));
    QVERIFY(form->st.MinimizedToTray);
    QVERIFY(form->applicationMinimized());
    QCOMPARE(form->st.WindowLeft, 77);
    form->MenueOpenClick();
    QVERIFY(!form->applicationMinimized());
    QVERIFY(!form->st.MinimizedToTray);
    QVERIFY(form->isVisible());
    QCOMPARE(form->pos(), QPoint(77, 66));
}

// Tray mode "1". Plugin slot 8 fills tray item 9 with its name. While the window is shown, only
// the minimise entry of the pair is visible; after minimising, "Wiederherstellen" replaces it.
void TestNavigation::trayMenuFollowsTheState()
{
    platform::TrayTestHook tray;
    FormFixture f;
    TForm1 *form = startWithSites(f, QStringLiteral("1"));
    QVERIFY(form);
    form->st.Plugins[0] = {QStringLiteral("Rechner"), QStringLiteral("0"), QStringLiteral("/nowhere/calc")};
    form->st.Plugins[8] = {QStringLiteral("Hilfe"), QStringLiteral("0"), QStringLiteral("hilfe@example.org")};
    auto *menu = form->control<QMenu>(QStringLiteral("PopupSymbol"));
    auto item = [&](const char *name) { return form->control<QAction>(QLatin1String(name)); };
    form->PopupSymbolPopup();
    QVERIFY(item("MenueTrayMinimize")->isVisible());
    QVERIFY(!item("MenueOpen")->isVisible());
    QVERIFY(!item("MenueCalculatorTray")->isVisible());
    QVERIFY(item("mnuPluginTray9")->isVisible());
    QCOMPARE(item("mnuPluginTray9")->text(), QStringLiteral("Hilfe"));
    QCOMPARE(item("Exit1")->text(), QStringLiteral("Beenden"));

    form->ImageMinClick();
    QVERIFY(!form->isVisible());
    form->PopupSymbolPopup();
    QVERIFY(!item("MenueTrayMinimize")->isVisible());
    QVERIFY(item("MenueOpen")->isVisible());
    QCOMPARE(item("MenueOpen")->text(), QStringLiteral("Wiederherstellen"));
    Q_UNUSED(menu);

    // A left press on the icon brings the window back where it was.
    const QPoint before = QPoint(form->st.WindowLeft, form->st.WindowTop);
    // A left press on icon 100 restores the window to its stored position, whose left edge is 20.
    QVERIFY(tray.pressLeft(100));
    QVERIFY(form->isVisible());
    QCOMPARE(form->pos(), before);
    QCOMPARE(form->st.WindowLeft, 20);
    QVERIFY(form->logLines().contains(QStringLiteral("(Left Click On Icon)")));
}

// Tray mode "1" adds exactly one icon, identifier 100, with tip "QIV" and callback 1025, and shows
// no taskbar button. Exiting removes the icon. Mode "2" adds no icon at all.
void TestNavigation::trayModeShowsOneIconAndNoTaskbarButton()
{
    platform::TrayTestHook tray;
    FormFixture f;
    TForm1 *form = startWithSites(f, QStringLiteral("1"));
    QVERIFY(form);
    QCOMPARE(tray.addedIdentifiers(), QList<int>{100});
    QVERIFY(!platform::taskbarButtonShown(form));
    QCOMPARE(form->trayIconData().tip, QStringLiteral("QIV"));
    QCOMPARE(form->trayIconData().callbackMessage, 1025);
    form->Exit1Click();
    QVERIFY(tray.addedIdentifiers().isEmpty());

    platform::TrayTestHook none;
    FormFixture g;
    TForm1 *bar = startWithSites(g, QStringLiteral("2"));
    QVERIFY(bar);
    QVERIFY(none.addedIdentifiers().isEmpty());
}

void TestNavigation::stayOnTopToggles()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *item = form->control<QAction>(QStringLiteral("MenueStayOnTop"));
    QVERIFY(!item->isChecked());
    form->MenueStayOnTopClick();
    QVERIFY(item->isChecked());
    QVERIFY(platform::staysOnTop(form));
    form->SaveConfig(form);
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(23), QStringLiteral("1"));
    form->MenueStayOnTopClick();
    QVERIFY(!item->isChecked());
    QVERIFY(!platform::staysOnTop(form));
}

// A right click on the top picture starts no window move; a left click starts exactly one. A right
// click on the right picture shows all 20 site buttons and sets ClickPending, without starting
// another move.
void TestNavigation::framePicturesDragOnlyWithTheLeftButton()
{
    platform::WindowTestHook moves;
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *top = form->control<QWidget>(QStringLiteral("ImageTop"));
    QTest::mouseClick(top, Qt::RightButton, Qt::NoModifier, QPoint(40, 5));
    QVERIFY(moves.movesStarted().isEmpty());
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, QPoint(40, 5));
    QCOMPARE(moves.movesStarted().size(), 1);
    // The right picture shows every site button with either button and opens the double-click window.
    QTest::mouseClick(form->control<QWidget>(QStringLiteral("ImageRight")), Qt::RightButton, Qt::NoModifier,
                      QPoint(5, 400));
    for (int n = 1; n <= 20; ++n)
        QVERIFY(form->Site(n)->isVisibleTo(form));
    QVERIFY(form->st.ClickPending);
    QCOMPARE(moves.movesStarted().size(), 1);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
