/*
 * Computes the main window's geometry as plain numbers: site button widths, creation-scaling
 * offsets, and a fixed layout pass that places every control from a few scaled inputs. startLayout
 * replays the start-up on a Model holding the design rectangles. It applies creation scaling to
 * the screen, then a layout pass, then scaling to the zoom step, then another pass, and last the
 * first timer tick's button places. Each pass reads what the preceding scale left and writes back
 * the places the next scale starts from. keepOnScreen separately moves a stored window position
 * onto the given screens.
 */
#include "ScreenScaling.h"

#include <algorithm>
#include <cstdlib>

namespace screenscaling {

// Buttons stack 32 pixels apart from y 120: button 1 at 120, button 20 at 728, each 75 by 24.
QRect design::siteButton(int n) { return QRect(1043, 120 + 32 * (n - 1), 75, 24); }

int siteButtonWidthFor(int virtualWidth)
{
    if (virtualWidth == 960 || virtualWidth == 1024)
        return 70;
    // The range starts at 1301, so a virtual width of 1300 falls to 60 like every width not
    // listed.
    if (virtualWidth == 1152 || virtualWidth == 1280 || (virtualWidth >= 1301 && virtualWidth <= 1499))
        return 75;
    return 60;
}

int zoomSiteButtonWidth(const QString &zoomIndex, int virtualWidth, int screenWidth)
{
    static const int wide[] = {75, 90, 100, 105, 105, 110, 110};
    int width = siteButtonWidthFor(virtualWidth);
    if (zoomsteps::wideScreen(screenWidth) && zoomsteps::virtualScreen(zoomIndex, screenWidth))
        width = wide[zoomIndex[0].unicode() - '0'];
    return width;
}

CreationValues creationValues(int screenWidth, int siteButtonOffset, int selectedSiteButtonOffset)
{
    CreationValues v;
    v.siteButtonWidth = 60;
    if (screenWidth == 960 || screenWidth == 1024)
        v.siteButtonWidth = 70;
    else if (screenWidth == 1152)
        v.siteButtonWidth = 75;
    // Integer division scales the offset from the design width to the screen width before the
    // fixed margin is added, so the result is always raised by 9 here and by 6 below.
    v.siteButtonOffset = screenWidth * siteButtonOffset / DesignScreenWidth + 9;
    v.selectedSiteButtonOffset = screenWidth * selectedSiteButtonOffset / DesignScreenWidth + 6;
    return v;
}

Layout layoutPass(const LayoutInput &in)
{
    Layout l;
    l.windowPos = QPoint(20, 20);
    l.siteButtonLeft = in.sitePanelLeft + in.siteButtonOffset;
    l.siteButtonWidth = in.siteButtonWidth;

    // The height left above the site buttons chooses the logo and the size of the buttons.
    const bool small = in.sitePanelTop < 90;
    // A panel top of 70 or less gives the mini logo, and 71 to 89 the small one with smaller
    // config and find buttons, no find button shown and no big config pictures. 90 or more gives
    // the normal logo.
    l.logo = in.sitePanelTop <= 70 ? Logo::Mini : small ? Logo::Small : Logo::Normal;
    l.bigConfigPictures = !small;
    l.findButtonShown = !small;
    const QSize configSize = small ? QSize(44, 13) : QSize(88, 25);
    const QSize findSize = small ? QSize(25, 13) : QSize(50, 25);

    l.notebook = QPoint(30, 30);
    const int tabTop = in.notebook.height() + 29;
    const int tabHeight = in.tabSetHeight;
    // About three fifths of the tab row height: a 30-pixel row gives 3 + 15 = 18.
    l.tabSetFontCellHeight = tabHeight / 10 + tabHeight / 2;
    l.scrollBar = QPoint(l.notebook.x() + 1, tabTop - in.scrollBarHeight - 3);
    const int logoLeft = in.notebook.width() + 60;
    l.logoRect = QRect(logoLeft, 0, 150, 78);
    // The wide screens' window is 50 pixels wider.
    l.window = zoomsteps::windowSize(in.notebook, tabHeight, in.screenWidth);
    l.maximum = l.window;
    const int height = l.window.height();
    l.imageMin = QRect(logoLeft + 60, 2, 19, 19);
    l.imageX = QRect(logoLeft + 79, 2, 19, 19);
    // Centres the buttons in a 75-pixel column beside the logo: a 60-wide button gives 7 +
    // logoLeft - 3.
    l.sitePanelLeft = (75 - in.siteButtonWidth) / 2 + logoLeft - 3;
    const auto centred = [&](int h) { return tabTop + (tabHeight - h) / 2; };
    l.saveButton = QRect((100 - 88) / 2 + logoLeft + 1, centred(25), 88, 25);
    l.panelConfig = QRect(QPoint(0, centred(configSize.height())), configSize);
    l.findButton = QRect(QPoint(0, centred(findSize.height())), findSize);

    // Every screen that gives the site buttons their wide widths lays out the logo column for
    // them, not only one exactly 1600 wide: the wider buttons would end beyond the window.
    if (zoomsteps::wideScreen(in.screenWidth)) {
        // The wide column is 120 pixels: a 100-wide button gives 10 + logoLeft - 3.
        l.sitePanelLeft = (120 - in.siteButtonWidth) / 2 + logoLeft - 3;
        l.saveButton.moveLeft(l.saveButton.left() + (150 - 88) / 2 + 1);
        l.imageMin = QRect(logoLeft + 110, 6, 19, 19);
        l.imageX = QRect(logoLeft + 129, 6, 19, 19);
        l.logo = Logo::Big;
    }

    // Centres the 900-pixel side images vertically; the top goes negative when the window is
    // shorter than 900.
    const int frameTop = (height - 900) / 2;
    const int maxHeight = l.maximum.height();
    l.imageLeft = QRect(0, frameTop, 30, 900);
    l.imageRight = QRect(in.notebook.width() + 30, frameTop, 180, 900);
    const int frameLeft = (logoLeft - 1100) / 2;
    l.imageTop = QRect(frameLeft, 0, logoLeft - frameLeft, 30);
    l.imageDown = QRect(frameLeft, tabTop + tabHeight, logoLeft - frameLeft, 30);
    l.imageTopLeft = QRect(0, 0, 100, 100);
    l.imageTopRight = QRect(l.imageRight.x() - 70, 0, 100, 100);
    l.imageDownLeft = QRect(0, maxHeight - 100, 100, 100);
    l.imageDownRight = QRect(l.imageRight.x() - 220, maxHeight - 100, 400, 100);

    // Without the big config pictures the tab row runs 100 pixels further, to 70 past the
    // bottom-right image's left edge.
    const int tabWidth = l.bigConfigPictures ? l.imageDownRight.x() - 30 : l.imageDownRight.x() + 70;
    l.tabSet = QRect(30, tabTop, tabWidth, tabHeight);
    l.gauge = QRect(l.imageDownRight.x() + 25, maxHeight - 18, 100, 16);
    l.editFind = QRect(in.editFind.x(), centred(in.editFind.height()), in.editFind.width(), in.editFind.height());
    l.findButton.moveLeft(l.editFind.x() + l.editFind.width() + 5);
    l.findButtonMini = l.findButton;
    // Centred between the end of the tab row and the find box; where that gap is narrower than
    // the panel, the panel ends at the find box rather than under it.
    const int centredLeft = (l.tabSet.x() + l.tabSet.width() + l.editFind.x() - configSize.width()) / 2;
    // For example, with the tab row ending at 900, the find box at 1000 and width 88, the centred
    // 906 is under the limit 912 and is used. With the box at 950, the centred 881 exceeds 862, so
    // 862 is used.
    l.panelConfig.moveLeft(std::min(centredLeft, l.editFind.x() - configSize.width()));
    return l;
}

namespace {

// The controls of the start-up model, with the values that survive from one pass to the next.
struct Model {
    int screenWidth;
    StartLayout s;

    void scale(int m, int d)
    {
        if (m == d)
            return;
        // Only these rectangles, the site buttons and the font size scale; the button widths and
        // offsets in s are set by the caller.
        for (QRect *r : {&s.notebook, &s.tabSet, &s.scrollBar, &s.sitePanel, &s.editFind})
            *r = scaleRect(*r, m, d);
        for (QRect &r : s.siteButtons)
            r = scaleRect(r, m, d);
        s.rich1FontPixels = scaleValue(s.rich1FontPixels, m, d);
    }

    void layout()
    {
        LayoutInput in;
        in.screenWidth = screenWidth;
        in.notebook = s.notebook.size();
        in.tabSetHeight = s.tabSet.height();
        in.scrollBarHeight = s.scrollBar.height();
        in.sitePanelTop = s.sitePanel.y();
        in.sitePanelLeft = s.sitePanel.x();
        in.siteButtonWidth = s.siteButtonWidth;
        in.siteButtonOffset = s.siteButtonOffset;
        in.editFind = s.editFind;
        const Layout l = layoutPass(in);
        s.layout = l;
        // The notebook and scroll bar are only moved and the site panel only shifted sideways,
        // keeping their scaled sizes. The site buttons keep their scaled y and height.
        s.notebook.moveTopLeft(l.notebook);
        s.tabSet = l.tabSet;
        s.scrollBar.moveTopLeft(l.scrollBar);
        s.sitePanel.moveLeft(l.sitePanelLeft);
        s.editFind = l.editFind;
        for (QRect &r : s.siteButtons)
            r = QRect(l.siteButtonLeft, r.y(), l.siteButtonWidth, r.height());
    }
};

} // namespace

StartLayout startLayout(const QSize &screen, const QString &zoomIndex)
{
    Model m{screen.width(), {}};
    StartLayout &s = m.s;
    s.zoomIndex = zoomIndex;
    s.siteButtonWidth = 75;
    s.siteButtonOffset = 9;
    s.selectedSiteButtonOffset = 1;
    s.notebook = design::Notebook1;
    s.tabSet = design::TabSet1;
    s.scrollBar = design::ScrollBar1;
    s.sitePanel = design::SitePanel;
    s.editFind = design::EditFind;
    s.rich1FontPixels = design::Rich1FontPixels;
    for (int n = 1; n <= design::SiteButtonCount; ++n)
        s.siteButtons << design::siteButton(n);

    // Creation scaling runs only when creationScales accepts the screen; otherwise the design
    // values reach the zoom step unscaled.
    if (creationScales(screen)) {
        const CreationValues v = creationValues(screen.width(), s.siteButtonOffset, s.selectedSiteButtonOffset);
        s.siteButtonWidth = v.siteButtonWidth;
        s.siteButtonOffset = v.siteButtonOffset;
        s.selectedSiteButtonOffset = v.selectedSiteButtonOffset;
        m.scale(screen.width(), DesignScreenWidth);
        if (zoomsteps::wideScreen(screen.width()))
            s.siteButtonWidth = 100;
        m.layout();
    }

    // The zoom step, from the design's 100 % to the stored step.
    const QSize base(DesignScreenWidth, DesignScreenHeight);
    // Without a virtual screen for the index the design size is used, and the scale below then
    // does nothing because both widths match.
    s.zoomScreen = zoomsteps::virtualScreen(zoomIndex, screen.width()).value_or(base);
    s.siteButtonWidth = zoomSiteButtonWidth(zoomIndex, s.zoomScreen.width(), screen.width());
    m.scale(s.zoomScreen.width(), base.width());
    m.layout();
    if (zoomIndex == QLatin1String("6")) {
        s.layout.windowPos = QPoint(0, 0);
        s.sitePanel.moveLeft(s.sitePanel.x() + 5);
    }
    // The first timer tick puts every button at its offset from the panel's last place.
    for (QRect &r : s.siteButtons)
        r.moveLeft(s.sitePanel.x() + s.siteButtonOffset);
    return s;
}

QPoint keepOnScreen(const QPoint &stored, const QSize &window, const QRect &exitButton,
                    const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return stored;
    // The title row spans from the stored position to the exit button's right edge and is at least
    // 30 high; if one screen holds all of it, nothing moves.
    const QRect titleRow(stored, QSize(exitButton.right() + 1, std::max(30, exitButton.bottom() + 1)));
    for (const QRect &screen : screens) {
        if (screen.contains(titleRow))
            return stored;
    }
    const QRect placed(stored, window);
    QRect target = screens.first();
    // Starting at 0 sends a window that overlaps no screen to the first one. The 64-bit product
    // keeps large areas from overflowing int.
    long long best = 0;
    for (const QRect &screen : screens) {
        const QRect common = screen.intersected(placed);
        const long long area = static_cast<long long>(common.width()) * common.height();
        if (area > best) {
            best = area;
            target = screen;
        }
    }
    const auto within = [](int pos, int size, int start, int room) {
        // A window at least as large as the screen aligns with its start; otherwise it is clamped
        // in. A 1000-wide window stored at x 1500 on a 1920-wide screen at 0 goes to 920.
        return size >= room ? start : std::clamp(pos, start, start + room - size);
    };
    return QPoint(within(stored.x(), window.width(), target.x(), target.width()),
                  within(stored.y(), window.height(), target.y(), target.height()));
}

} // namespace screenscaling
