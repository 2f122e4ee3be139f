#pragma once
// The note field as assistive technology sees it: editable text whose offsets count a line break
// as one character, with every place taken from the field's layout.

namespace controls {

// Installs the accessibility factory of the note fields once.
void installNoteAccessibility();

} // namespace controls
