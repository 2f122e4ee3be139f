#pragma once
// The kitchen timer's colours while it counts and while the alarm blinks.

#include "Countdown.h"

#include <QColor>

namespace kesto {

struct Colours {
    QColor fields;    // the note and the two time fields
    QColor window;
    QColor mediaFile; // the path of the alarm file
};

inline Colours coloursFor(ColourSet set)
{
    switch (set) {
    case ColourSet::AlarmFirst:
        return {QColor(0, 64, 64), QColor(0, 64, 128), QColor(0, 64, 128)};
    case ColourSet::AlarmSecond:
        return {QColor(128, 0, 64), QColor(41, 66, 103), QColor(0, 64, 64)};
    case ColourSet::Counting:
        break;
    }
    return {QColor(128, 0, 64), QColor(0, 64, 128), QColor(0, 64, 128)};
}

// The path field after a file that could not be used, until the next tick.
inline QColor failedFileColour() { return QColor(255, 0, 0); }

} // namespace kesto
