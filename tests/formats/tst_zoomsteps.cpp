// The zoom steps: the scaling's rounding, the steps greyed by the screen's width, the window a
// step gives, and so the steps that each screen offers to the zoom menu and to the dialog alike.
#include "ZoomSteps.h"

#include <QTest>

using namespace zoomsteps;

class TestZoomSteps : public QObject {
    Q_OBJECT
private slots:
    void scaleRounding_data();
    void scaleRounding();
    void greyedByTheWidth_data();
    void greyedByTheWidth();
    void windowOfAStep_data();
    void windowOfAStep();
    void offeredSteps_data();
    void offeredSteps();
    void fittingStep_data();
    void fittingStep();
};

// scaleValue gives value * m / d rounded half away from zero: 119 * 960 / 1280 = 89.25 gives 89,
// 119 * 640 / 1280 = 59.5 gives 60, and -5 * 1 / 2 = -2.5 gives -3.
void TestZoomSteps::scaleRounding_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("m");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("expected");
    QTest::newRow("quarter down") << 119 << 960 << 1280 << 89;
    QTest::newRow("half away from zero") << 119 << 640 << 1280 << 60;
    QTest::newRow("negative half") << -5 << 1 << 2 << -3;
    // 30 * 1480 / 1280 = 34.6875 rounds up to 35.
    QTest::newRow("up") << 30 << 1480 << 1280 << 35;
    QTest::newRow("same") << 743 << 1280 << 1280 << 743;
}

void TestZoomSteps::scaleRounding()
{
    QFETCH(int, value);
    QFETCH(int, m);
    QFETCH(int, d);
    QFETCH(int, expected);
    QCOMPARE(scaleValue(value, m, d), expected);
}

// One flag for each of the seven steps: a width of 640 greys steps 0 to 4, 641 and 800 grey 0 to
// 2, 960 greys 0 and 1, 1024 only step 0, and 1025 none.
void TestZoomSteps::greyedByTheWidth_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QList<bool>>("greyed");
    QTest::newRow("640") << 640 << QList<bool>{true, true, true, true, true, false, false};
    QTest::newRow("641") << 641 << QList<bool>{true, true, true, false, false, false, false};
    QTest::newRow("800") << 800 << QList<bool>{true, true, true, false, false, false, false};
    QTest::newRow("960") << 960 << QList<bool>{true, true, false, false, false, false, false};
    QTest::newRow("1024") << 1024 << QList<bool>{true, false, false, false, false, false, false};
    QTest::newRow("1025") << 1025 << QList<bool>{false, false, false, false, false, false, false};
}

void TestZoomSteps::greyedByTheWidth()
{
    QFETCH(int, screenWidth);
    QFETCH(QList<bool>, greyed);
    // Every step from 0 to StepCount - 1 is checked against its flag, so each row's list must hold
    // StepCount entries.
    for (int step = 0; step < StepCount; ++step)
        QCOMPARE(greyedByWidth(step, screenWidth), greyed.at(step));
}

void TestZoomSteps::windowOfAStep_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QSize>("window");
    // Steps are passed as text; by the row names, 3 is 80%, 4 is 90%, 5 is 100% and 6 is 110%.
    QTest::newRow("the design at 100%") << QSize(1280, 1024) << "5" << QSize(1129, 851);
    QTest::newRow("1280 x 1024 at 110%") << QSize(1280, 1024) << "6" << QSize(1280, 974);
    // A step text that names no step gives the same window as step 5.
    QTest::newRow("an unknown step keeps the design's size") << QSize(1280, 1024) << "x" << QSize(1129, 851);
    QTest::newRow("800 x 600 at 110%: exactly the screen's width") << QSize(800, 600) << "6" << QSize(800, 582);
    QTest::newRow("1024 x 768 at 80%") << QSize(1024, 768) << "3" << QSize(780, 566);
    QTest::newRow("1280 x 960 scales only by the step") << QSize(1280, 960) << "3" << QSize(935, 692);
    // The wide screens give the logo column 50 pixels more.
    QTest::newRow("1600 x 1200 at 100%") << QSize(1600, 1200) << "5" << QSize(1421, 1048);
    // The window of 1610 x 1202 is larger than the 1600 x 1200 screen, and step 6 is neither
    // offered there nor kept by fittingZoomIndex.
    QTest::newRow("1600 x 1200 at 110%") << QSize(1600, 1200) << "6" << QSize(1610, 1202);
    QTest::newRow("1920 x 1080 at 80%") << QSize(1920, 1080) << "3" << QSize(1373, 1010);
    QTest::newRow("1920 x 1080 at 90%") << QSize(1920, 1080) << "4" << QSize(1519, 1129);
}

void TestZoomSteps::windowOfAStep()
{
    QFETCH(QSize, screen);
    QFETCH(QString, step);
    QFETCH(QSize, window);
    QCOMPARE(startWindow(screen, step), window);
}

// The offered steps depend on both sides of the screen: 1280 x 800 loses steps 5 and 6 that 1280 x
// 1024 offers, and 800 x 600 starts at step 3.
void TestZoomSteps::offeredSteps_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QList<int>>("offered");
    QTest::newRow("800 x 600") << QSize(800, 600) << QList<int>{3, 4, 5, 6};
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("1280 x 800") << QSize(1280, 800) << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("1600 x 1200") << QSize(1600, 1200) << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QList<int>{0, 1, 2, 3};
}

void TestZoomSteps::offeredSteps()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, offered);
    QList<int> got;
    for (int step = 0; step < StepCount; ++step) {
        if (stepOffered(screen, step))
            got << step;
    }
    QCOMPARE(got, offered);
    // Indexes outside 0 to StepCount - 1 are never offered.
    QVERIFY(!stepOffered(screen, -1));
    QVERIFY(!stepOffered(screen, StepCount));
}

// In each row the applied step is the highest step offered for that screen that is not above the
// stored one; a stored text that names no step is kept as it is.
void TestZoomSteps::fittingStep_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("applied");
    QTest::newRow("110% fits 1280 x 1024") << QSize(1280, 1024) << "6" << "6";
    QTest::newRow("110% fits 1024 x 768") << QSize(1024, 768) << "6" << "6";
    QTest::newRow("110% is too large for 1600 x 1200") << QSize(1600, 1200) << "6" << "5";
    QTest::newRow("100% on 1600 x 1200") << QSize(1600, 1200) << "5" << "5";
    QTest::newRow("100% is too high for 1280 x 800") << QSize(1280, 800) << "5" << "4";
    QTest::newRow("110% is too high for 1920 x 1080") << QSize(1920, 1080) << "6" << "3";
    QTest::newRow("unknown step") << QSize(1600, 1200) << "9" << "9";
}

void TestZoomSteps::fittingStep()
{
    QFETCH(QSize, screen);
    QFETCH(QString, stored);
    QFETCH(QString, applied);
    QCOMPARE(fittingZoomIndex(screen, stored), applied);
}

QTEST_APPLESS_MAIN(TestZoomSteps)
#include "tst_zoomsteps.moc"
