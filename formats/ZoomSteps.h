#pragma once
// The zoom steps that Config.QIV's zoom line names: the virtual screen of each step, the size
// of the window that a step gives on a screen, and so the steps that a screen offers. QIV's
// zoom menu and the configuration dialog's zoom choice both ask here, so that both offer the
// same steps. No widgets.

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace zoomsteps {

// The screen the window's design was made for.
constexpr int DesignScreenWidth = 1280;
constexpr int DesignScreenHeight = 1024;
constexpr int StepCount = 7;
// The step of the design screen, where a new file starts.
constexpr int DesignStep = 5;

// Design places of the two controls whose sizes make the window's size.
namespace design {
constexpr QRect Notebook1{30, 30, 969, 743};
constexpr QRect TabSet1{30, 772, 761, 49};
} // namespace design

// Rounds halves away from zero, as the scaling does.
int scaleValue(int value, int m, int d);
// A control's edges multiplied by m / d and rounded; width and height are their differences.
QRect scaleRect(const QRect &rect, int m, int d);

// The virtual screen of a step ("0" to "6"); none for any other text.
std::optional<QSize> virtualScreen(const QString &zoomIndex, int screenWidth);
// The steps that the screen's width greys out, whatever the window's size.
bool greyedByWidth(int step, int screenWidth);

// The window is scaled to the screen at start-up only when the screen differs from the design
// in both dimensions.
bool creationScales(const QSize &screen);

// Screens this wide give the site buttons their wide widths, and the window the room for them
// beside the logo.
bool wideScreen(int screenWidth);
// The window reaches this far beyond the logo's left edge.
int windowBeyondLogo(int screenWidth);
// The window's size for a notebook of this size and a tab row of this height.
QSize windowSize(const QSize &notebook, int tabSetHeight, int screenWidth);

// The notebook and the tab row as the start-up leaves them: scaled to the screen, laid out,
// scaled to the step and laid out again.
struct Frame {
    QRect notebook;
    QRect tabSet;
};
Frame startFrame(const QSize &screen, const QString &zoomIndex);
QSize startWindow(const QSize &screen, const QString &zoomIndex);

// Whether the window of a step is no larger than the screen.
bool stepFits(const QSize &screen, const QString &zoomIndex);
// A step that the screen offers: not greyed by its width, and its window fits.
bool stepOffered(const QSize &screen, int step);
// The step to apply: the stored one, or when its window would be larger than the screen the
// largest smaller step that fits.
QString fittingZoomIndex(const QSize &screen, const QString &zoomIndex);

} // namespace zoomsteps
