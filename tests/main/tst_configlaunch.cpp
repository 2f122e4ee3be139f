// Opening the configuration dialog from the main window and taking over its answer, up to
// the restart.
#include "FormFixture.h"
#include "ConfigForm.h"
#include "ModalDriver.h"
#include "SiteFile.h"
#include "UxColorButton.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

using platform::ShellAction;

namespace {

// Lays out a Config.QIV whose first value is "2" and whose site names are eins and zwei, with a
// plain site file for each. The window therefore opens on site 2, which is why the tests below
// read the typed text back from 02 Site.QIV, and why restart expects "2" again in the rewritten
// file's first line.
TForm1 *startWithSites(FormFixture &f)
{
    f.writeConfig(QStringLiteral("2"), {"eins", "zwei"});
    for (int n = 1; n <= 2; ++n)
        f.writePlainSite(n);
    return f.start();
}

// A program file that can be started again.
void layOutProgram(FormFixture &f)
{
    // The restart test expects the detached start to target exactly this path. The shell line and
    // the owner execute bit make this a runnable file, unlike the plain-text and folder cases that
    // restartThatCannotStart lays out under the same name.
    QFile program(f.path(QStringLiteral("QIV.Exe")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    // QVERIFY in a void helper returns only from the helper; QTest still records the failure
    // against the calling test.
    QVERIFY(program.setPermissions(program.permissions() | QFileDevice::ExeOwner));
}

QRadioButton *item(QWidget *dialog, const char *group, int index)
{
    return dialog->findChild<QGroupBox *>(QLatin1String(group))->findChildren<QRadioButton *>().at(index);
}

void confirm(QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click(); }

// Gives the objectName of the ConfigNotebook's current page, which entries compares with "Info",
// "Skins" or "Backup".
QString shownPage(QWidget *dialog)
{
    return dialog->findChild<QStackedWidget *>(QStringLiteral("ConfigNotebook"))->currentWidget()->objectName();
}

int visibleSiteButtons(TForm1 *form)
{
    // Walks Site(1), Site(2), … until one returns null and counts the buttons that would be
    // visible with the form shown. entries expects 20 while a pressed entry holds the dialog open.
    int count = 0;
    for (int n = 1; TUxColorButton *button = form->Site(n); ++n)
        count += button->isVisibleTo(form) ? 1 : 0;
    return count;
}

QList<platform::ShellCall> starts(const platform::ShellTestHook &shell)
{
    // Only StartDetached calls count as a started instance, so other shell calls recorded by the
    // fixture never look like a restart.
    QList<platform::ShellCall> out;
    for (const platform::ShellCall &call : shell.calls()) {
        if (call.action == ShellAction::StartDetached)
            out << call;
    }
    return out;
}

} // namespace

class TestConfigLaunch : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void savedBeforeTheDialog();
    void answers_data();
    void answers();
    // Before the tests that end the program: once it has ended, no modal dialog's loop runs
    // in this process again.
    void restartAfterTheDialogWithASiteThatCannotBeWritten();
    // restart and the two tests after it leave exitRequested set. Every test that drives the
    // dialog through ModalDriver is therefore declared above restart.
    void restart();
    void restartThatCannotStart_data();
    void restartThatCannotStart();
    void restartWithASiteThatCannotBeWritten();
};

void TestConfigLaunch::entries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    // entry is a key name, a QAction's objectName or the ImageConfigUp picture. page is the
    // notebook page expected in the dialog. pressed says whether the configuration button is shown
    // pressed while the dialog is open.
    QTest::addColumn<bool>("pressed");

    QTest::newRow("F2") << "F2" << "Info" << true;
    QTest::newRow("configuration item") << "MenueConfiguration" << "Info" << true;
    QTest::newRow("configuration picture") << "ImageConfigUp" << "Info" << true;
    QTest::newRow("F6") << "F6" << "Skins" << false;
    QTest::newRow("F9") << "F9" << "Backup" << false;
    QTest::newRow("backup item") << "MenueBackup" << "Backup" << false;
}

void TestConfigLaunch::entries()
{
    QFETCH(QString, entry);
    QFETCH(QString, page);
    QFETCH(bool, pressed);
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    QWidget *up = form->control<QWidget>(QStringLiteral("ImageConfigUp"));
    QWidget *upMini = form->control<QWidget>(QStringLiteral("ImageConfigUpMini"));
    QVERIFY(up->isVisibleTo(form));
    const int sitesBefore = visibleSiteButtons(form);
    // The count must start below 20, so that 20 during the dialog can only mean that the pressed
    // state revealed every site button.
    QVERIFY(sitesBefore < 20);

    QString seenPage;
    // These start at the values that a pressed entry has to change, so a callback that never
    // assigns them cannot pass the pressed rows.
    bool upShown = true;
    bool upMiniShown = true;
    int sitesDuring = 0;
    // As used here, the callback runs while the dialog is open, so it records the window's state
    // during the dialog. Cancel then ends the modal loop, which lets the key press or click below
    // return.
    ModalDriver driver([&](QWidget *dialog) {
        seenPage = shownPage(dialog);
        upShown = up->isVisibleTo(form);
        upMiniShown = upMini->isVisibleTo(form);
        sitesDuring = visibleSiteButtons(form);
        dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
    });
    form->Rich(1)->setFocus();
    // Names starting with F are keys sent to the focused Rich1. ImageConfigUp is clicked as a
    // picture at (5, 5). Any other name is a QAction triggered directly.
    if (entry.startsWith(QLatin1Char('F')))
        QTest::keyClick(form->Rich(1), entry == QLatin1String("F2") ? Qt::Key_F2
                                       : entry == QLatin1String("F6") ? Qt::Key_F6
                                                                       : Qt::Key_F9);
    else if (entry == QLatin1String("ImageConfigUp"))
        QTest::mouseClick(up, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    else
        form->control<QAction>(entry)->trigger();
    QVERIFY(driver.ran());
    QCOMPARE(seenPage, page);
    // The pressed configuration button shows while the dialog is open, with every site.
    QCOMPARE(upShown, !pressed);
    QCOMPARE(upMiniShown, !pressed);
    QCOMPARE(sitesDuring, pressed ? 20 : sitesBefore);
    // Whatever the entry, both configuration pictures are back once the dialog has closed.
    QVERIFY(up->isVisibleTo(form));
    QVERIFY(upMini->isVisibleTo(form));
    const QStringList log = form->logLines();
    QVERIFY(log.contains(QStringLiteral("(Launch Configs)")));
    QCOMPARE(log.contains(QStringLiteral("Config Down END")), pressed);
}

void TestConfigLaunch::savedBeforeTheDialog()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("Brot"));
    form->move(77, 66);
    QString siteLine;
    QStringList config;
    QString shownName;
    ModalDriver driver([&](QWidget *dialog) {
        siteLine = f.fileLines(QStringLiteral("02 Site.QIV")).value(39);
        config = f.fileLines(QStringLiteral("Config.QIV"));
        shownName = dialog->findChild<QWidget *>(QStringLiteral("LabelName2"))->property("text").toString();
        confirm(dialog);
    });
    QTest::keyClick(form->Rich(1), Qt::Key_F2);
    QVERIFY(driver.ran());
    QCOMPARE(siteLine, QStringLiteral("Brot"));
    QCOMPARE(config.value(29), QString::number(form->x()));
    QCOMPARE(config.value(30), QString::number(form->y()));
    QCOMPARE(shownName, QStringLiteral("zwei"));
    // The plain reload keeps the window where it is.
    QCOMPARE(form->pos(), QPoint(77, 66));
    // Neither the save nor the reload may ask anything in a message box.
    QVERIFY(!f.boxes.asked().size());
}

void TestConfigLaunch::answers_data()
{
    // Every row picks the first word-wrap item in the dialog while the window starts with "1". A
    // resulting WordWrapMode of "0" means the answer was taken over, and "1" means it was dropped.
    // The lower-case "restart" row expects no restart, so the answer's letter case matters.
    QTest::addColumn<QString>("answer"); // forced on the dialog, "" for a plain OK
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("wordWrap");
    QTest::addColumn<bool>("skinDrawn");

    QTest::newRow("OK") << "" << false << "0" << false;
    QTest::newRow("Draw") << "Draw" << false << "0" << true;
    QTest::newRow("Cancel") << "" << true << "1" << false;
    QTest::newRow("letter case") << "restart" << false << "0" << false;
    QTest::newRow("other text") << "Fertig" << false << "0" << false;
}

void TestConfigLaunch::answers()
{
    QFETCH(QString, answer);
    QFETCH(bool, cancel);
    QFETCH(QString, wordWrap);
    QFETCH(bool, skinDrawn);
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    QCOMPARE(form->st.WordWrapMode, QStringLiteral("1"));
    ModalDriver driver([&](QWidget *dialog) {
        item(dialog, "RadioWordWrap", 0)->click();
        // ConfigResult is set before OK is pressed, so the window reads the forced answer instead
        // of the one the dialog would have given.
        if (!answer.isEmpty())
            dialogs::configUnit().ConfigResult = answer;
        if (cancel)
            dialog->findChild<QPushButton *>(QStringLiteral("CancelButton"))->click();
        else
            confirm(dialog);
    });
    const int logBefore = form->logLines().size();
    form->LaunchConfigs(QStringLiteral("Layout"));
    QVERIFY(driver.ran());
    QCOMPARE(form->st.WordWrapMode, wordWrap);
    // Only the log lines written since the launch are searched, so the startup's own "(Creation
    // Load From Config)" line cannot satisfy the check.
    const QStringList log = form->logLines().mid(logBefore);
    QCOMPARE(log.contains(QStringLiteral("(Creation Load From Config)")), !cancel);
    QCOMPARE(log.contains(QStringLiteral("(Make Skin)")), skinDrawn);
    // After every answer, loading has finished, no exit is pending and nothing was started.
    QVERIFY(!form->st.Loading);
    QVERIFY(!form->exitRequested());
    QVERIFY(starts(f.shell).isEmpty());
}

void TestConfigLaunch::restart()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    layOutProgram(f);
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("Milch"));
    ModalDriver driver([&](QWidget *dialog) {
        // Choosing ZoomGroup's item 3 and confirming is the change that leads to a restart here.
        item(dialog, "ZoomGroup", 3)->click();
        confirm(dialog);
    });
    QTest::keyClick(form->Rich(1), Qt::Key_F2);
    QVERIFY(driver.ran());
    // The old instance has saved and ends; the new one starts from the program folder.
    QVERIFY(form->exitRequested());
    QCOMPARE(starts(f.shell).size(), 1);
    QCOMPARE(starts(f.shell).first().target, f.path(QStringLiteral("QIV.Exe")));
    QCOMPARE(f.fileLines(QStringLiteral("02 Site.QIV")).value(39), QStringLiteral("Milch"));
    const QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    QCOMPARE(config.size(), 65);
    QCOMPARE(config.at(22), QStringLiteral("3"));
    QCOMPARE(config.at(0), QStringLiteral("2"));
    QVERIFY(!form->st.StartupPhase);
    QVERIFY(f.boxes.asked().isEmpty());
}

void TestConfigLaunch::restartThatCannotStart_data()
{
    // "missing" lays out nothing at all, "not executable" writes a text file without the execute
    // bit, and "folder" creates a directory with the program's name.
    QTest::addColumn<QString>("program"); // "missing", "not executable", "folder"
    QTest::newRow("missing") << "missing";
    QTest::newRow("not executable") << "not executable";
    QTest::newRow("folder") << "folder";
}

void TestConfigLaunch::restartThatCannotStart()
{
    QFETCH(QString, program);
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    if (program == QLatin1String("not executable"))
        platform::writeAnsiLines(f.path(QStringLiteral("QIV.Exe")), {QStringLiteral("text")});
    else if (program == QLatin1String("folder"))
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("QIV.Exe")));
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("Eier"));
    form->Restart();
    // Said, and the program stays open with nothing lost.
    QVERIFY(!form->exitRequested());
    QVERIFY(starts(f.shell).isEmpty());
    QCOMPARE(f.boxes.asked().size(), 1);
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("nicht neu gestartet")));
    QCOMPARE(form->Rich(1)->lines(), QStringList{QStringLiteral("Eier")});
    form->Exit1Click();
    QVERIFY(form->exitRequested());
    QCOMPARE(f.fileLines(QStringLiteral("02 Site.QIV")).value(39), QStringLiteral("Eier"));
}

void TestConfigLaunch::restartWithASiteThatCannotBeWritten()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    layOutProgram(f);
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("Mehl"));
    // Writes to any path ending in "Site.QIV" fail from here on. The hook is cleared right after
    // Restart so the checks below read and write normally.
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Site.QIV")); });
    form->Restart();
    platform::setWriteFailureForTest(nullptr);
    // No second instance while this one still holds unsaved text.
    QVERIFY(!form->exitRequested());
    QVERIFY(starts(f.shell).isEmpty());
    QCOMPARE(form->Rich(1)->lines(), QStringList{QStringLiteral("Mehl")});
}

void TestConfigLaunch::restartAfterTheDialogWithASiteThatCannotBeWritten()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    layOutProgram(f);
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("Zucker"));
    // "Config.QIV" does not end in "Site.QIV", so the configuration still gets written while every
    // site write fails. The hook stays set through the whole dialog and the reload that follows
    // it.
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Site.QIV")); });
    ModalDriver driver([&](QWidget *dialog) {
        item(dialog, "ZoomGroup", 3)->click();
        confirm(dialog);
    });
    form->LaunchConfigs(QStringLiteral("Layout"));
    platform::setWriteFailureForTest(nullptr);
    QVERIFY(driver.ran());
    // No new instance while this one holds unsaved text, and the box says why.
    QVERIFY(!form->exitRequested());
    QVERIFY(starts(f.shell).isEmpty());
    QVERIFY(!f.boxes.texts().filter(QStringLiteral("nicht neu gestartet")).isEmpty());
    QCOMPARE(form->Rich(1)->lines(), QStringList{QStringLiteral("Zucker")});
    // What the user confirmed in the dialog is in Config.QIV and in force in this window, so
    // that a later write keeps it: file and window agree.
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(22), QStringLiteral("3"));
    // ZoomIndex "3" goes with the Prozent80 menu item being checked.
    QCOMPARE(form->st.ZoomIndex, QStringLiteral("3"));
    QVERIFY(form->control<QAction>(QStringLiteral("Prozent80"))->isChecked());
    QVERIFY(!form->st.StartupPhase);
}

QTEST_MAIN(TestConfigLaunch)
#include "tst_configlaunch.moc"
