// The colour button: what it draws in each state, the order of its mouse events, latching,
// its face bitmap and when its setters repaint.

#include "SiteButtonDesign.h"
#include "UxColorButton.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

// The frame's two colours, in the byte order that bgr() builds.
const quint32 Grey = 0x808080;
const quint32 White = 0xFFFFFF;

// Colours that differ from each other and from the frame's.
const quint32 Face = 0x203040;
const quint32 Hot = 0x406080;
const quint32 DownFace = 0x604020;
// The caption's ink for each state: Ink at rest, HotInk while hot-tracked, DownInk while held or
// down, as addStateRows pairs them.
const quint32 Ink = 0x0000C0;
const quint32 HotInk = 0x00C000;
const quint32 DownInk = 0xC00000;

// Raised draws White on the top and left and Grey on the bottom and right, and Sunken swaps the
// two; frameMismatch spells out the exact pixels.
enum FrameKind { NoFrame, Raised, Sunken };

// Counts its paints and notes the state the last one showed.
class CountingButton : public TUxColorButton {
public:
    // The tests reset this after flushing pending paints, so it counts only what one operation
    // paints.
    int paints = 0;
    bool paintedInside = false;
    bool paintedPressed = false;
    bool paintedDown = false;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        // These are copied before the base class paints, so they hold the state that this paint
        // showed.
        paintedInside = mouseInside();
        paintedPressed = pressed();
        paintedDown = down();
        TUxColorButton::paintEvent(event);
    }
};

quint32 bgr(QRgb rgb)
{
    // Red goes to the low byte and blue to the high one, and alpha is dropped: qRgb(200, 100, 50)
    // becomes 0x3264C8, the value bitmapAlphaIsNotBlended expects.
    return quint32(qRed(rgb)) | quint32(qGreen(rgb)) << 8 | quint32(qBlue(rgb)) << 16;
}

quint32 bgrAt(const QImage &image, int x, int y)
{
    return bgr(image.pixel(x, y));
}

QImage draw(TUxColorButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    // Magenta is none of the test colours, so any pixel the button leaves unpainted shows up as a
    // mismatch.
    image.fill(Qt::magenta);
    // render paints the widget into the image without the widget being shown.
    button.render(&image);
    return image;
}

void configure(TUxColorButton &button, QSize size)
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
QFont crispFont(int pixels = 20)
{
    // Bold with antialiasing off, so glyphs are whole pixels of exactly the ink colour, which
    // captionColourAndShift checks pixel by pixel.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void configureCaption(TUxColorButton &button, QSize size, const QString &caption)
{
    configure(button, size);
    button.setFont(crispFont());
    button.setCaption(caption);
}

void hover(TUxColorButton &button, bool inside)
{
    if (inside) {
        // The enter event goes straight to the button, so mouseInside follows it wherever the real
        // pointer is.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(&button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
    }
}

std::function<quint32(int, int)> solid(quint32 face)
{
    return [face](int, int) { return face; };
}

// Pixels inside the frame that differ from the face colour.
QRegion glyphs(const QImage &image, quint32 face)
{
    // The scan skips the one-pixel border, so frame pixels never count. Each differing pixel is
    // added as a 1 x 1 rectangle and QRegion merges them, so two results compare equal when they
    // cover the same pixels.
    QRegion found;
    for (int y = 1; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            if (bgrAt(image, x, y) != face)
                found += QRect(x, y, 1, 1);
    return found;
}

QRegion glyphsOfCaption(const QString &caption, TUxColorButton::TAlignment alignment, int margin,
                        QSize size = QSize(80, 30))
{
    TUxColorButton button;
    configureCaption(button, size, caption);
    button.setAlignment(alignment);
    button.setMarginHorizontal(margin);
    return glyphs(draw(button), Face);
}

// The first pixel that differs from face and frame, or an empty text.
QString frameMismatch(const QImage &image, FrameKind frame, const std::function<quint32(int, int)> &face)
{
    // The top row and the left column, except the bottom-left pixel, take the first colour; the
    // bottom row and the right column take the second. At 75 x 24 raised, (74, 0) is White as part
    // of the top row and (0, 23) is Grey as part of the bottom row.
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
            // Colours are printed as six zero-padded hex digits; an empty result means every pixel
            // matched, which the tests compare with QString().
            if (bgrAt(image, x, y) != want)
                return QStringLiteral("(%1,%2) is %3, want %4")
                    .arg(x).arg(y).arg(bgrAt(image, x, y), 6, 16, QChar('0')).arg(want, 6, 16, QChar('0'));
        }
    }
    return {};
}

// Every pixel of the pattern has its own colour, so a wrong tile origin shows.
QImage pattern(int width, int height)
{
    // Red steps by 37 and green by 53 per pixel modulo 256, both odd, so every column and every
    // row below 256 has its own value, and blue alternates between neighbouring pixels.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, (x + y) & 1 ? 0x10 : 0x90));
    return image;
}

std::function<quint32(int, int)> tiles(const QImage &picture)
{
    // Tiles start at (0, 0): pixel (2, 3) of a 9 x 7 pattern is also expected at (20, 10).
    return [picture](int x, int y) { return bgr(picture.pixel(x % picture.width(), y % picture.height())); };
}

struct StateSetup {
    // The fields follow the order of addStateRows' table: pointer inside, left button held, down,
    // flat, hot tracking, enabled.
    bool inside;
    bool held;
    bool down;
    bool flat;
    bool hotTrack;
    bool enabled;
};

void apply(TUxColorButton &button, const StateSetup &state)
{
    // Disabling comes last, so the hover and the press happen while the button is enabled; the
    // disabled rows then show what a disabled button keeps drawing.
    button.setFlat(state.flat);
    button.setHotTrack(state.hotTrack);
    button.setDown(state.down);
    if (state.inside)
        hover(button, true);
    if (state.held)
        QTest::mousePress(&button, Qt::LeftButton);
    button.setEnabled(state.enabled);
}

} // namespace

Q_DECLARE_METATYPE(StateSetup)
Q_DECLARE_METATYPE(FrameKind)
using Setter = std::function<void(TUxColorButton &)>;
// QFETCH needs a single type name, so an action on the button travels as the Setter alias.
Q_DECLARE_METATYPE(Setter)

class UxColorButtonTest : public QObject {
    Q_OBJECT

private:
    // Shared by the three tests that check face, frame and caption for each state; each test reads
    // only the columns it needs.
    void addStateRows();

private slots:
    void drawsStateFaceAndFrame_data() { addStateRows(); }
    void drawsStateFaceAndFrame();
    void bitmapFaceIsTheSameInEveryState_data() { addStateRows(); }
    void bitmapFaceIsTheSameInEveryState();
    void captionColourAndShift_data() { addStateRows(); }
    void captionColourAndShift();
    void framesOfSmallButtons_data();
    void framesOfSmallButtons();
    void captionPlacement_data();
    void captionPlacement();
    void captionIsClippedToItsRectangle_data();
    void captionIsClippedToItsRectangle();
    void marginVerticalLeavesTheDrawing();
    void ampersands();
    void cutCaptionIsWholeInTheTip();
    void bitmapTiling_data();
    void bitmapTiling();
    void emptyBitmapGivesNoFace_data();
    void emptyBitmapGivesNoFace();
    void bitmapIsCopied();
    void bitmapAlphaIsNotBlended();
    void mouseEventOrder_data();
    void mouseEventOrder();
    void mouseEventsCarryTheirArguments();
    void doubleClickFromTheWindowSystem();
    void latching_data();
    void latching();
    void mouseOperationsPaintAtOnce_data();
    void mouseOperationsPaintAtOnce();
    void settersInvalidate_data();
    void settersInvalidate();
    void siteButtonDesign_data();
    void siteButtonDesign();
};

void UxColorButtonTest::addStateRows()
{
    QTest::addColumn<StateSetup>("state");
    QTest::addColumn<quint32>("face");
    QTest::addColumn<FrameKind>("frame");
    QTest::addColumn<quint32>("ink");
    QTest::addColumn<bool>("shifted");

    //                                        inside held   down   flat   hot    enabled
    QTest::newRow("flat") << StateSetup{false, false, false, true, true, true} << Face << NoFrame << Ink << false;
    // Not flat: a raised frame even at rest.
    QTest::newRow("not flat") << StateSetup{false, false, false, false, true, true} << Face << Raised << Ink << false;
    QTest::newRow("hot") << StateSetup{true, false, false, true, true, true} << Hot << Raised << HotInk << false;
    // The pointer inside raises the frame even without hot tracking, but the hot colours need hot
    // tracking on.
    QTest::newRow("inside without hot tracking")
        << StateSetup{true, false, false, true, false, true} << Face << Raised << Ink << false;
    // A held press draws pressed even with the pointer outside, and it shifts the caption.
    QTest::newRow("held") << StateSetup{false, true, false, true, true, true} << DownFace << Sunken << DownInk << true;
    QTest::newRow("held inside") << StateSetup{true, true, false, true, true, true} << DownFace << Sunken << DownInk << true;
    QTest::newRow("down") << StateSetup{false, false, true, true, true, true} << DownFace << Sunken << DownInk << true;
    // Down wins over hot: the down colours and a sunken frame.
    QTest::newRow("down and hot") << StateSetup{true, false, true, false, true, true} << DownFace << Sunken << DownInk << true;
    // The disabled rows draw exactly as the enabled rows they copy.
    QTest::newRow("disabled flat") << StateSetup{false, false, false, true, true, false} << Face << NoFrame << Ink << false;
    QTest::newRow("disabled hot") << StateSetup{true, false, false, true, true, false} << Hot << Raised << HotInk << false;
    QTest::newRow("disabled down") << StateSetup{false, false, true, true, true, false} << DownFace << Sunken << DownInk << true;
}

void UxColorButtonTest::drawsStateFaceAndFrame()
{
    QFETCH(StateSetup, state);
    QFETCH(quint32, face);
    QFETCH(FrameKind, frame);

    TUxColorButton button;
    configure(button, QSize(75, 24));
    apply(button, state);
    const QImage image = draw(button);

    QCOMPARE(frameMismatch(image, frame, solid(face)), QString());
    if (frame != NoFrame) {
        // The corners where the two colours meet.
        QCOMPARE(bgrAt(image, 74, 0), frame == Sunken ? Grey : White);
        QCOMPARE(bgrAt(image, 0, 23), frame == Sunken ? White : Grey);
    }
}

void UxColorButtonTest::bitmapFaceIsTheSameInEveryState()
{
    QFETCH(StateSetup, state);
    QFETCH(FrameKind, frame);

    const QImage picture = pattern(9, 7);
    TUxColorButton button;
    configure(button, QSize(75, 24));
    button.setBackBitmap(picture);
    apply(button, state);

    // The picture replaces the face colour in every state, down included, while the frame still
    // follows the state.
    QCOMPARE(frameMismatch(draw(button), frame, tiles(picture)), QString());
}

void UxColorButtonTest::captionColourAndShift()
{
    QFETCH(StateSetup, state);
    QFETCH(quint32, face);
    QFETCH(quint32, ink);
    QFETCH(bool, shifted);

    TUxColorButton plain;
    configureCaption(plain, QSize(80, 40), QStringLiteral("Wg"));
    // The reference comes from a button at rest with the same size, font and caption.
    const QRegion unshifted = glyphs(draw(plain), Face);
    QVERIFY(!unshifted.isEmpty());

    TUxColorButton button;
    configureCaption(button, QSize(80, 40), QStringLiteral("Wg"));
    apply(button, state);
    const QImage image = draw(button);
    const QRegion drawn = glyphs(image, face);

    // Held and down states move every glyph pixel one to the right and one down.
    QCOMPARE(drawn, shifted ? unshifted.translated(1, 1) : unshifted);
    // Every glyph pixel must have exactly the state's ink, which crispFont makes possible.
    for (const QRect &r : drawn)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QCOMPARE(bgrAt(image, x, y), ink);
}

void UxColorButtonTest::framesOfSmallButtons_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("down");
    QTest::newRow("2 x 2 raised") << QSize(2, 2) << false;
    // At 2 x 2 the rule gives the top row the first colour and the bottom row the second, leaving
    // no face pixel.
    QTest::newRow("2 x 2 sunken") << QSize(2, 2) << true;
    QTest::newRow("3 x 5 sunken") << QSize(3, 5) << true;
    // At one pixel wide, x = 0 is both the left and the right column, so the branch below checks
    // this case itself instead of calling frameMismatch.
    QTest::newRow("1 x 6 raised") << QSize(1, 6) << false;
}

// The corners follow from the line ends left out, also where there is no room inside.
void UxColorButtonTest::framesOfSmallButtons()
{
    QFETCH(QSize, size);
    QFETCH(bool, down);

    TUxColorButton button;
    configure(button, size);
    button.setFlat(false);
    button.setDown(down);
    const QImage image = draw(button);
    const quint32 face = down ? DownFace : Face;
    if (size.width() > 1) {
        QCOMPARE(frameMismatch(image, down ? Sunken : Raised, solid(face)), QString());
        return;
    }
    // One pixel wide: the first colour runs down the left edge, the second back up it,
    // leaving the top pixel in the first colour.
    const quint32 first = down ? Grey : White;
    const quint32 second = down ? White : Grey;
    QCOMPARE(bgrAt(image, 0, 0), first);
    for (int y = 1; y < size.height(); ++y)
        QCOMPARE(bgrAt(image, 0, y), second);
}

void UxColorButtonTest::captionPlacement_data()
{
    QTest::addColumn<TUxColorButton::TAlignment>("alignment");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("moves"); // against the same alignment without margin

    QTest::newRow("left") << TUxColorButton::taLeftJustify << 0 << 0;
    // A margin moves a left-justified caption right and a right-justified one left by its size; a
    // centred caption stays put, because both sides shrink alike.
    QTest::newRow("left, margin 12") << TUxColorButton::taLeftJustify << 12 << 12;
    QTest::newRow("right") << TUxColorButton::taRightJustify << 0 << 0;
    QTest::newRow("right, margin 12") << TUxColorButton::taRightJustify << 12 << -12;
    QTest::newRow("centre") << TUxColorButton::taCenter << 0 << 0;
    QTest::newRow("centre, margin 12") << TUxColorButton::taCenter << 12 << 0;
}

void UxColorButtonTest::captionPlacement()
{
    QFETCH(TUxColorButton::TAlignment, alignment);
    QFETCH(int, margin);
    QFETCH(int, moves);

    const QRegion withMargin = glyphsOfCaption(QStringLiteral("WW"), alignment, margin);
    const QRegion without = glyphsOfCaption(QStringLiteral("WW"), alignment, 0);
    QVERIFY(!without.isEmpty());
    QCOMPARE(withMargin, without.translated(moves, 0));

    // Without margin the caption sits at the edge or in the middle of the 80 pixels.
    const QRect box = without.boundingRect();
    switch (alignment) {
    case TUxColorButton::taLeftJustify:
        QVERIFY2(box.left() <= 3, qPrintable(QString::number(box.left())));
        break;
    case TUxColorButton::taRightJustify:
        QVERIFY2(box.right() >= 76, qPrintable(QString::number(box.right())));
        break;
    case TUxColorButton::taCenter:
        // A caption centred in 80 columns has left + right near 79, the sum for columns 0 and 79,
        // with 3 pixels of leeway.
        QVERIFY2(qAbs(box.left() + box.right() - 79) <= 3, qPrintable(QString::number(box.left())));
        break;
    }
    // Vertically centred over the full height.
    QVERIFY(box.top() > 2 && box.bottom() < 27);
}

void UxColorButtonTest::captionIsClippedToItsRectangle_data()
{
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("held");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // first column past the caption rectangle

    // The caption rectangle runs from the margin to the width minus the margin, columns 10 to 69
    // of 80, so the first column past it is 70.
    QTest::newRow("margin 10") << 10 << false << 10 << 70;
    // A held press moves the caption and its clip one pixel to the right.
    QTest::newRow("margin 10, held") << 10 << true << 11 << 71;
    QTest::newRow("margin 25") << 25 << false << 25 << 55;
    // At margin 40 the rectangle is empty, and at 50 its edges cross at 50 and 30; either way
    // nothing is drawn.
    QTest::newRow("margins meet") << 40 << false << 40 << 40;
    QTest::newRow("margins cross") << 50 << false << 50 << 30;
}

void UxColorButtonTest::captionIsClippedToItsRectangle()
{
    QFETCH(int, margin);
    QFETCH(bool, held);
    QFETCH(int, from);
    QFETCH(int, to);

    TUxColorButton button;
    // Twelve bold W's are wider than the button, so the glyphs reach both clip edges.
    configureCaption(button, QSize(80, 30), QStringLiteral("WWWWWWWWWWWW"));
    button.setMarginHorizontal(margin);
    if (held)
        QTest::mousePress(&button, Qt::LeftButton);
    const QRegion drawn = glyphs(draw(button), held ? DownFace : Face);

    if (to <= from) {
        QVERIFY(drawn.isEmpty());
        return;
    }
    QCOMPARE(drawn.boundingRect().left(), from);
    QCOMPARE(drawn.boundingRect().right(), to - 1);
}

void UxColorButtonTest::marginVerticalLeavesTheDrawing()
{
    TUxColorButton button;
    configureCaption(button, QSize(80, 30), QStringLiteral("Wg"));
    button.setMarginVertical(0);
    const QImage reference = draw(button);
    // Margins of 4, 14, 100 and -5 all draw the same as 0: the vertical margin never moves the
    // caption.
    for (int margin : {4, 14, 100, -5}) {
        button.setMarginVertical(margin);
        QCOMPARE(draw(button), reference);
    }
}

void UxColorButtonTest::ampersands()
{
    // "&W" draws W underlined, no ampersand.
    const QRegion plain = glyphsOfCaption(QStringLiteral("W"), TUxColorButton::taCenter, 0);
    const QRegion marked = glyphsOfCaption(QStringLiteral("&W"), TUxColorButton::taCenter, 0);
    const QRegion underline = marked - plain;
    // Every pixel of the plain W is also in the marked one, so the W is drawn where it was.
    QCOMPARE(plain - marked, QRegion());
    QVERIFY(!underline.isEmpty());
    // The extra pixels lie below the W and span its width, less 2 pixels at most.
    QVERIFY(underline.boundingRect().top() > plain.boundingRect().bottom());
    QVERIFY(underline.boundingRect().width() >= plain.boundingRect().width() - 2);

    // "&&" draws one ampersand, as plain text would.
    QImage expected(80, 30, QImage::Format_ARGB32_Premultiplied);
    // The single ampersand is drawn with QPainter in the same font, ink and centring, on the face
    // colour.
    expected.fill(TUxColorButton::toQColor(Face));
    {
        QPainter painter(&expected);
        painter.setFont(crispFont());
        painter.setPen(TUxColorButton::toQColor(Ink));
        painter.drawText(expected.rect(), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("&"));
    }
    QCOMPARE(glyphsOfCaption(QStringLiteral("&&"), TUxColorButton::taCenter, 0), glyphs(expected, Face));
}

// The drawing cuts a caption at the button's edges; the tip then holds it whole, and a hint of
// the owner's own is left alone.
void UxColorButtonTest::cutCaptionIsWholeInTheTip()
{
    TUxColorButton button;
    // Site design 3 gives a 75 x 24 button with an 18-pixel Times New Roman, too narrow for the
    // long caption.
    applySiteButtonDesign(button, 3);
    button.show();
    button.setCaption(QStringLiteral("Geburtstage und Jahrestage"));
    QCOMPARE(button.toolTip(), QStringLiteral("Geburtstage und Jahrestage"));
    button.setCaption(QStringLiteral("Tom && Jerry - Geburtstage"));
    // The tip shows the caption as it is displayed, with the doubled ampersand as one.
    QCOMPARE(button.toolTip(), QStringLiteral("Tom & Jerry - Geburtstage"));
    // With room for the whole caption, the tip is cleared.
    button.resize(400, button.height());
    QCOMPARE(button.toolTip(), QString());
    QFont small = button.font();
    small.setPixelSize(6);
    button.resize(75, button.height());
    QVERIFY(!button.toolTip().isEmpty());
    // At 6 pixels the caption fits in 75 again, and the font change clears the tip.
    button.setFont(small);
    QCOMPARE(button.toolTip(), QString());
    button.setCaption(QStringLiteral("ToDo"));
    button.setToolTip(QStringLiteral("ein Hinweis"));
    button.resize(10, button.height());
    button.resize(75, button.height());
    // Shrinking to 10 pixels and widening again leaves alone a hint that the owner set with
    // setToolTip.
    QCOMPARE(button.toolTip(), QStringLiteral("ein Hinweis"));
}

void UxColorButtonTest::bitmapTiling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::newRow("9 x 7") << QSize(9, 7);
    // 25 x 8 goes into 75 x 24 exactly, three tiles each way.
    QTest::newRow("divides the button") << QSize(25, 8);
    QTest::newRow("button size") << QSize(75, 24);
    // A picture larger than the button shows only its top-left 75 x 24 part, unscaled.
    QTest::newRow("larger than the button") << QSize(100, 50);
    // A single pixel fills the whole face.
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("one row") << QSize(13, 1);
}

// Tiled unscaled from the top-left corner, clipped at the button's edges.
void UxColorButtonTest::bitmapTiling()
{
    QFETCH(QSize, picture);
    const QImage image = pattern(picture.width(), picture.height());

    TUxColorButton button;
    configure(button, QSize(75, 24));
    button.setBackBitmap(image);
    QCOMPARE(button.backBitmap(), image);
    // With configure alone the button draws no frame, so every pixel, the edges included, is
    // compared with the tiles.
    QCOMPARE(frameMismatch(draw(button), NoFrame, tiles(image)), QString());
}

void UxColorButtonTest::emptyBitmapGivesNoFace_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("held");
    QTest::newRow("no width") << QImage(0, 5, QImage::Format_RGB32) << false;
    QTest::newRow("no height") << QImage(5, 0, QImage::Format_RGB32) << false;
    QTest::newRow("null") << QImage() << false;
    QTest::newRow("no width, held") << QImage(0, 5, QImage::Format_RGB32) << true;
}

void UxColorButtonTest::emptyBitmapGivesNoFace()
{
    QFETCH(QImage, picture);
    QFETCH(bool, held);

    TUxColorButton button;
    configure(button, QSize(75, 24));
    button.setBackBitmap(pattern(4, 4));
    button.setBackBitmap(picture); // replaces a face that was there
    if (held)
        QTest::mousePress(&button, Qt::LeftButton);
    const quint32 face = held ? DownFace : Face;
    // An empty picture brings back the face colour, and a held press still draws the down face in
    // a sunken frame.
    QCOMPARE(frameMismatch(draw(button), held ? Sunken : NoFrame, solid(face)), QString());
}

void UxColorButtonTest::bitmapIsCopied()
{
    QImage picture = pattern(5, 5);
    const QImage original = picture.copy();
    TUxColorButton first;
    TUxColorButton second;
    configure(first, QSize(20, 20));
    configure(second, QSize(20, 20));
    first.setBackBitmap(picture);
    second.setBackBitmap(first.backBitmap());

    picture.fill(Qt::red);                  // the caller's picture changes ...
    first.setBackBitmap(pattern(3, 3));     // ... and so does the first button's

    // Neither changing the caller's image nor replacing the first button's picture reaches the
    // second button.
    QCOMPARE(second.backBitmap(), original);
    QCOMPARE(frameMismatch(draw(second), NoFrame, tiles(original)), QString());
}

// The picture is put on the button as a block copy: colour values as they are, no blending.
void UxColorButtonTest::bitmapAlphaIsNotBlended()
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    // A fully transparent pixel is still drawn in its own colour: 200, 100, 50 gives 0x3264C8.
    picture.setPixel(0, 0, qRgba(200, 100, 50, 0));
    // Alpha 128 is not mixed with the face: 10, 20, 30 gives 0x1E140A.
    picture.setPixel(1, 0, qRgba(10, 20, 30, 128));
    TUxColorButton button;
    configure(button, QSize(4, 2));
    button.setBackBitmap(picture);
    const QImage image = draw(button);
    QCOMPARE(bgrAt(image, 0, 0), 0x3264C8u);
    QCOMPARE(bgrAt(image, 1, 0), 0x1E140Au);
    // (2, 1) tiles back onto pixel (0, 0) of the 2 x 1 picture.
    QCOMPARE(bgrAt(image, 2, 1), 0x3264C8u);
}

namespace {

QString buttonName(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return QStringLiteral("L");
    case Qt::RightButton:
        return QStringLiteral("R");
    case Qt::MiddleButton:
        return QStringLiteral("M");
    default:
        return QStringLiteral("?");
    }
}

// Writes down the button's events as "down(L)", "click", "up(L)"; a double press as "down(L,double)".
struct EventLog {
    QStringList entries;

    explicit EventLog(TUxColorButton &button)
    {
        QObject::connect(&button, &TUxColorButton::OnMouseDown,
                         [this](TUxColorButton *sender, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                             // pressIsDoubleClick is read inside OnMouseDown, while the press is
                             // being reported.
                             entries << QStringLiteral("down(%1%2)").arg(buttonName(b),
                                 sender->pressIsDoubleClick() ? QStringLiteral(",double") : QString());
                         });
        QObject::connect(&button, &TUxColorButton::onclick, [this](TUxColorButton *sender) {
            // "click(not pressed)" would mark a click raised after the press state was cleared; no
            // row expects it.
            entries << (sender->pressed() ? QStringLiteral("click") : QStringLiteral("click(not pressed)"));
        });
        QObject::connect(&button, &TUxColorButton::OnMouseUp,
                         [this](TUxColorButton *, Qt::MouseButton b, Qt::KeyboardModifiers, QPoint) {
                             entries << QStringLiteral("up(%1)").arg(buttonName(b));
                         });
    }
};

Qt::MouseButton mouseButton(QChar letter)
{
    // Any letter other than L or R means the middle button.
    return letter == 'L' ? Qt::LeftButton : letter == 'R' ? Qt::RightButton : Qt::MiddleButton;
}

// Steps: "pL" press, "rL" release inside, "oL" release outside, "dL" second press of a
// double click (L, R or M for the mouse button), "c" a Click from code.
void play(TUxColorButton &button, const QString &steps)
{
    const QPoint inside(5, 5);
    // Five pixels past the right edge, at the same height.
    const QPoint outside(button.width() + 5, 5);
    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == QLatin1String("c")) {
            button.Click();
            continue;
        }
        // The second character picks the mouse button; "c" has none and is handled above.
        const Qt::MouseButton which = mouseButton(step.at(1));
        switch (step.at(0).toLatin1()) {
        case 'p':
            QTest::mousePress(&button, which, {}, inside);
            break;
        case 'r':
            QTest::mouseRelease(&button, which, {}, inside);
            break;
        case 'o':
            QTest::mouseRelease(&button, which, {}, outside);
            break;
        case 'd':
            // In the rows, a "d" step is followed by its own "r" step to end the double click.
            QTest::mouseDClick(&button, which, {}, inside);
            break;
        }
    }
}

} // namespace

void UxColorButtonTest::mouseEventOrder_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("events");

    // A left release inside raises onclick between OnMouseDown and OnMouseUp.
    QTest::newRow("left click") << "pL rL" << "down(L) click up(L)";
    QTest::newRow("released outside") << "pL oL" << "down(L) up(L)";
    // The right and middle buttons never click.
    QTest::newRow("right click") << "pR rR" << "down(R) up(R)";
    QTest::newRow("middle click") << "pM rM" << "down(M) up(M)";
    // The second press of a double click is reported as double, and its release does not click.
    QTest::newRow("double click") << "pL rL dL rL" << "down(L) click up(L) down(L,double) up(L)";
    QTest::newRow("right double click") << "pR rR dR rR" << "down(R) up(R) down(R,double) up(R)";
    // The next press is plain again and clicks, so the double-click mark ends with its release.
    QTest::newRow("click after a double click") << "pL rL dL rL pL rL"
                                                << "down(L) click up(L) down(L,double) up(L) down(L) click up(L)";
    // Click from code raises nothing unless a left press is held; while one is held it raises its
    // own onclick, and the release still clicks.
    QTest::newRow("click from code") << "c" << "";
    QTest::newRow("click from code while held") << "pL c rL" << "down(L) click click up(L)";
    QTest::newRow("click from code after a release") << "pL rL c" << "down(L) click up(L)";
    // A right release clears the left press, so the later left release does not click.
    QTest::newRow("right release clears the press") << "pL pR rR rL" << "down(L) down(R) up(R) up(L)";
    // A release with no press before it is still reported.
    QTest::newRow("release without a press") << "rL" << "up(L)";
}

void UxColorButtonTest::mouseEventOrder()
{
    QFETCH(QString, steps);
    QFETCH(QString, events);

    TUxColorButton button;
    configure(button, QSize(75, 24));
    EventLog log(button);
    play(button, steps);
    QCOMPARE(log.entries.join(' '), events);
    // No sequence leaves the button pressed.
    QVERIFY(!button.pressed());
}

void UxColorButtonTest::mouseEventsCarryTheirArguments()
{
    TUxColorButton button;
    configure(button, QSize(75, 24));
    QSignalSpy downs(&button, &TUxColorButton::OnMouseDown);
    QSignalSpy ups(&button, &TUxColorButton::OnMouseUp);
    QSignalSpy clicks(&button, &TUxColorButton::onclick);

    QTest::mousePress(&button, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(7, 3));
    // A release far outside is reported with its own modifiers and position, and it clicks
    // nothing.
    QTest::mouseRelease(&button, Qt::RightButton, Qt::AltModifier, QPoint(90, 40));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(1, 2));

    // The signal arguments are sender, mouse button, modifiers and position.
    QCOMPARE(downs.size(), 2);
    QCOMPARE(downs.at(0).at(0).value<TUxColorButton *>(), &button);
    QCOMPARE(downs.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    QCOMPARE(downs.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(downs.at(0).at(3).toPoint(), QPoint(7, 3));
    QCOMPARE(ups.at(0).at(2).value<Qt::KeyboardModifiers>(), Qt::KeyboardModifiers(Qt::AltModifier));
    QCOMPARE(ups.at(0).at(3).toPoint(), QPoint(90, 40));
    // Only the left click at (1, 2) raises onclick.
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).value<TUxColorButton *>(), &button);
}

// Through the window system a double click arrives as press, release, press, release; the
// second press must still not click.
void UxColorButtonTest::doubleClickFromTheWindowSystem()
{
    TUxColorButton button;
    configure(button, QSize(75, 24));
    button.show();
    // Waits for the exposed window, whose handle receives the double click below.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    EventLog log(button);

    // Sent to the button's QWindow rather than to the widget, so the events take the window-system
    // route.
    QTest::mouseDClick(button.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10));

    QCOMPARE(log.entries.join(' '), QStringLiteral("down(L) click up(L) down(L,double) up(L)"));
    QVERIFY(!button.pressed());
}

void UxColorButtonTest::latching_data()
{
    QTest::addColumn<bool>("latching");
    QTest::addColumn<bool>("downBefore");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("downAfter");

    // A latching button toggles down on each release, whatever the mouse button and wherever the
    // release happens.
    QTest::newRow("left click latches") << true << false << "pL rL" << true;
    QTest::newRow("right click latches") << true << false << "pR rR" << true;
    QTest::newRow("release outside latches") << true << false << "pL oL" << true;
    QTest::newRow("second click releases") << true << false << "pL rL pL rL" << false;
    // Each release of a double click toggles, so down ends up false.
    QTest::newRow("double click toggles twice") << true << false << "pL rL dL rL" << false;
    QTest::newRow("click releases a set down") << true << true << "pL rL" << false;
    // The press alone does not toggle; the toggle waits for the release.
    QTest::newRow("press alone keeps it") << true << false << "pL" << false;
    QTest::newRow("not latching") << false << false << "pL rL" << false;
    // Without latching, the mouse never changes a down state set from code.
    QTest::newRow("not latching keeps down") << false << true << "pL rL pR rR" << true;
}

void UxColorButtonTest::latching()
{
    QFETCH(bool, latching);
    QFETCH(bool, downBefore);
    QFETCH(QString, steps);
    QFETCH(bool, downAfter);

    TUxColorButton button;
    configure(button, QSize(75, 24));
    button.setLatching(latching);
    button.setDown(downBefore);
    play(button, steps);
    QCOMPARE(button.down(), downAfter);

    // A press still held, as after "pL", draws as pressed too.
    const bool showsPressed = downAfter || button.pressed();
    const quint32 face = showsPressed ? DownFace : Face;
    // At rest the button draws no frame, so only the pressed look has one.
    QCOMPARE(frameMismatch(draw(button), showsPressed ? Sunken : NoFrame, solid(face)),
             QString());
}

void UxColorButtonTest::mouseOperationsPaintAtOnce_data()
{
    QTest::addColumn<Setter>("before");
    QTest::addColumn<Setter>("operation");
    QTest::addColumn<bool>("inside");
    QTest::addColumn<bool>("pressed");

    // before sets up the state, and only operation is watched.
    const Setter nothing = [](TUxColorButton &) {};
    const Setter enter = [](TUxColorButton &b) { hover(b, true); };
    QTest::newRow("enter") << nothing << enter << true << false;
    QTest::newRow("leave") << enter << Setter([](TUxColorButton &b) { hover(b, false); }) << false << false;
    QTest::newRow("press") << nothing << Setter([](TUxColorButton &b) { QTest::mousePress(&b, Qt::LeftButton); })
                           << false << true;
    QTest::newRow("release") << Setter([](TUxColorButton &b) { QTest::mousePress(&b, Qt::RightButton); })
                             << Setter([](TUxColorButton &b) { QTest::mouseRelease(&b, Qt::RightButton); })
                             << false << false;
    // The latching release sets down, so the paint must already show it.
    QTest::newRow("latching release") << Setter([](TUxColorButton &b) {
        b.setLatching(true);
        QTest::mousePress(&b, Qt::LeftButton);
    }) << Setter([](TUxColorButton &b) { QTest::mouseRelease(&b, Qt::LeftButton); }) << false << false;
}

// Enter, leave, press and release paint before they return, without waiting for the paint
// cycle, and a press or release paints before its event is raised.
void UxColorButtonTest::mouseOperationsPaintAtOnce()
{
    QFETCH(Setter, before);
    QFETCH(Setter, operation);
    QFETCH(bool, inside);
    QFETCH(bool, pressed);

    CountingButton button;
    configure(button, QSize(75, 24));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Flushes the paints that show queued before counting starts.
    QCoreApplication::processEvents();
    hover(button, false); // the pointer may rest where the window opened
    before(button);
    QCoreApplication::processEvents();
    button.paints = 0;
    // Stays -1 when neither signal is raised, as with enter and leave.
    int paintsWhenRaised = -1;
    const auto seen = [&] { paintsWhenRaised = button.paints; };
    connect(&button, &TUxColorButton::OnMouseDown, seen);
    connect(&button, &TUxColorButton::OnMouseUp, seen);

    operation(button);
    // Exactly one paint has happened by the time the operation returns, so the operation paints at
    // once rather than scheduling a paint.
    QCOMPARE(button.paints, 1);
    QCOMPARE(button.mouseInside(), inside);
    QCOMPARE(button.pressed(), pressed);
    QCOMPARE(button.paintedInside, inside);
    QCOMPARE(button.paintedPressed, pressed);
    // paintedDown matches down(), so the paint showed the state after the operation.
    QCOMPARE(button.paintedDown, button.down());
    // When a signal was raised, the single paint came before it.
    if (paintsWhenRaised != -1)
        QCOMPARE(paintsWhenRaised, 1);
}

void UxColorButtonTest::settersInvalidate_data()
{
    QTest::addColumn<Setter>("setter");
    QTest::addColumn<bool>("repaints");

    const auto row = [](const char *name, Setter setter, bool repaints) {
        QTest::newRow(name) << setter << repaints;
    };
    row("Color changed", [](TUxColorButton &b) { b.setColor(0x123456); }, true);
    // The unchanged rows pass the value the button already holds after configure, so the defaults
    // are a horizontal margin of 8, a vertical margin of 4, centred, not down, flat and an empty
    // caption.
    row("Color unchanged", [](TUxColorButton &b) { b.setColor(Face); }, false);
    row("MarginHorizontal changed", [](TUxColorButton &b) { b.setMarginHorizontal(3); }, true);
    row("MarginHorizontal unchanged", [](TUxColorButton &b) { b.setMarginHorizontal(8); }, false);
    row("Alignment changed", [](TUxColorButton &b) { b.setAlignment(TUxColorButton::taLeftJustify); }, true);
    row("Alignment unchanged", [](TUxColorButton &b) { b.setAlignment(TUxColorButton::taCenter); }, false);
    row("MarginVertical changed", [](TUxColorButton &b) { b.setMarginVertical(0); }, true);
    row("MarginVertical unchanged", [](TUxColorButton &b) { b.setMarginVertical(4); }, false);
    row("Down changed", [](TUxColorButton &b) { b.setDown(true); }, true);
    row("Down unchanged", [](TUxColorButton &b) { b.setDown(false); }, false);
    row("Flat changed", [](TUxColorButton &b) { b.setFlat(false); }, true);
    row("Flat unchanged", [](TUxColorButton &b) { b.setFlat(true); }, false);
    // The hot and down colours are not on show at rest, and with them hot tracking, latching and
    // the tag expect no paint.
    row("HotColor", [](TUxColorButton &b) { b.setHotColor(0x010203); }, false);
    row("DownColor", [](TUxColorButton &b) { b.setDownColor(0x010203); }, false);
    row("HotTrack", [](TUxColorButton &b) { b.setHotTrack(false); }, false);
    row("HotFontColor", [](TUxColorButton &b) { b.setHotFontColor(0x010203); }, false);
    row("DownFontColor", [](TUxColorButton &b) { b.setDownFontColor(0x010203); }, false);
    row("Latching", [](TUxColorButton &b) { b.setLatching(true); }, false);
    row("Tag", [](TUxColorButton &b) { b.setTag(7); }, false);
    // A picture always repaints, even an empty one on a button that had none.
    row("BackBitmap", [](TUxColorButton &b) { b.setBackBitmap(pattern(3, 3)); }, true);
    row("BackBitmap empty", [](TUxColorButton &b) { b.setBackBitmap(QImage()); }, true);
    row("Caption changed", [](TUxColorButton &b) { b.setCaption(QStringLiteral("7")); }, true);
    row("Caption unchanged", [](TUxColorButton &b) { b.setCaption(QString()); }, false);
    row("Font changed", [](TUxColorButton &b) { b.setFont(crispFont(11)); }, true);
    row("font colour changed", [](TUxColorButton &b) { b.setFontColor(0x010203); }, true);
    row("font colour unchanged", [](TUxColorButton &b) { b.setFontColor(Ink); }, false);
}

// Setters leave the repaint to the paint cycle: nothing is painted before they return.
void UxColorButtonTest::settersInvalidate()
{
    QFETCH(Setter, setter);
    QFETCH(bool, repaints);

    CountingButton button;
    configure(button, QSize(75, 24));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCoreApplication::processEvents();
    button.paints = 0;

    setter(button);
    QCOMPARE(button.paints, 0);
    QCoreApplication::processEvents();
    // After event processing, a setter that changes something has caused exactly one paint, and an
    // unchanged one none.
    QCOMPARE(button.paints, repaints ? 1 : 0);
}

void UxColorButtonTest::siteButtonDesign_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<quint32>("face");

    const quint32 ramp[] = {0xBDBDBD, 0xC8C8C8, 0xCCCCCC, 0xD2D2D2, 0xD7D7D7,
                            0xDADADA, 0xDDDDDD, 0xE2E2E2, 0xE6E6E6, 0xEEEEEE};
    // Site1 to Site10 climb the ramp and Site11 to Site20 go back down it, so Site10 and Site11
    // share ramp[9].
    for (int n = 1; n <= 20; ++n)
        QTest::addRow("Site%d", n) << n << ramp[n <= 10 ? n - 1 : 20 - n];
}

void UxColorButtonTest::siteButtonDesign()
{
    QFETCH(int, n);
    QFETCH(quint32, face);

    QWidget window;
    // Parented to the window, which deletes it.
    auto *button = new TUxColorButton(&window);
    applySiteButtonDesign(*button, n);
    window.show();

    QCOMPARE(window.findChild<TUxColorButton *>(QStringLiteral("Site%1").arg(n)), button);
    QCOMPARE(button->tag(), n);
    QCOMPARE(button->caption(), QString::number(n));
    // A 32-pixel pitch from y = 120 puts Site20 at y = 728.
    QCOMPARE(button->geometry(), QRect(1043, 120 + 32 * (n - 1), 75, 24));
    QCOMPARE(siteButtonFaceColor(n), face);
    QCOMPARE(button->color(), face);
    QCOMPARE(button->hotColor(), 0xDADADAu);
    QCOMPARE(button->downColor(), 0xA9A9A9u);
    QCOMPARE(button->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(button->font().pixelSize(), 18);
    QCOMPARE(button->fontColor(), 0x000000u);
    QCOMPARE(button->hotFontColor(), 0xFFFFFFu);
    QCOMPARE(button->downFontColor(), 0x000000u);
    QCOMPARE(button->marginHorizontal(), 0);
    QCOMPARE(button->marginVertical(), 0);
    QCOMPARE(button->alignment(), TUxColorButton::taCenter);
    QVERIFY(button->flat());
    QVERIFY(button->hotTrack());
    QVERIFY(!button->latching());
    QVERIFY(!button->down());
    QVERIFY(!button->isVisible()); // stays hidden when the window shows
    // Numbers outside 1 to 20 fall back to DefaultColor.
    QCOMPARE(siteButtonFaceColor(0), TUxColorButton::DefaultColor);
    QCOMPARE(siteButtonFaceColor(21), TUxColorButton::DefaultColor);
}

QTEST_MAIN(UxColorButtonTest)
#include "tst_uxcolorbutton.moc"
