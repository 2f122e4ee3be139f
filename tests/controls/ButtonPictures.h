#pragma once
// What the colour button's tests share: distinct colours, a button that counts its paints, the
// button drawn into a picture, and the comparisons of its face, frame and caption.

#include "UxColorButton.h"

#include <QPainter>
#include <QTest>

#include <functional>

namespace buttontest {

const quint32 Grey = 0x808080;
const quint32 White = 0xFFFFFF;

// Colours that differ from each other and from the frame's.
const quint32 Face = 0x203040;
const quint32 Hot = 0x406080;
const quint32 DownFace = 0x604020;
const quint32 Ink = 0x0000C0;
const quint32 HotInk = 0x00C000;
const quint32 DownInk = 0xC00000;

enum FrameKind { NoFrame, Raised, Sunken };

// Counts its paints and notes the state the last one showed.
class CountingButton : public TUxColorButton {
public:
    int paints = 0;
    bool paintedInside = false;
    bool paintedPressed = false;
    bool paintedDown = false;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        paintedInside = mouseInside();
        paintedPressed = pressed();
        paintedDown = down();
        TUxColorButton::paintEvent(event);
    }
};

inline quint32 bgr(QRgb rgb)
{
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

inline quint32 bgrAt(const QImage &image, int x, int y)
{
    return bgr(image.pixel(x, y));
}

inline QImage draw(TUxColorButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::magenta);
    button.render(&image);
    return image;
}

inline void configure(TUxColorButton &button, QSize size)
{
    button.resize(size);
    button.setColor(Face);
    button.setHotColor(Hot);
    button.setDownColor(DownFace);
    button.setFontColor(Ink);
    button.setHotFontColor(HotInk);
    button.setDownFontColor(DownInk);
}

// A crisp font, so that every pixel of a glyph has exactly the caption colour.
inline QFont crispFont(int pixels = 20)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

inline void configureCaption(TUxColorButton &button, QSize size, const QString &caption)
{
    configure(button, size);
    button.setFont(crispFont());
    button.setCaption(caption);
}

inline void hover(TUxColorButton &button, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
    }
}

inline std::function<quint32(int, int)> solid(quint32 face)
{
    return [face](int, int) { return face; };
}

// Pixels inside the frame that differ from the face colour.
inline QRegion glyphs(const QImage &image, quint32 face)
{
    QRegion found;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (bgrAt(image, x, y) != face)
                found += QRect(x, y, 1, 1);
    return found;
}

inline QRegion glyphsOfCaption(const QString &caption, TUxColorButton::TAlignment alignment, int margin,
                        QSize size = QSize(80, 30))
{
    TUxColorButton button;
    configureCaption(button, size, caption);
    button.setAlignment(alignment);
    button.setMarginHorizontal(margin);
    return glyphs(draw(button), Face);
}

// The first pixel that differs from face and frame, or an empty text.
inline QString frameMismatch(const QImage &image, FrameKind frame, const std::function<quint32(int, int)> &face)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const quint32 first = frame == Sunken ? Grey : White;
    const quint32 second = frame == Sunken ? White : Grey;
    for (int y = 0; y <= bottom; ++y) {
        for (int x = 0; x <= right; ++x) {
            quint32 want = face(x, y);
            if (frame != NoFrame) {
                if (y == 0 || (x == 0 && y < bottom))
                    want = first;
                else if (y == bottom || x == right)
                    want = second;
            }
            if (bgrAt(image, x, y) != want)
                return QStringLiteral("(%1,%2) is %3, want %4")
                    .arg(x).arg(y).arg(bgrAt(image, x, y), 6, 16, QChar('0')).arg(want, 6, 16, QChar('0'));
        }
    }
    return {};
}

// Every pixel of the pattern has its own colour, so a wrong tile origin shows.
inline QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, (x + y) & 1 ? 0x10 : 0x90));
    return image;
}

inline std::function<quint32(int, int)> tiles(const QImage &picture)
{
    return [picture](int x, int y) { return bgr(picture.pixel(x % picture.width(), y % picture.height())); };
}

struct StateSetup {
    bool inside;
    bool held;
    bool down;
    bool flat;
    bool hotTrack;
    bool enabled;
};

inline void apply(TUxColorButton &button, const StateSetup &state)
{
    button.setFlat(state.flat);
    button.setHotTrack(state.hotTrack);
    button.setDown(state.down);
    if (state.inside)
        hover(button, true);
    if (state.held)
        QTest::mousePress(&button, Qt::LeftButton);
    button.setEnabled(state.enabled);
}

} // namespace buttontest

Q_DECLARE_METATYPE(buttontest::StateSetup)
Q_DECLARE_METATYPE(buttontest::FrameKind)
