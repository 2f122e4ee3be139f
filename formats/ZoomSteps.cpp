/*
 * Works out, without widgets, how large the main window comes out for each zoom step on a given
 * screen. virtualScreen maps a step to a screen size. startFrame scales the notebook and tab row
 * from their design places the way start-up does, and windowSize turns them into a window size.
 * stepFits, stepOffered and fittingZoomIndex all build on that chain.
 */
#include "ZoomSteps.h"

#include <cstdlib>

namespace zoomsteps {

int scaleValue(int value, int m, int d)
{
    const long long product = static_cast<long long>(value) * m;
    // Adding |d| before dividing by 2|d| rounds the magnitude half up, and the sign is then
    // restored. So 5 × 1 / 2 gives 3, and -5 × 1 / 2 gives -3.
    const long long magnitude = (std::llabs(product) * 2 + std::llabs(d)) / (2 * std::llabs(static_cast<long long>(d)));
    return static_cast<int>((product < 0) != (d < 0) ? -magnitude : magnitude);
}

QRect scaleRect(const QRect &rect, int m, int d)
{
    const int left = scaleValue(rect.x(), m, d);
    const int top = scaleValue(rect.y(), m, d);
    const int right = scaleValue(rect.x() + rect.width(), m, d);
    const int bottom = scaleValue(rect.y() + rect.height(), m, d);
    // Edges are scaled rather than sizes. At 1024/1280 the design notebook runs from 24 to 799, so
    // its width is 775.
    return QRect(left, top, right - left, bottom - top);
}

std::optional<QSize> virtualScreen(const QString &zoomIndex, int screenWidth)
{
    static const QSize steps[] = {{640, 480}, {800, 600}, {960, 720}, {1024, 768}, {1152, 864}, {1280, 1024}};
    if (zoomIndex.size() != 1 || zoomIndex[0] < QLatin1Char('0') || zoomIndex[0] > QLatin1Char('6'))
        return std::nullopt;
    const int index = zoomIndex[0].unicode() - '0';
    if (index < 6)
        return steps[index];
    if (screenWidth < 700)
        return QSize(1301, 1000);
    if (screenWidth < 900)
        return QSize(1355, 1050);
    if (screenWidth < 1152)
        return QSize(1420, 1100);
    return QSize(1480, 1130);
}

bool greyedByWidth(int step, int screenWidth)
{
    static const int atMost[] = {1024, 960, 800, 640, 640};
    // Step 0 is greyed on screens up to 1024 wide, and steps 3 and 4 up to 640. Steps 5 and 6 are
    // never greyed here.
    return step >= 0 && step < 5 && screenWidth <= atMost[step];
}

bool creationScales(const QSize &screen)
{
    // A 1280 × 800 screen keeps the design size, because its width matches.
    return screen.width() != DesignScreenWidth && screen.height() != DesignScreenHeight;
}

bool wideScreen(int screenWidth) { return screenWidth >= 1600; }

int windowBeyondLogo(int screenWidth) { return wideScreen(screenWidth) ? 150 : 100; }

QSize windowSize(const QSize &notebook, int tabSetHeight, int screenWidth)
{
    // The logo column starts 60 pixels right of the notebook; the tab row hangs from the
    // notebook, with the bottom frame below it.
    const int logoLeft = notebook.width() + 60;
    const int tabTop = notebook.height() + 29;
    // For the design notebook and tab row on a screen under 1600 wide this gives 969 + 160 = 1129
    // by 743 + 29 + 49 + 30 = 851.
    return QSize(logoLeft + windowBeyondLogo(screenWidth), tabTop + tabSetHeight + 30);
}

Frame startFrame(const QSize &screen, const QString &zoomIndex)
{
    Frame f{design::Notebook1, design::TabSet1};
    const auto scale = [&f](int m, int d) {
        if (m == d)
            return;
        f.notebook = scaleRect(f.notebook, m, d);
        f.tabSet = scaleRect(f.tabSet, m, d);
    };
    // The layout pass puts the notebook back at 30, 30 and hangs the tab row from it.
    const auto layOut = [&f] {
        f.notebook.moveTopLeft(QPoint(30, 30));
        f.tabSet.moveTopLeft(QPoint(30, f.notebook.height() + 29));
    };
    if (creationScales(screen)) {
        scale(screen.width(), DesignScreenWidth);
        layOut();
    }
    // An unknown step falls back to the design screen, whose factor is 1, so only the layout pass
    // runs. The step factor applies to the frame already scaled to the screen.
    const QSize step = virtualScreen(zoomIndex, screen.width()).value_or(QSize(DesignScreenWidth, DesignScreenHeight));
    scale(step.width(), DesignScreenWidth);
    layOut();
    return f;
}

QSize startWindow(const QSize &screen, const QString &zoomIndex)
{
    const Frame f = startFrame(screen, zoomIndex);
    return windowSize(f.notebook.size(), f.tabSet.height(), screen.width());
}

bool stepFits(const QSize &screen, const QString &zoomIndex)
{
    const QSize window = startWindow(screen, zoomIndex);
    return window.width() <= screen.width() && window.height() <= screen.height();
}

bool stepOffered(const QSize &screen, int step)
{
    return step >= 0 && step < StepCount && !greyedByWidth(step, screen.width())
        && stepFits(screen, QString::number(step));
}

QString fittingZoomIndex(const QSize &screen, const QString &zoomIndex)
{
    if (!virtualScreen(zoomIndex, screen.width()) || stepFits(screen, zoomIndex))
        return zoomIndex;
    // Steps are tried downward from the stored one. When none fits, or the text names no step, the
    // stored text is returned unchanged.
    for (int step = zoomIndex[0].unicode() - '0' - 1; step >= 0; --step) {
        const QString index = QString::number(step);
        if (stepFits(screen, index))
            return index;
    }
    return zoomIndex;
}

} // namespace zoomsteps
