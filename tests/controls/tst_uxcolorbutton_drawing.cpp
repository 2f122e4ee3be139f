// The colour button's drawing: its face and frame in each state, its caption's colour, place
// and clipping, its tip when the caption is cut, and its face bitmap.
#include "ButtonPictures.h"
#include "SiteButtonDesign.h"

using namespace buttontest;

// Qt Test runs each private slot as a test. A slot ending in `_data` fills the table for the slot
// of the same name, which then runs once per row and fetches the columns by name. Three tests
// share addStateRows, so each state's expected face, frame, ink and shift are listed once.
class UxColorButtonTest : public QObject {
    Q_OBJECT

private:
    // Fills the shared table: six state flags and the face colour, frame kind, caption ink and
    // caption shift expected for them. A test may fetch only the columns it needs.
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
};

void UxColorButtonTest::addStateRows()
{
    // These column names must match the QFETCH names in the tests that use the rows, or the fetch
    // fails at run time.
    QTest::addColumn<StateSetup>("state");
    QTest::addColumn<quint32>("face");
    QTest::addColumn<FrameKind>("frame");
    QTest::addColumn<quint32>("ink");
    QTest::addColumn<bool>("shifted");

    //                                        inside held   down   flat   hot    enabled
    QTest::newRow("flat") << StateSetup{false, false, false, true, true, true} << Face << NoFrame << Ink << false;
    // Not being flat is enough for a raised frame, even with the pointer outside.
    QTest::newRow("not flat") << StateSetup{false, false, false, false, true, true} << Face << Raised << Ink << false;
    // The hot face and ink show only with inside, flat and hot tracking all set; the next row
    // shows that inside alone keeps the plain face.
    QTest::newRow("hot") << StateSetup{true, false, false, true, true, true} << Hot << Raised << HotInk << false;
    QTest::newRow("inside without hot tracking")
        << StateSetup{true, false, false, true, false, true} << Face << Raised << Ink << false;
    // Held or down gives the down face, a sunken frame and a caption moved by one pixel, whether
    // the pointer is inside or not.
    QTest::newRow("held") << StateSetup{false, true, false, true, true, true} << DownFace << Sunken << DownInk << true;
    QTest::newRow("held inside") << StateSetup{true, true, false, true, true, true} << DownFace << Sunken << DownInk << true;
    QTest::newRow("down") << StateSetup{false, false, true, true, true, true} << DownFace << Sunken << DownInk << true;
    // Down outweighs inside: this row is inside and not flat, yet it expects the down face rather
    // than Hot.
    QTest::newRow("down and hot") << StateSetup{true, false, true, false, true, true} << DownFace << Sunken << DownInk << true;
    // Each disabled row expects the same face, frame, ink and shift as the enabled row with the
    // other flags equal.
    QTest::newRow("disabled flat") << StateSetup{false, false, false, true, true, false} << Face << NoFrame << Ink << false;
    QTest::newRow("disabled hot") << StateSetup{true, false, false, true, true, false} << Hot << Raised << HotInk << false;
    QTest::newRow("disabled down") << StateSetup{false, false, true, true, true, false} << DownFace << Sunken << DownInk << true;
}

// Draws a 75 by 24 button in the row's state; frameMismatch is expected to give an empty QString
// when the frame and the solid face both match.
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

// Only the frame column is fetched: a back bitmap replaces the state's face colour, so
// tiles(picture) is expected in every state, down included.
void UxColorButtonTest::bitmapFaceIsTheSameInEveryState()
{
    QFETCH(StateSetup, state);
    QFETCH(FrameKind, frame);

    const QImage picture = pattern(9, 7);
    TUxColorButton button;
    configure(button, QSize(75, 24));
    button.setBackBitmap(picture);
    apply(button, state);

    QCOMPARE(frameMismatch(draw(button), frame, tiles(picture)), QString());
}

// A plain button first gives the caption's glyph region against Face; the button in the row's
// state must give the same region, moved by (1,1) in shifted states.
void UxColorButtonTest::captionColourAndShift()
{
    QFETCH(StateSetup, state);
    QFETCH(quint32, face);
    QFETCH(quint32, ink);
    QFETCH(bool, shifted);

    TUxColorButton plain;
    configureCaption(plain, QSize(80, 40), QStringLiteral("Wg"));
    const QRegion unshifted = glyphs(draw(plain), Face);
    // An empty reference would make the region comparison below pass for any drawing.
    QVERIFY(!unshifted.isEmpty());

    TUxColorButton button;
    configureCaption(button, QSize(80, 40), QStringLiteral("Wg"));
    apply(button, state);
    const QImage image = draw(button);
    // Glyphs are looked for against the state's own face colour, because the background changes
    // with the state.
    const QRegion drawn = glyphs(image, face);

    QCOMPARE(drawn, shifted ? unshifted.translated(1, 1) : unshifted);
    // Every pixel of every rectangle in the region must be exactly the ink colour; a blended edge
    // pixel would fail.
    for (const QRect &r : drawn)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QCOMPARE(bgrAt(image, x, y), ink);
}

void UxColorButtonTest::framesOfSmallButtons_data()
{
    // Sizes small enough that the frame's lines meet or overlap, down to a single column.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("down");
    QTest::newRow("2 x 2 raised") << QSize(2, 2) << false;
    QTest::newRow("2 x 2 sunken") << QSize(2, 2) << true;
    QTest::newRow("3 x 5 sunken") << QSize(3, 5) << true;
    QTest::newRow("1 x 6 raised") << QSize(1, 6) << false;
}

// The corners follow from the line ends left out, also where there is no room inside.
void UxColorButtonTest::framesOfSmallButtons()
{
    QFETCH(QSize, size);
    QFETCH(bool, down);

    TUxColorButton button;
    configure(button, size);
    // Not flat, so the frame is drawn without the pointer inside; down switches it from raised to
    // sunken.
    button.setFlat(false);
    button.setDown(down);
    const QImage image = draw(button);
    const quint32 face = down ? DownFace : Face;
    // Anything at least two pixels wide, 2 by 2 included, must pass the ordinary frame check.
    if (size.width() > 1) {
        QCOMPARE(frameMismatch(image, down ? Sunken : Raised, solid(face)), QString());
        return;
    }
    // One pixel wide: the first colour runs down the left edge, the second back up it,
    // leaving the top pixel in the first colour.
    const quint32 first = down ? Grey : White;
    // Example: a 1 by 6 raised button has White at (0,0) and Grey in rows 1 to 5.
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
    QTest::newRow("left, margin 12") << TUxColorButton::taLeftJustify << 12 << 12;
    QTest::newRow("right") << TUxColorButton::taRightJustify << 0 << 0;
    // A right-aligned caption moves left by the margin, here 12 pixels.
    QTest::newRow("right, margin 12") << TUxColorButton::taRightJustify << 12 << -12;
    QTest::newRow("centre") << TUxColorButton::taCenter << 0 << 0;
    // The margin is taken from both sides, so a centred caption stays where it was.
    QTest::newRow("centre, margin 12") << TUxColorButton::taCenter << 12 << 0;
}

void UxColorButtonTest::captionPlacement()
{
    QFETCH(TUxColorButton::TAlignment, alignment);
    QFETCH(int, margin);
    QFETCH(int, moves);

    const QRegion withMargin = glyphsOfCaption(QStringLiteral("WW"), alignment, margin);
    const QRegion without = glyphsOfCaption(QStringLiteral("WW"), alignment, 0);
    // An empty reference would make the translated comparison meaningless.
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
        // Centred in columns 0 to 79, left plus right is 79; for example, glyphs from 30 to 49 sum
        // to 79. Up to 3 pixels of difference are allowed.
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

    // The caption rectangle runs from the margin to 80 minus the margin: margin 25 gives columns
    // 25 to 54, with 55 as the first column past it. Held moves both ends right by one.
    QTest::newRow("margin 10") << 10 << false << 10 << 70;
    QTest::newRow("margin 10, held") << 10 << true << 11 << 71;
    QTest::newRow("margin 25") << 25 << false << 25 << 55;
    // At margin 40 the rectangle has no width, and at 50 it is inverted (50 to 30); both must draw
    // no glyphs.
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
    // Twelve W's are long enough that the glyphs reach both ends of the rectangle, as each row's
    // from and to require.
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
    // The to column is exclusive, so the last glyph column is to - 1.
    QCOMPARE(drawn.boundingRect().right(), to - 1);
}

void UxColorButtonTest::marginVerticalLeavesTheDrawing()
{
    TUxColorButton button;
    configureCaption(button, QSize(80, 30), QStringLiteral("Wg"));
    button.setMarginVertical(0);
    const QImage reference = draw(button);
    // The drawing must not change for any of these vertical margins, including one larger than the
    // height and a negative one.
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
    // Pixels in the marked caption that are not in the plain one.
    const QRegion underline = marked - plain;
    // The marked caption covers every pixel of the plain W, so no ampersand glyph is added.
    QCOMPARE(plain - marked, QRegion());
    QVERIFY(!underline.isEmpty());
    // The underline lies wholly below the W and is at most two pixels narrower than it.
    QVERIFY(underline.boundingRect().top() > plain.boundingRect().bottom());
    QVERIFY(underline.boundingRect().width() >= plain.boundingRect().width() - 2);

    // "&&" draws one ampersand, as plain text would.
    QImage expected(80, 30, QImage::Format_ARGB32_Premultiplied);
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
    applySiteButtonDesign(button, 3);
    button.show();
    // At the design's size this caption does not fit, so the tip holds it whole.
    button.setCaption(QStringLiteral("Geburtstage und Jahrestage"));
    QCOMPARE(button.toolTip(), QStringLiteral("Geburtstage und Jahrestage"));
    button.setCaption(QStringLiteral("Tom && Jerry - Geburtstage"));
    // The tip holds the text as shown: "&&" becomes one "&".
    QCOMPARE(button.toolTip(), QStringLiteral("Tom & Jerry - Geburtstage"));
    button.resize(400, button.height());
    // At 400 wide the caption fits, and the tip is cleared.
    QCOMPARE(button.toolTip(), QString());
    QFont small = button.font();
    small.setPixelSize(6);
    button.resize(75, button.height());
    QVERIFY(!button.toolTip().isEmpty());
    button.setFont(small);
    // A 6-pixel font lets the caption fit at 75 wide again, which clears the tip.
    QCOMPARE(button.toolTip(), QString());
    button.setCaption(QStringLiteral("ToDo"));
    button.setToolTip(QStringLiteral("ein Hinweis"));
    // A tip the owner set is kept while the caption goes from cut to whole.
    button.resize(10, button.height());
    button.resize(75, button.height());
    QCOMPARE(button.toolTip(), QStringLiteral("ein Hinweis"));
}

void UxColorButtonTest::bitmapTiling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::newRow("9 x 7") << QSize(9, 7);
    // 25 by 8 tiles a 75 by 24 button exactly, three by three.
    QTest::newRow("divides the button") << QSize(25, 8);
    QTest::newRow("button size") << QSize(75, 24);
    // Larger than the button: only its top-left 75 by 24 part should show.
    QTest::newRow("larger than the button") << QSize(100, 50);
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
    // The getter returns a picture equal to the one set.
    QCOMPARE(button.backBitmap(), image);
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
    // A real face is set first, so the test shows that an empty picture removes it.
    button.setBackBitmap(pattern(4, 4));
    button.setBackBitmap(picture); // replaces a face that was there
    if (held)
        QTest::mousePress(&button, Qt::LeftButton);
    const quint32 face = held ? DownFace : Face;
    // With no bitmap the solid state face returns; held also brings the sunken frame and DownFace.
    QCOMPARE(frameMismatch(draw(button), held ? Sunken : NoFrame, solid(face)), QString());
}

void UxColorButtonTest::bitmapIsCopied()
{
    QImage picture = pattern(5, 5);
    // A deep snapshot taken before any change, so it stays fixed whatever happens to picture.
    const QImage original = picture.copy();
    TUxColorButton first;
    TUxColorButton second;
    configure(first, QSize(20, 20));
    configure(second, QSize(20, 20));
    first.setBackBitmap(picture);
    // The second button is fed from the first one's getter, so the test also covers sharing
    // between buttons.
    second.setBackBitmap(first.backBitmap());

    picture.fill(Qt::red);                  // the caller's picture changes ...
    first.setBackBitmap(pattern(3, 3));     // ... and so does the first button's

    QCOMPARE(second.backBitmap(), original);
    QCOMPARE(frameMismatch(draw(second), NoFrame, tiles(original)), QString());
}

// The picture is put on the button as a block copy: colour values as they are, no blending.
void UxColorButtonTest::bitmapAlphaIsNotBlended()
{
    // Non-premultiplied ARGB, so the colour channels keep their values even where alpha is 0 or
    // 128.
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 100, 50, 0));
    picture.setPixel(1, 0, qRgba(10, 20, 30, 128));
    TUxColorButton button;
    configure(button, QSize(4, 2));
    button.setBackBitmap(picture);
    const QImage image = draw(button);
    // bgrAt is compared in 0xBBGGRR order: red 200 = 0xC8, green 100 = 0x64 and blue 50 = 0x32
    // give 0x3264C8. Alpha 0 leaves the colour unchanged.
    QCOMPARE(bgrAt(image, 0, 0), 0x3264C8u);
    // Red 10, green 20 and blue 30 give 0x1E140A even at alpha 128.
    QCOMPARE(bgrAt(image, 1, 0), 0x1E140Au);
    // With a 2 by 1 picture, pixel (2,1) is tile pixel (0,0) again.
    QCOMPARE(bgrAt(image, 2, 1), 0x3264C8u);
}

// Generates main, which creates the application object and runs every test slot; the moc include
// is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(UxColorButtonTest)
#include "tst_uxcolorbutton_drawing.moc"
