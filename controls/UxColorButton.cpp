#include "UxColorButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

enum class Frame { None, Raised, Sunken };

struct Look {
    quint32 face;
    Frame frame;
    quint32 caption;
};

const quint32 FrameGrey = 0x808080;
const quint32 FrameWhite = 0xFFFFFF;

// A straight line from `from` to `to`, leaving out the end point as the platform's line
// drawing does; the frame's corners depend on it.
void lineWithoutEnd(QPainter &canvas, QPoint from, QPoint to, const QColor &colour)
{
    if (from.y() == to.y()) {
        const int x = from.x() < to.x() ? from.x() : to.x() + 1;
        canvas.fillRect(QRect(x, from.y(), qAbs(to.x() - from.x()), 1), colour);
    } else if (from.x() == to.x()) {
        const int y = from.y() < to.y() ? from.y() : to.y() + 1;
        canvas.fillRect(QRect(from.x(), y, 1, qAbs(to.y() - from.y())), colour);
    }
}

// Top and left edge in the first colour, bottom and right edge in the second: the top-right
// pixel takes the first colour and the bottom-left pixel the second.
void drawFrame(QPainter &canvas, int right, int bottom, Frame frame)
{
    if (frame == Frame::None)
        return;
    const QColor grey = TUxColorButton::toQColor(FrameGrey);
    const QColor white = TUxColorButton::toQColor(FrameWhite);
    const QColor &first = frame == Frame::Sunken ? grey : white;
    const QColor &second = frame == Frame::Sunken ? white : grey;
    lineWithoutEnd(canvas, QPoint(right, 0), QPoint(0, 0), first);
    lineWithoutEnd(canvas, QPoint(0, 0), QPoint(0, bottom), first);
    lineWithoutEnd(canvas, QPoint(0, bottom), QPoint(right, bottom), second);
    lineWithoutEnd(canvas, QPoint(right, bottom), QPoint(right, 0), second);
}

Qt::Alignment horizontalFlag(TUxColorButton::TAlignment alignment)
{
    switch (alignment) {
    case TUxColorButton::taLeftJustify:
        return Qt::AlignLeft;
    case TUxColorButton::taRightJustify:
        return Qt::AlignRight;
    case TUxColorButton::taCenter:
        break;
    }
    return Qt::AlignHCenter;
}

} // namespace

TUxColorButton::TUxColorButton(QWidget *owner) : QWidget(owner)
{
    resize(24, 24);
}

TUxColorButton::~TUxColorButton() = default;

QColor TUxColorButton::toQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void TUxColorButton::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    update();
    showCutCaptionInTip();
}

void TUxColorButton::showCutCaptionInTip()
{
    // A hint that the owner set stays as it is.
    if (!m_tipShowsCaption && !toolTip().isEmpty())
        return;
    // The caption as drawn: an ampersand marks the next character, two draw one.
    QString drawn = m_caption;
    drawn.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    drawn.remove(QLatin1Char('&'));
    drawn.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    const int needed = fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, m_caption).width();
    const bool cut = needed > width() - 2 * m_marginHorizontal;
    if (cut) {
        setToolTip(drawn);
        m_tipShowsCaption = true;
    } else if (m_tipShowsCaption) {
        setToolTip(QString());
        m_tipShowsCaption = false;
    }
}

void TUxColorButton::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    showCutCaptionInTip();
}

void TUxColorButton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        showCutCaptionInTip();
}

// The setters below invalidate only when the value changes what is drawn at once; the hot
// and down colours show with the next paint.
template <typename T>
static bool storeChanged(T &field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

void TUxColorButton::setColor(quint32 value)
{
    if (storeChanged(m_color, value))
        update();
}

void TUxColorButton::setHotColor(quint32 value)
{
    storeChanged(m_hotColor, value);
}

void TUxColorButton::setMarginHorizontal(int value)
{
    if (storeChanged(m_marginHorizontal, value)) {
        update();
        showCutCaptionInTip();
    }
}

void TUxColorButton::setAlignment(TAlignment value)
{
    if (storeChanged(m_alignment, value))
        update();
}

void TUxColorButton::setMarginVertical(int value)
{
    if (storeChanged(m_marginVertical, value))
        update();
}

void TUxColorButton::setBackBitmap(const QImage &picture)
{
    // QImage shares on assignment and detaches on any write, so the caller's later changes
    // never reach this copy.
    m_backBitmap = picture;
    m_facePixmap = QPixmap();
    if (hasBitmapFace()) {
        // A block copy puts the picture's colour values on the surface as they are; drop
        // the alpha instead of blending so a picture with an alpha channel looks the same.
        m_facePixmap = QPixmap::fromImage(
            picture.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32));
    }
    update();
}

void TUxColorButton::setDown(bool value)
{
    if (storeChanged(m_down, value))
        update();
}

void TUxColorButton::setDownColor(quint32 value)
{
    storeChanged(m_downColor, value);
}

void TUxColorButton::setFlat(bool value)
{
    if (storeChanged(m_flat, value))
        update();
}

void TUxColorButton::setFontColor(quint32 value)
{
    if (storeChanged(m_fontColor, value))
        update();
}

void TUxColorButton::Click()
{
    if (m_pressed)
        emit onclick(this);
}

void TUxColorButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos,
                               bool doubleClick)
{
    m_pressed = true;
    m_doubleClickPress = doubleClick;
    repaint();
    emit OnMouseDown(this, button, shift, pos);
}

void TUxColorButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    // Every release toggles a latching button, whatever the mouse button.
    if (m_latching)
        m_down = !m_down;
    m_pressed = false;
    repaint();
    emit OnMouseUp(this, button, shift, pos);
}

void TUxColorButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_clickArmed = true;
    MouseDown(event->button(), event->modifiers(), event->position().toPoint(), false);
}

// The second press of a double click arrives here instead of as a press. It reports a
// press but never clicks, so the window builds its double-click gestures from the releases.
void TUxColorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    MouseDown(event->button(), event->modifiers(), event->position().toPoint(), true);
}

void TUxColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && m_clickArmed) {
        m_clickArmed = false;
        // Click runs before the release is reported, so Pressed still holds during onclick.
        if (rect().contains(pos)) {
            QPointer<TUxColorButton> alive(this);
            Click();
            if (!alive)
                return;
        }
    }
    MouseUp(event->button(), event->modifiers(), pos);
}

void TUxColorButton::enterEvent(QEnterEvent *)
{
    m_mouseInside = true;
    repaint();
}

void TUxColorButton::leaveEvent(QEvent *)
{
    m_mouseInside = false;
    repaint();
}

void TUxColorButton::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
}

bool TUxColorButton::hasBitmapFace() const
{
    return m_backBitmap.width() > 0 && m_backBitmap.height() > 0;
}

// Face, frame, then caption, in the look of the first state that holds. The drawing never
// asks whether the button is enabled.
void TUxColorButton::Paint(QPainter &canvas)
{
    const bool pressedLook = m_pressed || m_down;
    Look look{m_color, Frame::Raised, m_fontColor};
    if (pressedLook)
        look = {m_downColor, Frame::Sunken, m_downFontColor};
    else if (m_mouseInside && m_hotTrack)
        look = {m_hotColor, Frame::Raised, m_hotFontColor};
    else if (!m_mouseInside && m_flat)
        look.frame = Frame::None;

    const int w = width();
    const int h = height();
    if (hasBitmapFace())
        canvas.drawTiledPixmap(QRect(0, 0, w, h), m_facePixmap); // anchored at the top-left corner
    else
        canvas.fillRect(QRect(0, 0, w, h), toQColor(look.face));

    drawFrame(canvas, w - 1, h - 1, look.frame);

    // The caption spans the full height between the horizontal margins and moves one pixel
    // right and down while the button shows pressed.
    const int shift = pressedLook ? 1 : 0;
    const QRect captionRect(m_marginHorizontal + shift, shift, w - 2 * m_marginHorizontal, h);
    if (captionRect.isEmpty() || m_caption.isEmpty())
        return;
    canvas.setFont(font());
    canvas.setPen(toQColor(look.caption));
    canvas.setBackgroundMode(Qt::TransparentMode);
    canvas.setClipRect(captionRect);
    // An ampersand marks the next character with an underline; two draw one ampersand.
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignVCenter
                    | int(horizontalFlag(m_alignment));
    canvas.drawText(captionRect, flags, m_caption);
}
