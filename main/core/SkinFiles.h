#pragma once
// The files of a skin folder: which picture goes to which control, in which group, and what
// the loader logs for each group.

#include <QList>
#include <QString>

namespace skinfiles {

// How a control shows its picture.
enum class Display {
    Clipped,    // unscaled from the top-left corner, clipped to the control
    FitBounded, // the control takes the picture's size up to 200 x 200; larger pictures are stretched into it
    Centred,    // the control takes the picture's size, centred in its parent
    ButtonFace, // the site buttons' tiled face
};

struct SkinFile {
    QString file;
    QString control;
    Display display = Display::Clipped;
};

struct Group {
    int number = 0;
    QList<SkinFile> files;
    QString successLine;
    QString failureText; // the folder is appended
};

// The eight groups in load order; the files of each in load order.
const QList<Group> &groups();

// The group whose failure means no skin was found in the folder.
constexpr int DecisiveGroup = 8;

} // namespace skinfiles
