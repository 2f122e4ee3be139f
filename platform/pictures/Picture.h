#pragma once
// A picture control: shows an image (stretched or at its own size), and reports presses,
// releases, clicks and double clicks with the button, the modifier keys and the position.

#include <QImage>
#include <QLabel>
#include <QMouseEvent>

namespace platform {

// A mouse event as the handlers see it: the button that changed, the buttons held, the
// modifier keys and the position in the control's own coordinates.
struct MouseInfo {
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held;
    Qt::KeyboardModifiers modifiers;
    QPoint pos;
};

MouseInfo mouseInfo(const QMouseEvent *event);

class Picture : public QLabel {
    Q_OBJECT
public:
    explicit Picture(QWidget *parent = nullptr);

    void setPicture(const QImage &image);
    const QImage &picture() const { return m_image; }
    void setStretch(bool stretch);

signals:
    void mouseDown(QWidget *sender, const platform::MouseInfo &mouse);
    void mouseUp(QWidget *sender, const platform::MouseInfo &mouse);
    void clicked(QWidget *sender);
    void doubleClicked(QWidget *sender);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_stretch = false;
    bool m_pressed = false;
};

} // namespace platform
