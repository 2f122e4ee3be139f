/*
 * Converts between line/column pairs and flat caret positions, counting each line break as two
 * characters.
 */
#include "LinePositions.h"

#include <algorithm>

namespace linepos {

int lineStart(const QStringList &lines, int line)
{
    int position = 0;
    const int known = std::min<int>(line, lines.size());
    for (int i = 0; i < known; ++i)
        position += lines.at(i).size() + 2;
    // Lines past the end are empty: only their line breaks count.
    if (line > known)
        position += 2 * (line - known);
    return position;
}

int positionOf(const QStringList &lines, int line, int column)
{
    return lineStart(lines, line) + column;
}

LineColumn lineColumnOf(const QStringList &lines, int position)
{
    position = std::max(position, 0);
    int start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const int length = lines.at(i).size();
        // Positions up to start+length+1 (the CR and LF) belong to this line, clamped to its end:
        // for lines "ab","cde", position 3 gives {0,2}, 4 gives {1,0}, 99 gives {2,0}.
        if (position <= start + length + 1)
            return {i, std::min(position - start, length)};
        start += length + 2;
    }
    return {int(lines.size()), 0};
}

} // namespace linepos
