#pragma once
// A flat push button drawn in its own colours, or with a tiled bitmap as its face, that
// lights up under the mouse, shows a pressed state and can latch.

#include <QImage>
#include <QPixmap>
#include <QWidget>

class TUxColorButton : public QWidget {
    Q_OBJECT
public:
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    static constexpr quint32 DefaultColor = 0xC0C0C0;

    explicit TUxColorButton(QWidget *owner = nullptr);
    ~TUxColorButton() override;

    // Colours are $00BBGGRR values, as the skins and the window's design give them.
    static QColor toQColor(quint32 bgr);

    QString caption() const { return m_caption; }
    // A new caption or font repaints with the next paint cycle. A caption that the drawing
    // cuts at the button's edges is shown whole in the button's tip.
    void setCaption(const QString &caption);

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // A mouse button went down on the button and has not come up yet.
    bool pressed() const { return m_pressed; }
    bool mouseInside() const { return m_mouseInside; }
    // True when the press last reported by OnMouseDown was the second press of a double
    // click (the keyboard modifiers cannot carry that flag).
    bool pressIsDoubleClick() const { return m_doubleClickPress; }

    bool hotTrack() const { return m_hotTrack; }
    void setHotTrack(bool value) { m_hotTrack = value; }
    quint32 color() const { return m_color; }
    void setColor(quint32 value);
    quint32 hotColor() const { return m_hotColor; }
    void setHotColor(quint32 value);
    quint32 hotFontColor() const { return m_hotFontColor; }
    void setHotFontColor(quint32 value) { m_hotFontColor = value; }
    int marginHorizontal() const { return m_marginHorizontal; }
    void setMarginHorizontal(int value);
    TAlignment alignment() const { return m_alignment; }
    void setAlignment(TAlignment value);
    // Kept for the window's design; the drawing does not use it.
    int marginVertical() const { return m_marginVertical; }
    void setMarginVertical(int value);
    const QImage &backBitmap() const { return m_backBitmap; }
    // Copies the picture; the caller keeps its own. A picture of zero width or height
    // gives no face, and the state colours are filled instead.
    void setBackBitmap(const QImage &picture);
    bool latching() const { return m_latching; }
    void setLatching(bool value) { m_latching = value; }
    bool down() const { return m_down; }
    void setDown(bool value);
    quint32 downColor() const { return m_downColor; }
    void setDownColor(quint32 value);
    quint32 downFontColor() const { return m_downFontColor; }
    void setDownFontColor(quint32 value) { m_downFontColor = value; }
    bool flat() const { return m_flat; }
    void setFlat(bool value);
    // The colour of the button's font: the caption colour of the normal and flat states.
    quint32 fontColor() const { return m_fontColor; }
    void setFontColor(quint32 value);

    // Raises onclick only for a press that began on this button.
    void Click();

signals:
    void onclick(TUxColorButton *sender);
    void OnMouseDown(TUxColorButton *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void OnMouseUp(TUxColorButton *sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos, bool doubleClick);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pos);
    void Paint(QPainter &canvas);
    bool hasBitmapFace() const;
    void showCutCaptionInTip();

    QString m_caption;
    int m_tag = 0;
    bool m_pressed = false;
    bool m_mouseInside = false;
    bool m_hotTrack = true;
    quint32 m_color = DefaultColor;
    quint32 m_hotColor = 0x00FFFF;
    quint32 m_hotFontColor = 0x0000FF;
    int m_marginHorizontal = 8;
    TAlignment m_alignment = taCenter;
    int m_marginVertical = 4;
    QImage m_backBitmap;
    // The face as it is drawn: the bitmap's colours without its alpha, as a plain block copy shows them.
    QPixmap m_facePixmap;
    bool m_latching = false;
    bool m_down = false;
    quint32 m_downColor = 0xA9A9A9;
    quint32 m_downFontColor = 0x000000;
    bool m_flat = true;
    quint32 m_fontColor = 0x000000;
    // A left press began on the button as a single press, so its release may click.
    bool m_clickArmed = false;
    bool m_doubleClickPress = false;
    bool m_tipShowsCaption = false;
};
