#include "UxColorButton.h"

#include <QMouseEvent>
#include <QPainter>

TUxColorButton::TUxColorButton(QWidget *owner) : QWidget(owner)
{
    resize(24, 24);
    setAttribute(Qt::WA_Hover);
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
}

void TUxColorButton::setColor(quint32 value)
{
    if (value != m_color) {
        m_color = value;
        update();
    }
}
void TUxColorButton::setHotColor(quint32 value) { m_hotColor = value; }
void TUxColorButton::setMarginHorizontal(int value)
{
    if (value != m_marginHorizontal) {
        m_marginHorizontal = value;
        update();
    }
}
void TUxColorButton::setAlignment(TAlignment value)
{
    if (value != m_alignment) {
        m_alignment = value;
        update();
    }
}
void TUxColorButton::setMarginVertical(int value)
{
    if (value != m_marginVertical) {
        m_marginVertical = value;
        update();
    }
}
void TUxColorButton::setBackBitmap(const QImage &picture)
{
    m_backBitmap = picture.copy();
    update();
}
void TUxColorButton::setDown(bool value)
{
    if (value != m_down) {
        m_down = value;
        update();
    }
}
void TUxColorButton::setDownColor(quint32 value) { m_downColor = value; }
void TUxColorButton::setFlat(bool value)
{
    if (value != m_flat) {
        m_flat = value;
        update();
    }
}
void TUxColorButton::setFontColor(quint32 value)
{
    m_fontColor = value;
    update();
}

void TUxColorButton::Click()
{
    if (m_pressed)
        emit onclick(this);
}

void TUxColorButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    m_pressed = true;
    repaint();
    emit OnMouseDown(this, button, shift, pos);
}

void TUxColorButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos)
{
    if (m_latching)
        m_down = !m_down;
    m_pressed = false;
    repaint();
    emit OnMouseUp(this, button, shift, pos);
}

void TUxColorButton::mousePressEvent(QMouseEvent *event)
{
    MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TUxColorButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    MouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TUxColorButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
    MouseUp(event->button(), event->modifiers(), event->position().toPoint());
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

void TUxColorButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void TUxColorButton::paintEvent(QPaintEvent *)
{
    QPainter canvas(this);
    Paint(canvas);
}

void TUxColorButton::Paint(QPainter &canvas)
{
    quint32 face = m_color;
    quint32 text = m_fontColor;
    if (m_pressed || m_down) {
        face = m_downColor;
        text = m_downFontColor;
    } else if (m_mouseInside && m_hotTrack) {
        face = m_hotColor;
        text = m_hotFontColor;
    }
    if (!m_backBitmap.isNull() && m_backBitmap.width() > 0 && m_backBitmap.height() > 0)
        canvas.drawTiledPixmap(rect(), QPixmap::fromImage(m_backBitmap));
    else
        canvas.fillRect(rect(), toQColor(face));
    canvas.setFont(font());
    canvas.setPen(toQColor(text));
    QRect captionRect(m_marginHorizontal, 0, width() - 2 * m_marginHorizontal, height());
    if (m_pressed || m_down)
        captionRect.translate(1, 1);
    canvas.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, m_caption);
}
