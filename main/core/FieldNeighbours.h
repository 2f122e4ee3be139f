#pragma once
// Which field the caret moves into when an arrow key, Return or Shift+Return leaves a field at
// its edge. Fixed tables, one for each layout design; every move stays on the field's page
// (notefields::pageOfField).

#include <QString>

namespace fieldneighbours {

enum class Design { Standard, BigFields };
enum class Direction { Up, Down, Left, Right };

// The target field of the move, or an empty text when the field has none in that direction
// (the key then does nothing) or is no note field.
QString neighbour(Design design, const QString &field, Direction direction);

} // namespace fieldneighbours
