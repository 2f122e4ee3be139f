#pragma once
// The design of the main window's site buttons Site1 to Site20.

#include <QtGlobal>

class TUxColorButton;

// Face colour of site button n (1 to 20): a grey ramp, darkest at both ends and lightest in
// the middle. Any other n gets the button's own default colour.
quint32 siteButtonFaceColor(int n);

// Gives `button` the design of site button n: name "Site<n>", tag and caption n, position
// and size, colours, font, no margins, centred, flat, hot-tracking, not latching, not down,
// hidden. The events are the window's to connect.
void applySiteButtonDesign(TUxColorButton &button, int n);
