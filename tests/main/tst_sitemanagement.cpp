// Naming pages and sites, emptying a page, moving sites, and the plugin menus.
#include "FormFixture.h"
#include "FileAttributes.h"
#include "ModalDriver.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QStringList siteText(const QString &text)
{
    return sitefile::compose({QStringList(28), QStringList(6, QStringLiteral(" - ")), {}, false, true,
                              QList<QStringList>{{text}}});
}

// Writes a config naming five sites with the given site current, then files 01 to 0n. The "0%1"
// pattern gives correct names only for n up to 9. start() can return null, which each caller
// checks.
TForm1 *startOnSite(FormFixture &f, const QString &site, int files = 4)
{
    f.writeConfig(site, {"eins", "zwei", "drei", "vier", "fünf"});
    for (int n = 1; n <= files; ++n)
        platform::writeAnsiLines(f.path(QStringLiteral("0%1 Site.QIV").arg(n)), siteText(QStringLiteral("Inhalt %1").arg(n)));
    return f.start();
}

// When the name dialog opens, the driver types the name into InputEdit and presses Button1, as a
// user confirming the prompt would. Callers can check ran() to be sure the dialog appeared.
struct NamePrompt : ModalDriver {
    explicit NamePrompt(const QString &name)
        : ModalDriver([name](QWidget *dialog) {
              dialog->findChild<QLineEdit *>(QStringLiteral("InputEdit"))->setText(name);
              dialog->findChild<QPushButton *>(QStringLiteral("Button1"))->click();
          })
    {
    }
};

} // namespace

class TestSiteManagement : public QObject {
    Q_OBJECT
private slots:
    void renamingAPageFillsAnEmptyTitle_data();
    void renamingAPageFillsAnEmptyTitle();
    void renamingASiteChangesOnlyItsCaption();
    void emptyingAPage();
    void moveDownExchangesFilesAndNames();
    void moveUpOntoAPositionWithoutAFile();
    void leftoverRenameFileChangesNothing();
    void failedConfigWriteUndoesTheMove();
    void moveAtTheEndsDoesNothing();
    void pluginItemsFollowTheSlots();
    void pluginTargetsAreOpenedByKind_data();
    void pluginTargetsAreOpenedByKind();
};

// de(8) holds the title and tab 2 is the page being renamed. A blank title is treated like an
// empty one. Entering " - " on a page that already shows " - " is no change, so Modified stays
// false.
void TestSiteManagement::renamingAPageFillsAnEmptyTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("titleAfter");
    QTest::addColumn<bool>("modified");
    QTest::newRow("empty title takes the name") << "" << "Rezepte" << "Rezepte" << "Rezepte" << true;
    QTest::newRow("a blank title takes the name") << " " << "Rezepte" << "Rezepte" << "Rezepte" << true;
    QTest::newRow("a title with text keeps it") << "Mein Titel" << "Rezepte" << "Rezepte" << "Mein Titel" << true;
    QTest::newRow("an empty name unnames the page") << "" << "" << " - " << "" << true;
    QTest::newRow("the same name changes nothing") << "" << " - " << " - " << "" << false;
}

void TestSiteManagement::renamingAPageFillsAnEmptyTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, newName);
    QFETCH(QString, tab);
    QFETCH(QString, titleAfter);
    QFETCH(bool, modified);
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("1"));
    QVERIFY(form);
    // de(14) is cleared and Modified reset, so the later checks show that only the title and the
    // tab text were touched.
    form->de(8)->replaceFirstLine(title);
    form->de(14)->replaceFirstLine(QString());
    form->st.Modified = false;
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    tabs->setTabIndex(2);
    NamePrompt prompt(newName);
    form->RenamePage();
    QVERIFY(prompt.ran());
    QCOMPARE(tabs->tabText(2), tab);
    QCOMPARE(form->de(8)->firstLine(), titleAfter);
    QCOMPARE(form->de(14)->firstLine(), QString());
    QCOMPARE(form->st.Modified, modified);
}

void TestSiteManagement::renamingASiteChangesOnlyItsCaption()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("1"));
    QVERIFY(form);
    // A name of 255 non-ASCII characters must reach the caption whole. Renaming a site leaves
    // Modified false.
    NamePrompt prompt(QString(255, QChar(0xE4)));
    form->RenameSite(form->Site(2));
    QCOMPARE(form->Site(2)->caption(), QString(255, QChar(0xE4)));
    QVERIFY(!form->st.Modified);
}

// Page index 1 is backed by Rich(6) and de(7). Answering No first proves that the question alone
// changes nothing, not even Modified.
void TestSiteManagement::emptyingAPage()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("1"));
    QVERIFY(form);
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    for (int n = 1; n <= 7; ++n)
        form->de(n)->replaceFirstLine(QStringLiteral("K%1").arg(n));
    form->Rich(6)->setLines({QStringLiteral("Seite zwei")});
    tabs->setTabText(1, QStringLiteral("Zwei"));
    tabs->setTabIndex(1);
    form->st.Modified = false;

    f.boxes.queueAnswer(platform::BoxAnswer::No);
    form->DeletePage1Click();
    QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Soll diese Seite wirklich gelöscht werden: Zwei?")});
    QCOMPARE(form->Rich(6)->lines(), QStringList{"Seite zwei"});
    QVERIFY(!form->st.Modified);

    f.boxes.queueAnswer(platform::BoxAnswer::Yes);
    form->DeletePage1Click();
    QVERIFY(form->Rich(6)->lines().isEmpty());
    QCOMPARE(form->de(7)->firstLine(), QString());
    // The emptied page goes back to the unnamed text " - ".
    QCOMPARE(tabs->tabText(1), QStringLiteral(" - "));
    // Other pages keep their fields.
    QCOMPARE(form->de(6)->firstLine(), QStringLiteral("K6"));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"Inhalt 1"});
    QVERIFY(form->st.Modified);
}

void TestSiteManagement::moveDownExchangesFilesAndNames()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("3"));
    QVERIFY(form);
    form->Rich(1)->setLines({QStringLiteral("Inhalt 3 geändert")});
    form->MoveSiteDownClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("4"));
    QCOMPARE(f.fileLines(QStringLiteral("04 Site.QIV")).at(39), QStringLiteral("Inhalt 3 geändert"));
    QCOMPARE(f.fileLines(QStringLiteral("03 Site.QIV")).at(39), QStringLiteral("Inhalt 4"));
    QCOMPARE(form->Site(4)->caption(), QStringLiteral("drei"));
    QCOMPARE(form->Site(3)->caption(), QStringLiteral("vier"));
    const QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    QCOMPARE(config.mid(4, 2), (QStringList{"vier", "drei"}));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"Inhalt 3 geändert"});
    // Rename.QIV is the temporary name used during the swap, and it must be gone once the move
    // succeeds.
    QVERIFY(!QFile::exists(f.path(QStringLiteral("Rename.QIV"))));
    QVERIFY(f.boxes.asked().isEmpty());
}

// Position 2 has no file and an empty name, so moving site 3 up is a rename into 02 that leaves no
// 03 behind and asks nothing.
void TestSiteManagement::moveUpOntoAPositionWithoutAFile()
{
    FormFixture f;
    f.writeConfig(QStringLiteral("3"), {"eins", "", "drei"});
    platform::writeAnsiLines(f.path(QStringLiteral("03 Site.QIV")), siteText(QStringLiteral("drei")));
    TForm1 *form = f.start();
    QVERIFY(form);
    form->MoveSiteUpClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("2"));
    QCOMPARE(f.fileLines(QStringLiteral("02 Site.QIV")).at(39), QStringLiteral("drei"));
    QVERIFY(!QFile::exists(f.path(QStringLiteral("03 Site.QIV"))));
    QCOMPARE(form->Site(2)->caption(), QStringLiteral("drei"));
    QCOMPARE(form->Site(3)->caption(), QString());
    QVERIFY(f.boxes.asked().isEmpty());
}

// A Rename.QIV that is already present blocks the move. The box reports the failure, and files,
// captions, config and the foreign file stay exactly as they were.
void TestSiteManagement::leftoverRenameFileChangesNothing()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("3"));
    QVERIFY(form);
    platform::writeAnsiLines(f.path(QStringLiteral("Rename.QIV")), {QStringLiteral("fremd")});
    const QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    form->MoveSiteDownClick();
    QCOMPARE(f.boxes.texts().size(), 1);
    QVERIFY(f.boxes.texts().first().startsWith(QStringLiteral("Konnte die Seite nicht verschieben.")));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("3"));
    QCOMPARE(f.fileLines(QStringLiteral("03 Site.QIV")).at(39), QStringLiteral("Inhalt 3"));
    QCOMPARE(f.fileLines(QStringLiteral("04 Site.QIV")).at(39), QStringLiteral("Inhalt 4"));
    QCOMPARE(f.fileLines(QStringLiteral("Rename.QIV")), QStringList{"fremd"});
    QCOMPARE(form->Site(3)->caption(), QStringLiteral("drei"));
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")), config);
    QCOMPARE(form->Rich(1)->lines(), QStringList{"Inhalt 3"});
}

// Only writes to Config.QIV are made to fail, after the site files have been swapped. Both files
// must be back in their old places with the old captions.
void TestSiteManagement::failedConfigWriteUndoesTheMove()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("2"));
    QVERIFY(form);
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Config.QIV")); });
    form->MoveSiteUpClick();
    // The hook is cleared at once so the checks and later tests write normally.
    platform::setWriteFailureForTest(nullptr);
    QCOMPARE(f.boxes.texts().size(), 1);
    QVERIFY(f.boxes.texts().first().startsWith(QStringLiteral("Konnte die Seite nicht verschieben.")));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(39), QStringLiteral("Inhalt 1"));
    QCOMPARE(f.fileLines(QStringLiteral("02 Site.QIV")).at(39), QStringLiteral("Inhalt 2"));
    QCOMPARE(form->Site(1)->caption(), QStringLiteral("eins"));
    QCOMPARE(form->Site(2)->caption(), QStringLiteral("zwei"));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("2"));
}

// Moving up at site 1 and down at site 20 must do nothing. afterSwitch excludes the log lines
// written by switching sites, so any new line would come from the move.
void TestSiteManagement::moveAtTheEndsDoesNothing()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("1"));
    QVERIFY(form);
    const int logSize = form->logLines().size();
    form->MoveSiteUpClick();
    form->SiteClick(form->Site(20));
    const int afterSwitch = form->logLines().size();
    form->MoveSiteDownClick();
    QCOMPARE(form->logLines().size(), afterSwitch);
    QVERIFY(!form->logLines().mid(logSize).contains(QStringLiteral("(MoveSiteUp Click)")));
}

// With every slot empty the plugin menu hides, and FindNext stays disabled while the find box is
// empty.
void TestSiteManagement::pluginItemsFollowTheSlots()
{
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("1"));
    QVERIFY(form);
    for (auto &slot : form->st.Plugins)
        slot = {};
    auto *plugins = form->control<QMenu>(QStringLiteral("MenuePluginsMenu"));
    form->PopupMenuePopup();
    QVERIFY(!plugins->menuAction()->isVisible());
    QVERIFY(!form->control<QAction>(QStringLiteral("MenueFindNext"))->isEnabled());

    // Slot index 9 appears as mnuPlugin10, so action names count from 1.
    form->st.Plugins[9] = {QStringLiteral("Startseite"), QStringLiteral("0"), QStringLiteral("www.example.org")};
    form->st.Plugins[2] = {QStringLiteral("Timer"), QStringLiteral("0"), f.path(QStringLiteral("Config.QIV"))};
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("x"));
    form->PopupMenuePopup();
    QVERIFY(plugins->menuAction()->isVisible());
    QVERIFY(form->control<QAction>(QStringLiteral("mnuPlugin10"))->isVisible());
    QCOMPARE(form->control<QAction>(QStringLiteral("mnuPlugin10"))->text(), QStringLiteral("Startseite"));
    // With only slots 2 and 9 filled, MenueKesto shows and MenueCalculator stays hidden.
    QVERIFY(form->control<QAction>(QStringLiteral("MenueKesto"))->isVisible());
    QVERIFY(!form->control<QAction>(QStringLiteral("MenueCalculator"))->isVisible());
    QVERIFY(form->control<QAction>(QStringLiteral("MenueFindNext"))->isEnabled());
}

void TestSiteManagement::pluginTargetsAreOpenedByKind_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("handedOn");
    QTest::newRow("mail") << "hilfe@example.org" << int(platform::ShellAction::Open) << "Mailto:hilfe@example.org";
    QTest::newRow("@ in a folder name") << "/home/a@b/prog" << int(platform::ShellAction::Open) << "Mailto:/home/a@b/prog";
    QTest::newRow("web") << "www.example.org" << int(platform::ShellAction::BrowserNavigate) << "www.example.org";
    QTest::newRow("ftp host") << "ftp.example.org" << int(platform::ShellAction::BrowserNavigate) << "ftp.example.org";
    QTest::newRow("program") << "/usr/bin/true" << int(platform::ShellAction::Open) << "/usr/bin/true";
    QTest::newRow("shell words stay one argument")
        << "/tmp/a; rm -rf x" << int(platform::ShellAction::Open) << "/tmp/a; rm -rf x";
}

// f.shell records the calls instead of running them, so the test sees exactly one call with its
// action and target.
void TestSiteManagement::pluginTargetsAreOpenedByKind()
{
    QFETCH(QString, target);
    QFETCH(int, action);
    QFETCH(QString, handedOn);
    FormFixture f;
    TForm1 *form = startOnSite(f, QStringLiteral("1"));
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("0");
    form->st.Plugins[4] = {QStringLiteral("x"), QStringLiteral("0"), target};
    f.shell.clear();
    // In this test, triggering mnuLoupe opens the target stored in slot index 4.
    form->mnuPluginClick(form->control<QAction>(QStringLiteral("mnuLoupe")));
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(int(f.shell.calls().first().action), action);
    QCOMPARE(f.shell.calls().first().target, handedOn);
}

QTEST_MAIN(TestSiteManagement)
#include "tst_sitemanagement.moc"
