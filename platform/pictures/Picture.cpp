#include "Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

MouseInfo mouseInfo(const QMouseEvent *event)
{
    MouseInfo info;
    info.button = event->button();
    info.held = event->buttons();
    info.modifiers = event->modifiers();
    info.pos = event->position().toPoint();
    return info;
}

Picture::Picture(QWidget *parent) : QLabel(parent) {}

void Picture::setPicture(const QImage &image)
{
    m_image = image;
    // Where a picture is smaller than its control, what lies beneath shows through, as with the
    // class library's picture control; the control's own colour stands only for a missing picture.
    setAutoFillBackground(m_image.isNull());
    update();
}

void Picture::setStretch(bool stretch)
{
    m_stretch = stretch;
    update();
}

void Picture::paintEvent(QPaintEvent *event)
{
    if (m_image.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (m_stretch)
        painter.drawImage(rect(), m_image);
    else
        painter.drawImage(QPoint(0, 0), m_image);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    emit mouseDown(this, mouseInfo(event));
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked(this);
    emit mouseUp(this, mouseInfo(event));
}

void Picture::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked(this);
    emit mouseDown(this, mouseInfo(event));
}

} // namespace platform
