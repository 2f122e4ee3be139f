#pragma once
// How hints (tool tips) look and when they come and go, for the whole application.

#include <QColor>

namespace platform {

struct HintStyle {
    QColor colour;
    int pauseMs = 500;      // from resting the mouse to the hint
    int hidePauseMs = 2500; // how long a hint stays
};

// Needs the QApplication; applies to every widget of the program.
void applyHintStyle(const HintStyle &style);

} // namespace platform
