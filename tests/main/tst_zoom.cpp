// The window scaled to the screen and to the zoom step at start-up: every control where the
// layout puts it, the zoom menu's marks and greyed items, the pinned size and a stored
// position from another screen.
#include "FormFixture.h"
#include "ScreenScaling.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QLineEdit>
#include <QStackedWidget>

namespace {

// The position in this list is the zoom step: the restart test expects Prozent100 checked at step
// 5 and Prozent90 to store step 4. The menu check loops up to ZoomStepCount and indexes this list,
// so it needs at least that many names.
const char *const zoomItems[] = {"Prozent50", "Prozent62", "Prozent75", "Prozent80",
                                 "Prozent90", "Prozent100", "Prozent110"};

// The screen size is set first so that the form's start-up scaling sees it. The fixture then
// writes its config, and entries 22, 29 and 30 of Config.QIV's line list are overwritten with the
// zoom step and the stored x and y before the form starts. The file must therefore already hold at
// least 31 lines, and without a stored place the window is asked for at 20, 20.
TForm1 *startOn(FormFixture &f, const QSize &screen, const QString &zoom, const QPoint &stored = QPoint(20, 20))
{
    platform::setScreenSizeForTest(screen);
    f.writeConfig();
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    config[22] = zoom;
    config[29] = QString::number(stored.x());
    config[30] = QString::number(stored.y());
    platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config);
    return f.start();
}

// Gives the named control's rectangle in its parent's coordinates, as QWidget::geometry does.
QRect geometryOf(TForm1 *form, const QString &name) { return form->control<QWidget>(name)->geometry(); }

// A file that cannot be opened reads as an empty array, so the before-and-after comparison of
// Config.QIV still runs when the file is absent.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestZoom : public QObject {
    Q_OBJECT
private slots:
    void windowFollowsTheLayout_data();
    void windowFollowsTheLayout();
    void zoomFromTheMenuRestarts_data();
    void zoomFromTheMenuRestarts();
    void sizeIsPinned();
    void storedPositionOffTheScreen_data();
    void storedPositionOffTheScreen();
};

// Each of four screens is paired with every zoom step. The expected step is the one in force after
// fitting, computed by zoomsteps::fittingZoomIndex from the screen and the asked-for step. Rows
// are named like "1024x768 step 3".
void TestZoom::windowFollowsTheLayout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("applied");
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200), QSize(1920, 1080)}) {
        for (int step = 0; step < screenscaling::ZoomStepCount; ++step) {
            const QString zoom = QString::number(step);
            QTest::addRow("%dx%d step %d", screen.width(), screen.height(), step)
                << screen << zoom << zoomsteps::fittingZoomIndex(screen, zoom);
        }
    }
    // This row's expected step is written out rather than computed, so a 1280 x 960 screen must
    // keep step 5 whatever fittingZoomIndex returns.
    QTest::newRow("1280x960 step 5") << QSize(1280, 960) << "5" << "5";
}

// The form is started with the asked-for step, and the step it applied is checked first. Every
// expected size and position then comes from screenscaling::startLayout for that applied step, so
// the window is measured against the layout it chose.
void TestZoom::windowFollowsTheLayout()
{
    QFETCH(QSize, screen);
    QFETCH(QString, zoom);
    QFETCH(QString, applied);
    FormFixture f;
    TForm1 *form = startOn(f, screen, zoom);
    QVERIFY(form);
    QCOMPARE(form->st.ZoomIndex, applied);
    const screenscaling::StartLayout s = screenscaling::startLayout(screen, applied);
    const screenscaling::Layout &l = s.layout;
    QCOMPARE(form->size(), l.window);
    QCOMPARE(form->pos(), l.windowPos);
    // Only the height of the maximum size is compared.
    QCOMPARE(form->maximumSize().height(), l.maximum.height());
    QCOMPARE(geometryOf(form, "Notebook1"), s.notebook);
    QCOMPARE(geometryOf(form, "TabSet1"), s.tabSet);
    // The tabs' font: the largest pixel size whose line height fits the cell.
    QFont tabFont = form->control<QWidget>(QStringLiteral("TabSet1"))->font();
    // The first check allows a taller line only at pixel size 1, below which the font cannot
    // shrink; the second proves that no larger size fits. For a cell of 14 where size 12 gives a
    // line of 14, size 13 must give more than 14.
    const int cell = l.tabSetFontCellHeight;
    QVERIFY(QFontMetrics(tabFont).height() <= cell || tabFont.pixelSize() == 1);
    if (tabFont.pixelSize() < cell) {
        tabFont.setPixelSize(tabFont.pixelSize() + 1);
        QVERIFY(QFontMetrics(tabFont).height() > cell);
    }
    QCOMPARE(geometryOf(form, "ScrollBar1"), s.scrollBar);
    // Only the panel's top-left corner is compared, not its size.
    QCOMPARE(geometryOf(form, "SitePanel").topLeft(), s.sitePanel.topLeft());
    QCOMPARE(geometryOf(form, "EditFind"), s.editFind);
    QCOMPARE(geometryOf(form, "ImageX"), l.imageX);
    QCOMPARE(geometryOf(form, "ImageMin"), l.imageMin);
    QCOMPARE(geometryOf(form, "PanelConfig"), l.panelConfig);
    QCOMPARE(geometryOf(form, "ImageFindButton"), l.findButton);
    QCOMPARE(geometryOf(form, "ImageDownRight"), l.imageDownRight);
    QCOMPARE(geometryOf(form, "ImageSaveButton"), l.saveButton);
    // siteButtons is zero-based, so button n is entry n - 1. Button 1 is left out here because the
    // open site's button is placed by the selected offset and is checked only by its x.
    for (int n = 2; n <= 20; ++n)
        QCOMPARE(form->Site(n)->geometry(), s.siteButtons.at(n - 1));
    // The open site's button stands at the selected offset.
    QCOMPARE(form->Site(1)->x(), geometryOf(form, "SitePanel").x() + s.selectedSiteButtonOffset);
    QCOMPARE(form->st.SiteButtonWidth, s.siteButtonWidth);

    // Each logo widget must be visible exactly when its variant is the layout's logo, so when
    // l.logo is one of these four, only that one shows.
    const std::pair<const char *, screenscaling::Logo> logos[] = {{"ImageLogo", screenscaling::Logo::Normal},
                                                                  {"ImageLogoBig", screenscaling::Logo::Big},
                                                                  {"ImageLogoSmall", screenscaling::Logo::Small},
                                                                  {"ImageLogoMini", screenscaling::Logo::Mini}};
    for (const auto &[name, variant] : logos)
        QCOMPARE(form->control<QWidget>(QLatin1String(name))->isVisible(), variant == l.logo);
    // The large config picture follows bigConfigPictures, while the mini one is expected to be
    // visible on every screen and at every step.
    QCOMPARE(form->control<QWidget>(QStringLiteral("ImageConfigUp"))->isVisible(), l.bigConfigPictures);
    QCOMPARE(form->control<QWidget>(QStringLiteral("ImageConfigUpMini"))->isVisible(), true);

    // The marks show the step in force; greyed are the steps the screen rules out.
    for (int tag = 0; tag < screenscaling::ZoomStepCount; ++tag) {
        const QAction *item = form->control<QAction>(QLatin1String(zoomItems[tag]));
        // Only the applied step's item carries the mark; whether an item is enabled follows
        // stepOffered for the screen, independent of which step was applied.
        QCOMPARE(item->isChecked(), QString::number(tag) == applied);
        QCOMPARE(item->isEnabled(), zoomsteps::stepOffered(screen, tag));
    }
    // indexOf gives -1 when the zoom line is absent, so the greater-than-zero check fails then,
    // and also when it is the log's first line. The two lines after it must carry the zoom
    // screen's size, and "(Scale Both)" appears twice only where creationScales holds for the
    // screen.
    const QStringList log = form->logLines();
    const int zoomLine = log.indexOf(QStringLiteral("(ZoomIndex = ") + applied);
    QVERIFY(zoomLine > 0);
    QCOMPARE(log.at(zoomLine + 1), QStringLiteral("(ScreenWidth2 = ") + QString::number(s.zoomScreen.width()));
    QCOMPARE(log.at(zoomLine + 2), QStringLiteral("(ScreenHeight2 = ") + QString::number(s.zoomScreen.height()));
    QCOMPARE(log.count(QStringLiteral("(Scale Both)")), screenscaling::creationScales(screen) ? 2 : 1);
    // The whole window lies on the screen.
    QVERIFY(QRect(QPoint(0, 0), screen).contains(form->geometry()));
}

// The first row meets all four conditions and so restarts; each other row turns exactly one off
// and names a piece of text that some message box must contain. The restarted row's empty text is
// never used, because that case returns before the boxes are read.
void TestZoom::zoomFromTheMenuRestarts_data()
{
    QTest::addColumn<bool>("programThere");
    QTest::addColumn<bool>("siteWritable");
    QTest::addColumn<bool>("configWritable");
    QTest::addColumn<bool>("programStarts");
    QTest::addColumn<QString>("told");
    QTest::newRow("restarted") << true << true << true << true << "";
    // The box may say the data is saved only when it is; Config.QIV keeps the step in force
    // unless a new instance starts with the new one.
    QTest::newRow("program file missing") << false << true << true << true << "Ihre Daten sind gespeichert";
    QTest::newRow("site file cannot be written") << true << false << true << true << "nicht gespeichert werden konnten";
    QTest::newRow("Config.QIV cannot be written") << true << true << false << true << "Ihre Daten sind gespeichert";
    QTest::newRow("the new instance does not start") << true << true << true << false << "Ihre Daten sind gespeichert";
}

// The form starts at step 5 on 1280 x 1024 at 100, 100, so a refused restart can be told apart
// from the restart's 20, 20. When the row asks for it, an executable shell script is written as
// QIV.Exe so that the program file exists. Text is then typed so that the form holds unsaved
// changes before the menu item fires.
void TestZoom::zoomFromTheMenuRestarts()
{
    QFETCH(bool, programThere);
    QFETCH(bool, siteWritable);
    QFETCH(bool, configWritable);
    QFETCH(bool, programStarts);
    QFETCH(QString, told);
    FormFixture f;
    TForm1 *form = startOn(f, QSize(1280, 1024), QStringLiteral("5"), QPoint(100, 100));
    QVERIFY(form);
    if (programThere) {
        QFile program(f.path(QStringLiteral("QIV.Exe")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n");
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
    }
    // The fixture's shell is told whether a detached start succeeds, which drives the row where
    // the new instance does not start.
    f.shell.detachedStarts = programStarts;
    form->Rich(1)->setFocus();
    QTest::keyClicks(form->Rich(1), QStringLiteral("Neuer Text"));
    QVERIFY(form->st.Modified);
    // Taken before the zoom item fires, so a refused restart can be shown to leave Config.QIV byte
    // for byte as it was.
    const QByteArray configBefore = readBytes(f.path(QStringLiteral("Config.QIV")));
    // A write fails when the hook returns true. Paths are matched by their ending, so "01
    // Site.QIV" is caught by "Site.QIV". The hook is cleared right after the trigger so that the
    // SaveConfig call at the end can write.
    platform::setWriteFailureForTest([&](const QString &path) {
        return (!siteWritable && path.endsWith(QLatin1String("Site.QIV")))
            || (!configWritable && path.endsWith(QLatin1String("Config.QIV")));
    });
    const QSize before = form->size();
    form->control<QAction>(QStringLiteral("Prozent90"))->trigger();
    platform::setWriteFailureForTest(nullptr);
    // The running window is not rescaled; its marks keep the step in force.
    QCOMPARE(form->size(), before);
    QVERIFY(form->control<QAction>(QStringLiteral("Prozent100"))->isChecked());
    QVERIFY(!form->control<QAction>(QStringLiteral("Prozent90"))->isChecked());
    const QStringList log = form->logLines();
    QVERIFY(log.contains(QStringLiteral("(Restart)")));
    // In every row the zoom handling ends with this log line, even when the restart is refused.
    QCOMPARE(log.last(), QStringLiteral("(Zoom Group End)"));
    // The form asks to exit only when all four conditions hold.
    const bool restarted = programThere && siteWritable && configWritable && programStarts;
    QCOMPARE(form->exitRequested(), restarted);
    // The site file holds what was typed, unless it could not be written.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).contains(QStringLiteral("Neuer Text")), siteWritable);
    // On a restart, Config.QIV holds step 4 (the step of Prozent90) and the place 20, 20 for the
    // new instance. The old window is hidden, the shell was called once and no message box was
    // shown.
    if (restarted) {
        // The new instance reads the new step and the place 20, 20.
        QCOMPARE(form->pos(), QPoint(20, 20));
        const QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
        QCOMPARE(config.at(22), QStringLiteral("4"));
        QCOMPARE(config.at(29), QStringLiteral("20"));
        QCOMPARE(config.at(30), QStringLiteral("20"));
        QVERIFY(!form->isVisible());
        QCOMPARE(f.shell.calls().size(), 1);
        QVERIFY(f.boxes.asked().isEmpty());
        return;
    }
    // A refused restart changes nothing: Config.QIV is as it was, the window comes back where it
    // was with its text, and the step in force stays for every later write.
    QCOMPARE(readBytes(f.path(QStringLiteral("Config.QIV"))), configBefore);
    QVERIFY(form->isVisible());
    // The window comes back to 100, 100, where it started.
    QCOMPARE(form->pos(), QPoint(100, 100));
    QCOMPARE(form->st.ZoomIndex, QStringLiteral("5"));
    QVERIFY(!f.boxes.texts().filter(told).isEmpty());
    QVERIFY(form->Rich(1)->lines().join(QLatin1Char('\n')).contains(QStringLiteral("Neuer Text")));
    // SaveConfig runs after the write hook is cleared and still writes step 5, showing that the
    // step chosen from the menu did not replace the one in force.
    QVERIFY(form->SaveConfig(form));
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(22), QStringLiteral("5"));
}

// The window is moved and then given a small size. QTRY_COMPARE polls until the size returns to
// the layout's, because the correction can arrive through later events. The move is kept and is
// recorded in st.WindowLeft and st.WindowTop.
void TestZoom::sizeIsPinned()
{
    FormFixture f;
    TForm1 *form = startOn(f, QSize(1024, 768), QStringLiteral("5"));
    QVERIFY(form);
    const QSize layout = form->size();
    QCOMPARE(layout, form->layoutSize());
    form->move(40, 50);
    form->resize(500, 400);
    QTRY_COMPARE(form->size(), layout);
    QCOMPARE(form->pos(), QPoint(40, 50));
    QVERIFY(form->logLines().contains(QStringLiteral("Form Resize")));
    QCOMPARE(form->st.WindowLeft, 40);
    QCOMPARE(form->st.WindowTop, 50);
}

// With a 1129-wide window on a 1280-wide screen, x 1000 would put the right edge at 2129, so the
// window is moved to 1280 - 1129 = 151 and ends at the screen's edge. A place far outside falls
// back to 20, 20, negative coordinates clamp to 0, and at step 6 the window starts at 0, 0
// whatever was stored.
void TestZoom::storedPositionOffTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("placed");
    // The window of 100 % on 1280 x 1024 is 1129 x 851.
    QTest::newRow("on the screen") << QSize(1280, 1024) << "5" << QPoint(100, 150) << QPoint(100, 150);
    QTest::newRow("exit button past the right edge") << QSize(1280, 1024) << "5" << QPoint(1000, 20) << QPoint(151, 20);
    QTest::newRow("beyond the screen") << QSize(1280, 1024) << "5" << QPoint(5000, 3000) << QPoint(20, 20);
    QTest::newRow("left of the screen") << QSize(1280, 1024) << "5" << QPoint(-300, 20) << QPoint(0, 20);
    QTest::newRow("above the screen") << QSize(1280, 1024) << "5" << QPoint(20, -40) << QPoint(20, 0);
    QTest::newRow("from a larger screen") << QSize(1024, 768) << "5" << QPoint(600, 20) << QPoint(89, 20);
    QTest::newRow("110% starts at the corner") << QSize(1280, 1024) << "6" << QPoint(300, 300) << QPoint(0, 0);
}

// Both the window's place and the st.WindowLeft and st.WindowTop fields must hold the corrected
// place, not the stored one.
void TestZoom::storedPositionOffTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QString, zoom);
    QFETCH(QPoint, stored);
    QFETCH(QPoint, placed);
    FormFixture f;
    TForm1 *form = startOn(f, screen, zoom, stored);
    QVERIFY(form);
    QCOMPARE(form->pos(), placed);
    QCOMPARE(QPoint(form->st.WindowLeft, form->st.WindowTop), placed);
}

QTEST_MAIN(TestZoom)
#include "tst_zoom.moc"
