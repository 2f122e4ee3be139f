// The zoom table, the creation values and the layout pass, on the design values.
#include "ScreenScaling.h"

#include <QTest>

using namespace screenscaling;

// Registers Logo with Qt's meta-type system so that it can serve as a column type in addColumn and
// be read back with QFETCH, as the startUpLayout rows do.
Q_DECLARE_METATYPE(screenscaling::Logo)

class TestScreenScaling : public QObject {
    Q_OBJECT
private slots:
    void zoomTable_data();
    void zoomTable();
    void siteButtonWidthRule_data();
    void siteButtonWidthRule();
    void creationValues_data();
    void creationValues();
    void startUpLayout_data();
    void startUpLayout();
    void layoutFitsTheScreen_data();
    void layoutFitsTheScreen();
    void frameAroundTheWindow();
    void keepOnScreen_data();
    void keepOnScreen();
};

// Each row maps a zoom step index and a screen width to the expected virtual screen and to the
// site button widths on a screen 1599 wide and on one 1600 wide. Steps "0" to "5" give the same
// size in these rows; step "6" changes with the screen width.
void TestScreenScaling::zoomTable_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<QSize>("virtualScreen");
    QTest::addColumn<int>("narrowWidth");
    QTest::addColumn<int>("wideWidth");
    // Step "0" on a 1280 wide screen gives a 640 x 480 virtual screen, with buttons 60 wide on the
    // narrower screen and 75 on the wider one.
    QTest::newRow("50%") << "0" << 1280 << QSize(640, 480) << 60 << 75;
    QTest::newRow("62,5%") << "1" << 1280 << QSize(800, 600) << 60 << 90;
    QTest::newRow("75%") << "2" << 1280 << QSize(960, 720) << 70 << 100;
    QTest::newRow("80%") << "3" << 1280 << QSize(1024, 768) << 70 << 105;
    QTest::newRow("90%") << "4" << 1280 << QSize(1152, 864) << 75 << 105;
    QTest::newRow("100%") << "5" << 1280 << QSize(1280, 1024) << 75 << 110;
    // Step "6" grows in four bands of the screen width: below 700 it is 1301 x 1000, from 700 to
    // 899 it is 1355 x 1050, from 900 to 1151 it is 1420 x 1100, and from 1152 on it is 1480 x
    // 1130. Each pair of rows pins one edge of a band.
    QTest::newRow("110% below 700") << "6" << 699 << QSize(1301, 1000) << 75 << 110;
    QTest::newRow("110% at 700") << "6" << 700 << QSize(1355, 1050) << 75 << 110;
    QTest::newRow("110% at 899") << "6" << 899 << QSize(1355, 1050) << 75 << 110;
    QTest::newRow("110% at 900") << "6" << 900 << QSize(1420, 1100) << 75 << 110;
    QTest::newRow("110% at 1151") << "6" << 1151 << QSize(1420, 1100) << 75 << 110;
    QTest::newRow("110% at 1152") << "6" << 1152 << QSize(1480, 1130) << 75 << 110;
    // A default QSize is invalid, so these rows expect no virtual screen at all. "05" is refused
    // although "5" is a step, so the index is not read as a number.
    QTest::newRow("unknown") << "7" << 1280 << QSize() << 0 << 0;
    QTest::newRow("empty") << "" << 1280 << QSize() << 0 << 0;
    QTest::newRow("two characters") << "05" << 1280 << QSize() << 0 << 0;
}

void TestScreenScaling::zoomTable()
{
    QFETCH(QString, index);
    QFETCH(int, screenWidth);
    QFETCH(QSize, virtualScreen);
    QFETCH(int, narrowWidth);
    QFETCH(int, wideWidth);
    const std::optional<QSize> found = zoomsteps::virtualScreen(index, screenWidth);
    // Whether a result exists must agree with the row: has_value is false exactly where the
    // expected size is invalid.
    QCOMPARE(found.has_value(), virtualScreen.isValid());
    // The width checks below need a found virtual width, so rows without a step stop here.
    if (!found)
        return;
    QCOMPARE(*found, virtualScreen);
    // The last argument is the screen width. 1599 and 1600 lie on either side of the bound where
    // the wider widths apply: step "1", with virtual width 800, gives 60 at 1599 and 90 at 1600.
    QCOMPARE(zoomSiteButtonWidth(index, found->width(), 1599), narrowWidth);
    QCOMPARE(zoomSiteButtonWidth(index, found->width(), 1600), wideWidth);
}

// The rule by virtual width alone gives 60 for 640 and 800, 70 for 960 and 1024, and 75 for 1152
// and 1280. It then gives 60 at 1300, 75 at 1301 and 1499, and 60 again at 1500. The rows on
// either side of 1300 and of 1500 pin both ends of that last band.
void TestScreenScaling::siteButtonWidthRule_data()
{
    QTest::addColumn<int>("virtualWidth");
    QTest::addColumn<int>("width");
    QTest::newRow("640") << 640 << 60;
    QTest::newRow("800") << 800 << 60;
    QTest::newRow("960") << 960 << 70;
    QTest::newRow("1024") << 1024 << 70;
    QTest::newRow("1152") << 1152 << 75;
    QTest::newRow("1280") << 1280 << 75;
    QTest::newRow("1300") << 1300 << 60;
    QTest::newRow("1301") << 1301 << 75;
    QTest::newRow("1499") << 1499 << 75;
    QTest::newRow("1500") << 1500 << 60;
}

void TestScreenScaling::siteButtonWidthRule()
{
    QFETCH(int, virtualWidth);
    QFETCH(int, width);
    // The narrow widths of the zoom table, those at 1599, equal this rule for the matching virtual
    // widths, for example 70 for 1024 and 75 for 1301.
    QCOMPARE(siteButtonWidthFor(virtualWidth), width);
    // An unknown step keeps the previous virtual screen and takes the rule, also on wide screens.
    QCOMPARE(zoomSiteButtonWidth(QStringLiteral("x"), virtualWidth, 1600), width);
}

// The whole screen size decides whether the creation values scale. The expected width and offsets
// are read only in rows that scale.
void TestScreenScaling::creationValues_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("scales");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("selectedOffset");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << true << 70 << 16 << 6;
    QTest::newRow("800 x 600") << QSize(800, 600) << true << 60 << 14 << 6;
    QTest::newRow("1152 x 864") << QSize(1152, 864) << true << 75 << 17 << 6;
    // A 1600 x 1200 screen gives buttons 60 wide with an offset of 20, narrower than the 75 of
    // 1152 x 864.
    QTest::newRow("1600 x 1200") << QSize(1600, 1200) << true << 60 << 20 << 7;
    QTest::newRow("1280 x 960: the width is the design's") << QSize(1280, 960) << false << 60 << 18 << 7;
    QTest::newRow("1400 x 1024: the height is the design's") << QSize(1400, 1024) << false << 60 << 18 << 7;
}

void TestScreenScaling::creationValues()
{
    QFETCH(QSize, screen);
    QFETCH(bool, scales);
    QFETCH(int, width);
    QFETCH(int, offset);
    QFETCH(int, selectedOffset);
    // The two rows whose screen is 1280 wide or 1024 high expect no scaling, so their width and
    // offsets are never compared.
    QCOMPARE(creationScales(screen), scales);
    if (!scales)
        return;
    // Only the screen width goes in; the other two arguments are the same in every row. A 1024
    // wide screen gives buttons 70 wide, an offset of 16 and a selected offset of 6.
    const CreationValues v = screenscaling::creationValues(screen.width(), 9, 1);
    QCOMPARE(v.siteButtonWidth, width);
    QCOMPARE(v.siteButtonOffset, offset);
    QCOMPARE(v.selectedSiteButtonOffset, selectedOffset);
}

// Expected start layout for each zoom step on three screens. Steps "0" to "5" place the window at
// 20, 20 and step "6" at 0, 0. In every row the window is 160 pixels wider than the notebook on
// the 1024 and 1280 wide screens, and 210 wider on the 1600 wide one. The exit button's x is
// always the window width less 21.
void TestScreenScaling::startUpLayout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("index");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QSize>("notebook");
    QTest::addColumn<QRect>("tabSet");
    QTest::addColumn<QPoint>("sitePanel");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("buttonLeft");
    QTest::addColumn<QRect>("site20");
    QTest::addColumn<Logo>("logo");
    QTest::addColumn<QRect>("exitButton");
    QTest::addColumn<QRect>("editFind");
    QTest::addColumn<QRect>("panelConfig");
    QTest::addColumn<QRect>("findButton");
    // Step "0" on 1024 x 768 has a notebook of 388 x 297 at 30, 30. Its bottom edge is y 326,
    // where the tab set begins, and the first site button sits 16 pixels right of the site panel
    // at 452.
    QTest::newRow("1024x768 step 0") << QSize(1024, 768) << "0" << QRect(20, 20, 548, 375) << QSize(388, 297) << QRect(30, 326, 268, 19) << QPoint(452, 48) << 60 << 468 << QRect(468, 291, 60, 10) << Logo::Mini << QRect(527, 2, 19, 19) << QRect(352, 330, 32, 10) << QRect(303, 329, 44, 13) << QRect(389, 329, 25, 13);
    QTest::newRow("1024x768 step 1") << QSize(1024, 768) << "1" << QRect(20, 20, 644, 455) << QSize(484, 371) << QRect(30, 400, 364, 25) << QPoint(548, 59) << 60 << 564 << QRect(564, 364, 60, 12) << Logo::Mini << QRect(623, 2, 19, 19) << QRect(440, 406, 40, 13) << QRect(395, 406, 44, 13) << QRect(485, 406, 25, 13);
    QTest::newRow("1024x768 step 2") << QSize(1024, 768) << "2" << QRect(20, 20, 741, 534) << QSize(581, 445) << QRect(30, 474, 461, 30) << QPoint(640, 71) << 70 << 656 << QRect(656, 437, 70, 15) << Logo::Small << QRect(720, 2, 19, 19) << QRect(528, 481, 48, 15) << QRect(484, 482, 44, 13) << QRect(581, 482, 25, 13);
    QTest::newRow("1024x768 step 3") << QSize(1024, 768) << "3" << QRect(20, 20, 780, 566) << QSize(620, 475) << QRect(30, 504, 500, 32) << QPoint(679, 76) << 70 << 695 << QRect(695, 466, 70, 16) << Logo::Small << QRect(759, 2, 19, 19) << QRect(563, 512, 51, 16) << QRect(519, 513, 44, 13) << QRect(619, 513, 25, 13);
    QTest::newRow("1024x768 step 4") << QSize(1024, 768) << "4" << QRect(20, 20, 858, 629) << QSize(698, 535) << QRect(30, 564, 578, 35) << QPoint(755, 86) << 75 << 771 << QRect(771, 524, 75, 18) << Logo::Small << QRect(837, 2, 19, 19) << QRect(634, 572, 57, 18) << QRect(590, 575, 44, 13) << QRect(696, 575, 25, 13);
    QTest::newRow("1024x768 step 5") << QSize(1024, 768) << "5" << QRect(20, 20, 935, 692) << QSize(775, 594) << QRect(30, 623, 555, 39) << QPoint(832, 95) << 75 << 848 << QRect(848, 582, 75, 20) << Logo::Normal << QRect(914, 2, 19, 19) << QRect(704, 632, 64, 20) << QRect(600, 630, 88, 25) << QRect(773, 630, 50, 25);
    // Step "6" on 1024 x 768 starts at the screen's corner with a window of 1020 x 761.
    QTest::newRow("1024x768 step 6") << QSize(1024, 768) << "6" << QRect(0, 0, 1020, 761) << QSize(860, 659) << QRect(30, 688, 640, 43) << QPoint(922, 105) << 75 << 938 << QRect(938, 646, 75, 22) << Logo::Normal << QRect(999, 2, 19, 19) << QRect(781, 698, 71, 22) << QRect(681, 697, 88, 25) << QRect(857, 697, 50, 25);
    // On 1280 x 1024 the first site button is 9 pixels right of the site panel in every step,
    // against 16 on 1024 x 768 and 20 on 1600 x 1200.
    QTest::newRow("1280x1024 step 0") << QSize(1280, 1024) << "0" << QRect(20, 20, 645, 456) << QSize(485, 372) << QRect(30, 401, 365, 25) << QPoint(549, 60) << 60 << 558 << QRect(558, 364, 60, 12) << Logo::Mini << QRect(624, 2, 19, 19) << QRect(440, 407, 40, 13) << QRect(395, 407, 44, 13) << QRect(485, 407, 25, 13);
    QTest::newRow("1280x1024 step 1") << QSize(1280, 1024) << "1" << QRect(20, 20, 765, 553) << QSize(605, 464) << QRect(30, 493, 485, 30) << QPoint(669, 74) << 60 << 678 << QRect(678, 455, 60, 15) << Logo::Small << QRect(744, 2, 19, 19) << QRect(550, 500, 50, 16) << QRect(506, 501, 44, 13) << QRect(605, 501, 25, 13);
    QTest::newRow("1280x1024 step 2") << QSize(1280, 1024) << "2" << QRect(20, 20, 886, 653) << QSize(726, 557) << QRect(30, 586, 606, 37) << QPoint(785, 89) << 70 << 794 << QRect(794, 546, 70, 18) << Logo::Small << QRect(865, 2, 19, 19) << QRect(660, 595, 60, 19) << QRect(616, 598, 44, 13) << QRect(725, 598, 25, 13);
    QTest::newRow("1280x1024 step 3") << QSize(1280, 1024) << "3" << QRect(20, 20, 935, 692) << QSize(775, 594) << QRect(30, 623, 555, 39) << QPoint(834, 95) << 70 << 843 << QRect(843, 582, 70, 20) << Logo::Normal << QRect(914, 2, 19, 19) << QRect(704, 632, 64, 20) << QRect(600, 630, 88, 25) << QRect(773, 630, 50, 25);
    QTest::newRow("1280x1024 step 4") << QSize(1280, 1024) << "4" << QRect(20, 20, 1032, 772) << QSize(872, 669) << QRect(30, 698, 652, 44) << QPoint(929, 107) << 75 << 938 << QRect(938, 655, 75, 22) << Logo::Normal << QRect(1011, 2, 19, 19) << QRect(792, 709, 72, 22) << QRect(693, 707, 88, 25) << QRect(869, 707, 50, 25);
    QTest::newRow("1280x1024 step 5") << QSize(1280, 1024) << "5" << QRect(20, 20, 1129, 851) << QSize(969, 743) << QRect(30, 772, 749, 49) << QPoint(1026, 119) << 75 << 1035 << QRect(1035, 728, 75, 24) << Logo::Normal << QRect(1108, 2, 19, 19) << QRect(880, 784, 80, 25) << QRect(785, 784, 88, 25) << QRect(965, 784, 50, 25);
    QTest::newRow("1280x1024 step 6") << QSize(1280, 1024) << "6" << QRect(0, 0, 1280, 974) << QSize(1120, 859) << QRect(30, 888, 900, 56) << QPoint(1182, 138) << 75 << 1191 << QRect(1191, 842, 75, 28) << Logo::Normal << QRect(1259, 2, 19, 19) << QRect(1018, 902, 92, 28) << QRect(930, 903, 88, 25) << QRect(1115, 903, 50, 25);
    // On 1600 x 1200 every step uses the big logo, and the exit button moves down from y 2 to y 6.
    QTest::newRow("1600x1200 step 0") << QSize(1600, 1200) << "0" << QRect(20, 20, 816, 553) << QSize(606, 464) << QRect(30, 493, 486, 30) << QPoint(685, 75) << 75 << 705 << QRect(705, 455, 75, 15) << Logo::Big << QRect(795, 6, 19, 19) << QRect(550, 500, 50, 16) << QRect(506, 501, 44, 13) << QRect(605, 501, 25, 13);
    QTest::newRow("1600x1200 step 1") << QSize(1600, 1200) << "1" << QRect(20, 20, 967, 677) << QSize(757, 580) << QRect(30, 609, 537, 38) << QPoint(829, 93) << 90 << 849 << QRect(849, 569, 90, 19) << Logo::Big << QRect(946, 6, 19, 19) << QRect(688, 618, 62, 19) << QRect(583, 615, 88, 25) << QRect(755, 615, 50, 25);
    QTest::newRow("1600x1200 step 2") << QSize(1600, 1200) << "2" << QRect(20, 20, 1118, 801) << QSize(908, 696) << QRect(30, 725, 688, 46) << QPoint(975, 112) << 100 << 995 << QRect(995, 683, 100, 22) << Logo::Big << QRect(1097, 6, 19, 19) << QRect(825, 736, 75, 23) << QRect(727, 735, 88, 25) << QRect(905, 735, 50, 25);
    QTest::newRow("1600x1200 step 3") << QSize(1600, 1200) << "3" << QRect(20, 20, 1179, 849) << QSize(969, 742) << QRect(30, 771, 749, 48) << QPoint(1033, 119) << 105 << 1053 << QRect(1053, 728, 105, 24) << Logo::Big << QRect(1158, 6, 19, 19) << QRect(880, 783, 80, 24) << QRect(785, 782, 88, 25) << QRect(965, 782, 50, 25);
    QTest::newRow("1600x1200 step 4") << QSize(1600, 1200) << "4" << QRect(20, 20, 1300, 949) << QSize(1090, 835) << QRect(30, 864, 870, 55) << QPoint(1154, 134) << 105 << 1174 << QRect(1174, 819, 105, 27) << Logo::Big << QRect(1279, 6, 19, 19) << QRect(990, 877, 90, 28) << QRect(901, 879, 88, 25) << QRect(1085, 879, 50, 25);
    QTest::newRow("1600x1200 step 5") << QSize(1600, 1200) << "5" << QRect(20, 20, 1421, 1048) << QSize(1211, 928) << QRect(30, 957, 991, 61) << QPoint(1273, 149) << 110 << 1293 << QRect(1293, 910, 110, 30) << Logo::Big << QRect(1400, 6, 19, 19) << QRect(1100, 972, 100, 31) << QRect(1012, 975, 88, 25) << QRect(1205, 975, 50, 25);
    QTest::newRow("1600x1200 step 6") << QSize(1600, 1200) << "6" << QRect(0, 0, 1610, 1202) << QSize(1400, 1073) << QRect(30, 1102, 1180, 70) << QPoint(1467, 172) << 110 << 1487 << QRect(1487, 1052, 110, 35) << Logo::Big << QRect(1589, 6, 19, 19) << QRect(1272, 1119, 116, 36) << QRect(1184, 1124, 88, 25) << QRect(1393, 1124, 50, 25);

}

void TestScreenScaling::startUpLayout()
{
    QFETCH(QSize, screen);
    QFETCH(QString, index);
    QFETCH(QRect, window);
    QFETCH(QSize, notebook);
    QFETCH(QRect, tabSet);
    QFETCH(QPoint, sitePanel);
    QFETCH(int, buttonWidth);
    QFETCH(int, buttonLeft);
    QFETCH(QRect, site20);
    QFETCH(Logo, logo);
    QFETCH(QRect, exitButton);
    QFETCH(QRect, editFind);
    QFETCH(QRect, panelConfig);
    QFETCH(QRect, findButton);
    const StartLayout s = startLayout(screen, index);
    // The window is compared as its stored position plus its size.
    QCOMPARE(QRect(s.layout.windowPos, s.layout.window), window);
    // The notebook's top left corner is 30, 30 in every row, so the rows give only its size.
    QCOMPARE(s.notebook, QRect(QPoint(30, 30), notebook));
    QCOMPARE(s.tabSet, tabSet);
    QCOMPARE(s.sitePanel.topLeft(), sitePanel);
    QCOMPARE(s.siteButtonWidth, buttonWidth);
    // Only the first button's left edge and the last button's rect are checked. In every row the
    // last button has the same x and the expected width, so the buttons form one column.
    QCOMPARE(s.siteButtons.first().x(), buttonLeft);
    QCOMPARE(s.siteButtons.last(), site20);
    QCOMPARE(s.layout.logo, logo);
    // The big configuration pictures go with the normal logo. With the big logo they appear only
    // once the site panel starts at y 90 or lower. On 1600 x 1200, step "0" has the panel at y 75
    // and gets the small pictures; step "1" has it at y 93 and gets the big ones.
    QCOMPARE(s.layout.bigConfigPictures, logo == Logo::Normal || (logo == Logo::Big && s.sitePanel.y() >= 90));
    QCOMPARE(s.layout.imageX, exitButton);
    QCOMPARE(s.editFind, editFind);
    QCOMPARE(s.layout.panelConfig, panelConfig);
    // The configuration button never lies under the find box.
    QVERIFY(s.layout.panelConfig.right() < s.editFind.left());
    QCOMPARE(s.layout.findButton, findButton);
    // The mini find button gets the same rect as the normal one.
    QCOMPARE(s.layout.findButtonMini, findButton);
    // The page scroll bar lies on the notebook's lower edge, just above the tabs.
    QCOMPARE(s.scrollBar.bottom() + 4, tabSet.top());
    // The maximum height equals the height of the start window.
    QCOMPARE(s.layout.maximum.height(), window.height());
}

// On each screen every step that is not greyed leaves the window and its controls on it.
void TestScreenScaling::layoutFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("step");
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1200), QSize(1920, 1080)}) {
        for (int step = 0; step < ZoomStepCount; ++step) {
            if (!zoomsteps::stepOffered(screen, step))
                continue;
            QTest::addRow("%dx%d step %d", screen.width(), screen.height(), step) << screen << step;
        }
    }
}

void TestScreenScaling::layoutFitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, step);
    // The step is passed as its decimal text, the same form as the zoom table's indices.
    const StartLayout s = startLayout(screen, QString::number(step));
    const QRect desk(QPoint(0, 0), screen);
    // With the desk as the only screen, keepOnScreen must return the start position unchanged, so
    // the start layout never needs a correction.
    const QPoint at = screenscaling::keepOnScreen(s.layout.windowPos, s.layout.window, s.layout.imageX, {desk});
    QCOMPARE(at, s.layout.windowPos);
    const QRect window(at, s.layout.window);
    QVERIFY2(desk.contains(window), qPrintable(QStringLiteral("window %1,%2 %3x%4").arg(window.x()).arg(window.y())
                                                    .arg(window.width()).arg(window.height())));
    // Control rects are in window coordinates. Shifting them by the window's position puts them on
    // the desk before the containment check.
    const auto onScreen = [&](const QRect &inWindow) { return window.contains(inWindow.translated(at)); };
    for (const QRect &button : s.siteButtons)
        QVERIFY(onScreen(button));
    QVERIFY(onScreen(s.tabSet));
    QVERIFY(onScreen(s.editFind));
    QVERIFY(onScreen(s.layout.imageX));
    QVERIFY(onScreen(s.layout.imageMin));
    QVERIFY(onScreen(s.layout.findButton));
    // The window is the one by which the zoom menu and the dialog judge the step.
    QCOMPARE(s.layout.window, zoomsteps::startWindow(screen, QString::number(step)));
}

// Step "5" on 1280 x 1024 has a window of 1129 x 851, and the frame pieces reach outside it. The
// right piece runs from 999 to 1178, and the top and bottom pieces start at -35. The bottom
// piece's y of 821 is the window height less 30, and the lower corners' y of 751 is the height
// less 100. The minimise button at 1089 sits 19 pixels left of the exit button at 1108.
void TestScreenScaling::frameAroundTheWindow()
{
    const Layout l = startLayout(QSize(1280, 1024), QStringLiteral("5")).layout;
    QCOMPARE(l.logoRect, QRect(1029, 0, 150, 78));
    QCOMPARE(l.imageLeft, QRect(0, -24, 30, 900));
    QCOMPARE(l.imageRight, QRect(999, -24, 180, 900));
    QCOMPARE(l.imageTop, QRect(-35, 0, 1064, 30));
    QCOMPARE(l.imageDown, QRect(-35, 821, 1064, 30));
    QCOMPARE(l.imageTopRight, QRect(929, 0, 100, 100));
    QCOMPARE(l.imageDownLeft, QRect(0, 751, 100, 100));
    QCOMPARE(l.imageDownRight, QRect(779, 751, 400, 100));
    QCOMPARE(l.gauge, QRect(804, 833, 100, 16));
    QCOMPARE(l.saveButton, QRect(1036, 784, 88, 25));
    QCOMPARE(l.imageMin, QRect(1089, 2, 19, 19));
    QCOMPARE(l.tabSetFontCellHeight, 28);
    QCOMPARE(l.maximum, QSize(1129, 851));
    // On the screens 1600 and more wide the logo column is 50 pixels wider.
    for (const QSize screen : {QSize(1600, 1200), QSize(1920, 1080)}) {
        const Layout wide = startLayout(screen, QStringLiteral("3")).layout;
        QCOMPARE(wide.window.width(), wide.logoRect.x() + 150);
        QCOMPARE(wide.maximum.width(), wide.logoRect.x() + 150);
        QCOMPARE(wide.saveButton.x(), wide.logoRect.x() + 7 + 32);
        QCOMPARE(wide.imageMin, QRect(wide.logoRect.x() + 110, 6, 19, 19));
        QCOMPARE(wide.logo, Logo::Big);
    }
}

void TestScreenScaling::keepOnScreen_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("placed");
    // The second screen lies directly left of the first, from -1280 to -1.
    const QRect one(0, 0, 1280, 1024);
    const QRect left(-1280, 0, 1280, 1024);
    QTest::newRow("on the screen") << QPoint(20, 20) << QList<QRect>{one} << QPoint(20, 20);
    // At x 1000 the exit button would sit at 2108, past the right edge. x becomes 1280 - 1129 =
    // 151, so the whole window width fits.
    QTest::newRow("exit button past the right edge") << QPoint(1000, 20) << QList<QRect>{one} << QPoint(151, 20);
    QTest::newRow("title row above the top") << QPoint(20, -5) << QList<QRect>{one} << QPoint(20, 0);
    // At y 500 the window reaches 327 pixels below the 1024 high screen, yet it stays where it was
    // stored.
    QTest::newRow("lower part below the screen is kept") << QPoint(20, 500) << QList<QRect>{one} << QPoint(20, 500);
    QTest::newRow("left of the screen") << QPoint(-500, 20) << QList<QRect>{one} << QPoint(0, 20);
    // At -1200 the window starts on the left screen and its exit button lies at -92, so nothing
    // moves.
    QTest::newRow("on a second screen") << QPoint(-1200, 10) << QList<QRect>{left, one} << QPoint(-1200, 10);
    // The window from -600 to 528 spans both screens. It is moved to -1129, so it ends just before
    // 0 and lies wholly on the left screen.
    QTest::newRow("across two screens") << QPoint(-600, 10) << QList<QRect>{left, one} << QPoint(-1129, 10);
    // At 3000, 900 the window touches no screen. It is put at 151, 173, which is 1280 - 1129 and
    // 1024 - 851, the bottom right corner of the only screen.
    QTest::newRow("a screen that is gone") << QPoint(3000, 900) << QList<QRect>{one} << QPoint(151, 173);
}

void TestScreenScaling::keepOnScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, placed);
    // The window of 100 % on 1280 x 1024, with its exit button.
    QCOMPARE(screenscaling::keepOnScreen(stored, QSize(1129, 851), QRect(1108, 2, 19, 19), screens), placed);
}

// QTEST_APPLESS_MAIN runs the slots without an application object, since every check here works on
// plain values.
QTEST_APPLESS_MAIN(TestScreenScaling)
#include "tst_screenscaling.moc"
