// The tray mode on desktops with and without a notification area: a minimised window always
// has a way back.
#include "FormFixture.h"
#include "TrayIcon.h"
#include "WindowControl.h"

namespace {

// Writes the fixture's configuration with a single site. It then sets index 25 of Config.QIV to
// "1", the line read as the tray mode, and saves the file before start(), so the form is already
// in tray mode when it comes up.
TForm1 *startInTrayMode(FormFixture &f)
{
    f.writeConfig(QStringLiteral("1"), {"eins"});
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    config[25] = QStringLiteral("1");
    platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config);
    return f.start();
}

} // namespace

class TestTrayMode : public QObject {
    Q_OBJECT
private slots:
    void minimisedWindowCanComeBack_data();
    void minimisedWindowCanComeBack();
};

void TestTrayMode::minimisedWindowCanComeBack_data()
{
    QTest::addColumn<bool>("trayArea");
    QTest::newRow("with a notification area") << true;
    QTest::newRow("without one") << false;
}

void TestTrayMode::minimisedWindowCanComeBack()
{
    QFETCH(bool, trayArea);
    // The hook is set before the form starts, so the form learns at start-up whether a
    // notification area exists.
    platform::TrayTestHook tray;
    tray.trayAvailable = trayArea;
    FormFixture f;
    TForm1 *form = startInTrayMode(f);
    QVERIFY(form);
    // The icon with identifier 100 is requested exactly once in both rows, even where no area can
    // show it.
    QCOMPARE(tray.addedIdentifiers(), QList<int>{100}); // asked for all the same
    QCOMPARE(platform::taskbarButtonShown(form), !trayArea);
    QCOMPARE(form->logLines().contains(QStringLiteral("(No Tray Area: Taskbar Button Kept)")), !trayArea);

    // Minimising takes a different way in each row; after the branch both rows must end with the
    // window restored.
    form->ImageMinClick();
    QVERIFY(form->applicationMinimized());
    if (trayArea) {
        QVERIFY(!form->isVisible());
        // With the window hidden, a left press on icon 100 is the only way back shown here.
        QVERIFY(tray.pressLeft(100));
    } else {
        // Minimised to its task-bar button, which brings it back.
        QVERIFY(form->isVisible());
        QVERIFY(form->isMinimized());
        QVERIFY(platform::taskbarButtonShown(form));
        form->showNormal();
    }
    QVERIFY(form->isVisible());
    QVERIFY(!form->isMinimized());
    QVERIFY(!form->applicationMinimized());
    // Restoring puts the taskbar button back the way it was at start: hidden with a tray area,
    // shown without one.
    QCOMPARE(platform::taskbarButtonShown(form), !trayArea);
}

QTEST_MAIN(TestTrayMode)
#include "tst_traymode.moc"
