/*
 * Draws each skin picture with QPainter and returns them with their file names for the caller to
 * encode. All but the button face start as an RGB32 canvas filled with the frame's dark colour.
 * Helpers make the shapes: bars and corners of the frame, logos with a rounded lettered mark, and
 * rounded buttons, on which the window-button helpers then paint their symbols. Colours come from
 * the Scheme passed in, lightened or darkened, except the exit button's red, the save buttons'
 * green and the white symbols. draw fixes each picture's size and where its face or mark lies.
 */
#include "SkinArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace skinart {

namespace {

// RGB32 has no alpha channel, so anything a shape leaves uncovered keeps the fill colour; JPEG and
// BMP files hold no transparency either.
QImage canvas(int w, int h, const QColor &fill)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The size is set in pixels, not points, so lettering keeps the same pixel height whatever
// resolution the tool runs at.
QFont lettering(int pixels, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A bar with a gradient across its thickness and a thin highlight on its inner edge.
QImage bar(int w, int h, const Scheme &s, Qt::Orientation across, bool innerAtEnd)
{
    QImage image = canvas(w, h, s.frameDark);
    QPainter p(&image);
    const bool vertical = across == Qt::Vertical;
    // across gives the direction the gradient runs: Qt::Vertical runs it from top to bottom for
    // the top and bottom bars, Qt::Horizontal from left to right for the side bars.
    QLinearGradient g(0, 0, vertical ? 0 : w, vertical ? h : 0);
    // innerAtEnd puts the light colour at the far end, bottom or right, and the highlight on the
    // last row or column; false swaps both to the near end. For example, Top.JPG is dark at row 0
    // and light at row 29, with its highlight on row 29.
    g.setColorAt(innerAtEnd ? 0.0 : 1.0, s.frameDark);
    g.setColorAt(innerAtEnd ? 1.0 : 0.0, s.frameLight);
    p.fillRect(image.rect(), g);
    p.setPen(s.accent.lighter(130));
    if (vertical)
        p.drawLine(0, innerAtEnd ? h - 1 : 0, w, innerAtEnd ? h - 1 : 0);
    else
        p.drawLine(innerAtEnd ? w - 1 : 0, 0, innerAtEnd ? w - 1 : 0, h);
    return image;
}

// A corner of the frame: the frame colour with a round ornament in the accent colour.
QImage corner(int w, int h, const Scheme &s, QPointF centre)
{
    QImage image = canvas(w, h, s.frameDark);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Past radius 46 the gradient pads with its end colour, the dark frame, so the glow fades into
    // the plain frame around it.
    QRadialGradient glow(centre, 46);
    glow.setColorAt(0.0, s.frameLight.lighter(115));
    glow.setColorAt(1.0, s.frameDark);
    p.fillRect(image.rect(), glow);
    p.setPen(QPen(s.accent, 3));
    p.setBrush(Qt::NoBrush);
    // A ring of radius 11 drawn with a 3-pixel pen, then a filled dot of radius 5 inside it; the
    // pen is cleared first so the dot has no outline.
    p.drawEllipse(centre, 11, 11);
    p.setBrush(s.accent.lighter(120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, 5, 5);
    return image;
}

void logoMark(QPainter &p, const Scheme &s, const QRectF &box, int letters)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0.0, s.accent.lighter(140));
    g.setColorAt(1.0, s.accent.darker(130));
    p.setBrush(g);
    p.setPen(QPen(s.frameLight.lighter(160), 2));
    // A 2-pixel light border around a box with a vertical accent gradient, and the lettering
    // centred in the box at the given pixel size.
    p.drawRoundedRect(box, 10, 10);
    p.setPen(s.text);
    p.setFont(lettering(letters));
    p.drawText(box, Qt::AlignCenter, QStringLiteral("QIV"));
}

QImage logo(int w, int h, const Scheme &s, const QRectF &mark, int letters)
{
    QImage image = canvas(w, h, s.frameDark);
    QPainter p(&image);
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0.0, s.frameLight);
    back.setColorAt(1.0, s.frameDark);
    p.fillRect(image.rect(), back);
    logoMark(p, s, mark, letters);
    return image;
}

// A rounded button in the top-left corner of a larger picture, which its panel clips.
QImage button(int w, int h, const QSize &face, const Scheme &s, const QColor &colour, bool pressed,
              const QString &caption, int letters)
{
    QImage image = canvas(w, h, s.frameDark);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The half-pixel inset puts the 1-pixel pen on whole pixels along the face's edge. Only this
    // face at the top left is drawn; the rest of a larger picture stays frame colour.
    const QRectF box(0.5, 0.5, face.width() - 1, face.height() - 1);
    QLinearGradient g(0, 0, 0, face.height());
    g.setColorAt(0.0, pressed ? colour.darker(140) : colour.lighter(150));
    g.setColorAt(1.0, pressed ? colour.darker(110) : colour.darker(120));
    p.setBrush(g);
    p.setPen(QPen(pressed ? s.frameDark.darker(150) : s.frameLight.lighter(170), 1));
    // The corner radius is a third of the face height, for example 25 / 3, about 8.3, for the 88
    // by 25 buttons.
    p.drawRoundedRect(box, face.height() / 3.0, face.height() / 3.0);
    if (!caption.isEmpty()) {
        p.setPen(s.text);
        p.setFont(lettering(letters));
        // A pressed caption moves one pixel right and down; together with the darker gradient and
        // dark border, this makes the button look pushed in.
        p.drawText(box.translated(pressed ? 1 : 0, pressed ? 1 : 0), Qt::AlignCenter, caption);
    }
    return image;
}

QImage crossButton(const Scheme &s)
{
    // The picture is 105 by 44, but its face is only 19 by 19 at the top left; the cross runs from
    // 5.5 to 13.5 on both axes of that face.
    QImage image = button(105, 44, QSize(19, 19), s, QColor(0xB0, 0x30, 0x30), false, QString(), 0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.5, 5.5), QPointF(13.5, 13.5));
    p.drawLine(QPointF(13.5, 5.5), QPointF(5.5, 13.5));
    return image;
}

QImage minimizeButton(const Scheme &s)
{
    QImage image = button(19, 19, QSize(19, 19), s, s.button, false, QString(), 0);
    QPainter p(&image);
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(5, 13, 14, 13);
    return image;
}

QImage menuButton(const Scheme &s)
{
    QImage image = canvas(18, 11, s.frameDark);
    QPainter p(&image);
    // Three bars 2 pixels high, at rows 1, 5 and 9, each 14 pixels wide from x 2, in the 18 by 11
    // picture.
    for (int y : {1, 5, 9})
        p.fillRect(2, y, 14, 2, s.accent.lighter(150));
    return image;
}

QImage arrowButton(int w, int h, const Scheme &s, const QString &caption, int letters)
{
    return button(w, h, QSize(w, h), s, s.accent, false, caption, letters);
}

QImage miniArrow(const Scheme &s)
{
    QImage image = button(25, 13, QSize(25, 13), s, s.accent, false, QString(), 0);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(s.text);
    p.setPen(Qt::NoPen);
    // A right-pointing triangle in the caption colour, about centred on the 25 by 13 face.
    p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(17, 6.5), QPointF(9, 10)}));
    return image;
}

// The site buttons' face, tiled by each button: a light vertical gradient one button high.
QImage face(const Scheme &s)
{
    // Left unfilled, because the gradient then covers the whole 16 by 24 image.
    QImage image(16, 24, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0.0, s.face.lighter(108));
    g.setColorAt(0.5, s.face);
    g.setColorAt(1.0, s.face.darker(115));
    p.fillRect(image.rect(), g);
    return image;
}

} // namespace

QList<Scheme> schemes()
{
    // Each entry lists its colours in the Scheme's field order: frameDark, frameLight, accent,
    // button, face, text.
    return {
        {QStringLiteral("Graphit"), QColor(0x1E, 0x22, 0x2A), QColor(0x4A, 0x52, 0x60), QColor(0x5E, 0x8C, 0xC8),
         QColor(0x56, 0x60, 0x70), QColor(0xD8, 0xDC, 0xE2), QColor(0xFF, 0xFF, 0xFF)},
        {QStringLiteral("Ozean"), QColor(0x06, 0x2A, 0x3C), QColor(0x1C, 0x6E, 0x8C), QColor(0xF0, 0xA8, 0x30),
         QColor(0x2A, 0x7E, 0x9A), QColor(0xCC, 0xEE, 0xF2), QColor(0x10, 0x20, 0x28)},
    };
}

// The window shows the logo column 100 pixels wide (150 on the widest screens), with the
// minimise and exit buttons over its top right: the logos keep their mark below and left of them.
QList<Art> draw(const Scheme &s)
{
    // The green of both save buttons, the same in every scheme.
    const QColor save(0x3C, 0x9A, 0x50);
    // The list order is the order in which the files are written. Several pictures are larger than
    // the face drawn in them; for example, ConfigUp.JPG is 256 by 60 with an 88 by 25 face, and
    // the remaining area stays frame colour.
    return {
        {QStringLiteral("Logo.JPG"), logo(150, 78, s, QRectF(6, 24, 88, 48), 30)},
        {QStringLiteral("LogoBig.JPG"), logo(150, 78, s, QRectF(8, 26, 134, 48), 36)},
        {QStringLiteral("LogoSmall.JPG"), logo(150, 205, s, QRectF(8, 26, 84, 44), 26)},
        {QStringLiteral("LogoMini.JPG"), logo(150, 166, s, QRectF(14, 28, 72, 36), 22)},
        {QStringLiteral("Left.JPG"), bar(30, 875, s, Qt::Horizontal, true)},
        {QStringLiteral("Right.JPG"), bar(130, 875, s, Qt::Horizontal, false)},
        {QStringLiteral("Top.JPG"), bar(1064, 30, s, Qt::Vertical, true)},
        {QStringLiteral("Down.JPG"), bar(1064, 30, s, Qt::Vertical, false)},
        {QStringLiteral("TopLeft.JPG"), corner(100, 100, s, QPointF(15, 42))},
        {QStringLiteral("TopRight.JPG"), corner(100, 100, s, QPointF(85, 15))},
        {QStringLiteral("DownLeft.JPG"), corner(100, 100, s, QPointF(15, 85))},
        {QStringLiteral("DownRight.JPG"), corner(400, 100, s, QPointF(335, 85))},
        {QStringLiteral("Minimize.JPG"), minimizeButton(s)},
        {QStringLiteral("X.JPG"), crossButton(s)},
        {QStringLiteral("SaveButton.JPG"), button(88, 25, QSize(88, 25), s, save, false, QStringLiteral("Speichern"), 12)},
        {QStringLiteral("Saving.JPG"), button(87, 25, QSize(87, 25), s, save, true, QStringLiteral("..."), 12)},
        {QStringLiteral("ConfigUp.JPG"), button(256, 60, QSize(88, 25), s, s.button, false, QStringLiteral("Optionen"), 12)},
        {QStringLiteral("ConfigDown.JPG"), button(256, 60, QSize(88, 25), s, s.button, true, QStringLiteral("Optionen"), 12)},
        {QStringLiteral("ConfigUpMini.JPG"), button(205, 105, QSize(44, 13), s, s.button, false, QStringLiteral("Optionen"), 8)},
        {QStringLiteral("ConfigDownMini.JPG"), button(205, 105, QSize(44, 13), s, s.button, true, QStringLiteral("Optionen"), 8)},
        {QStringLiteral("Menue.JPG"), menuButton(s)},
        {QStringLiteral("Button.Bmp"), face(s)},
        {QStringLiteral("Go!.JPG"), arrowButton(49, 25, s, QStringLiteral("Go!"), 13)},
        {QStringLiteral("Go!Mini.JPG"), miniArrow(s)},
    };
}

} // namespace skinart
