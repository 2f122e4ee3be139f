#pragma once
// Where the note fields and their decoration lie on the six pages, in pixels of the window's
// design at 1280 x 1024.

#include <QRect>
#include <QList>

namespace fieldplaces {

struct FieldPlace {
    int number;    // n of "de" + n or "Rich" + n
    int page;      // 0 to 5
    QRect rect;
    int maxLength; // headings only; 0 for none
};

const QList<FieldPlace> &headings(); // de1 .. de28
const QList<FieldPlace> &texts();    // Rich1 .. Rich24

struct Strip {
    int number; // "Edit" + n
    int page;
    QRect rect;
};
const QList<Strip> &strips(); // Edit1 .. Edit50

} // namespace fieldplaces
