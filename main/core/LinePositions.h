#pragma once
// Caret positions in a field's text as the edit fields count them: a line break counts as the
// two characters CR LF, so a position is the lengths of the lines before it, plus 2 for each
// of them, plus the column.

#include <QStringList>

namespace linepos {

struct LineColumn {
    int line = 0;   // 0-based
    int column = 0; // 0-based offset from the start of that line
    bool operator==(const LineColumn &o) const { return line == o.line && column == o.column; }
};

// Position of the first character of the line (lines past the end count as empty).
int lineStart(const QStringList &lines, int line);

// Position of the column on the line.
int positionOf(const QStringList &lines, int line, int column);

// Line and column of a position. A position between CR and LF, or past the end of a line,
// stays at the end of that line; a position past the whole text is the start of the line
// after the last one.
LineColumn lineColumnOf(const QStringList &lines, int position);

} // namespace linepos
