#pragma once
// Scaling of the main window to the screen and to the zoom steps, and the fixed layout pass
// that follows every scaling. No widgets: the window applies these numbers to its controls,
// and startLayout() runs the whole start-up on the design values of the controls that decide
// the window's size, so that a step can be judged before it is applied.

#include "ZoomSteps.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

namespace screenscaling {

using zoomsteps::DesignScreenHeight;
using zoomsteps::DesignScreenWidth;
constexpr int ZoomStepCount = zoomsteps::StepCount;

// Design values of the controls whose places the layout pass reads.
namespace design {
using zoomsteps::design::Notebook1;
using zoomsteps::design::TabSet1;
constexpr QRect ScrollBar1{33, 754, 964, 16};
constexpr QRect SitePanel{1034, 119, 5, 639};
constexpr QRect EditFind{880, 784, 80, 25};
constexpr int Rich1FontPixels = 17;
QRect siteButton(int n); // n = 1 to 20
constexpr int SiteButtonCount = 20;
} // namespace design

using zoomsteps::scaleRect;
using zoomsteps::scaleValue;

// Site button width by the virtual screen width (screens narrower than 1600).
int siteButtonWidthFor(int virtualWidth);
// Site button width of a zoom step: the rule above, then the wide screens' column.
int zoomSiteButtonWidth(const QString &zoomIndex, int virtualWidth, int screenWidth);
using zoomsteps::creationScales;
struct CreationValues {
    int siteButtonWidth;
    int siteButtonOffset;
    int selectedSiteButtonOffset;
};
CreationValues creationValues(int screenWidth, int siteButtonOffset, int selectedSiteButtonOffset);

enum class Logo { Normal, Big, Small, Mini };

// What the layout pass reads from the scaled window.
struct LayoutInput {
    int screenWidth = DesignScreenWidth;
    QSize notebook;
    int tabSetHeight = 0;
    int scrollBarHeight = 0;
    int sitePanelTop = 0;
    int siteButtonWidth = 0;
    int siteButtonOffset = 0;
    int sitePanelLeft = 0; // before the pass; the site buttons are placed from it first
    QRect editFind;
};

// Where the layout pass puts everything.
struct Layout {
    QPoint windowPos;
    QSize window;
    QSize maximum;
    Logo logo = Logo::Normal;
    bool bigConfigPictures = true; // ImageConfigUp and ImageConfigDown shown
    bool findButtonShown = true;
    int siteButtonLeft = 0;
    int siteButtonWidth = 0;
    int sitePanelLeft = 0;
    QPoint notebook;
    QRect tabSet;
    int tabSetFontCellHeight = 0;
    QPoint scrollBar;
    QRect logoRect;
    QRect menuPanel;
    QRect imageMin, imageX;
    QRect saveButton; // ImageSaveButton and ImageSaving
    QRect panelConfig;
    QRect findButton, findButtonMini;
    QRect imageLeft, imageRight, imageTop, imageDown;
    QRect imageTopLeft, imageTopRight, imageDownLeft, imageDownRight;
    QRect gauge;
    QRect editFind;
};

Layout layoutPass(const LayoutInput &in);

// The whole start-up on the design values: creation scaling, the zoom step, and the places
// that the first timer tick gives the site buttons.
struct StartLayout {
    QString zoomIndex;
    int siteButtonWidth = 0;
    int siteButtonOffset = 0;
    int selectedSiteButtonOffset = 0;
    QSize zoomScreen;
    QRect notebook, tabSet, scrollBar, sitePanel, editFind;
    QList<QRect> siteButtons; // unselected places after the first timer tick
    int rich1FontPixels = 0;
    Layout layout;
};
StartLayout startLayout(const QSize &screen, const QString &zoomIndex);

// A window position that keeps the title row (from the window's left edge to the right edge of
// the exit button, as high as the top frame) on one screen; the stored position when it does.
// Otherwise the window goes onto the screen that holds the most of it, wholly when it fits.
QPoint keepOnScreen(const QPoint &stored, const QSize &window, const QRect &exitButton,
                    const QList<QRect> &screens);

} // namespace screenscaling
