#pragma once
// The pictures of our skins, drawn from shapes and gradients in the sizes the window's
// design gives its picture controls. One colour scheme per skin.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace skinart {

struct Scheme {
    QString name;
    QColor frameDark;  // outer edge of the frame
    QColor frameLight; // inner edge of the frame
    QColor accent;     // ornaments and the logo
    QColor button;     // window buttons
    QColor face;       // site button face, light
    QColor text;       // lettering on buttons
};

// "Graphit" is the window's own design; "Ozean" is a second delivered skin.
QList<Scheme> schemes();

struct Art {
    QString file;
    QImage image;
};

// The 23 JPEG pictures and the site buttons' face ("Button.Bmp"), in the skin's file order.
QList<Art> draw(const Scheme &scheme);

} // namespace skinart
