/*
 * Sets up the look and position of the numbered site buttons. The face colour comes from a
 * ten-entry ramp mirrored over the twenty buttons; the rest of the design is the same for every
 * button.
 */
#include "SiteButtonDesign.h"

#include "UxColorButton.h"

#include <QFont>

namespace {

const int SiteButtonCount = 20;
const quint32 FaceRamp[SiteButtonCount / 2] = {0xBDBDBD, 0xC8C8C8, 0xCCCCCC, 0xD2D2D2, 0xD7D7D7,
                                               0xDADADA, 0xDDDDDD, 0xE2E2E2, 0xE6E6E6, 0xEEEEEE};

} // namespace

quint32 siteButtonFaceColor(int n)
{
    if (n < 1 || n > SiteButtonCount)
        return TUxColorButton::DefaultColor;
    // Buttons n and 21 - n share an entry: n = 1 and n = 20 both use index 0, and n = 10 and n =
    // 11 both use index 9.
    return FaceRamp[qMin(n, SiteButtonCount + 1 - n) - 1];
}

void applySiteButtonDesign(TUxColorButton &button, int n)
{
    button.setObjectName(QStringLiteral("Site%1").arg(n));
    button.setTag(n);
    button.setCaption(QString::number(n));
    // The buttons stack in one column 32 pixels apart, from y = 120 for n = 1 to y = 728 for n =
    // 20, leaving 8 pixels between the 24-pixel-high buttons.
    button.setGeometry(1043, 120 + 32 * (n - 1), 75, 24);
    button.setColor(siteButtonFaceColor(n));
    button.setHotColor(0xDADADA);
    button.setDownColor(0xA9A9A9);
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif); // where the font is missing, a serif stands in
    font.setPixelSize(18);
    button.setFont(font);
    button.setFontColor(0x000000);
    button.setHotFontColor(0xFFFFFF);
    button.setDownFontColor(0x000000);
    button.setMarginHorizontal(0);
    button.setMarginVertical(0);
    button.setAlignment(TUxColorButton::taCenter);
    button.setFlat(true);
    button.setHotTrack(true);
    button.setLatching(false);
    button.setDown(false);
    // Every button starts hidden.
    button.hide();
}
