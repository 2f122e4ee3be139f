// The view's rows: the row at a height of the view, where a row stands, and the rows that Home,
// End, Up and Down go by.
#include "NoteLayout.h"
#include "TextMoves.h"

#include <algorithm>

namespace controls {

// The row's top in view pixels is its unit's top, counted from the anchor, plus the rows above it
// in that unit. It is clamped to half the int range so that callers can add to it without
// overflow. For example, a unit top of 40, index 2 and row height 20 give 80.
int NoteLayout::rowTop(const Row &row) const
{
    return int(std::clamp<qint64>(unitTop(row.line, row.piece) + qint64(row.index) * m_pieces.rowHeight(), INT_MIN / 2, INT_MAX / 2));
}

// The walk starts at the anchor and moves up while y lies above the current unit. It then moves
// down until y falls before a unit's bottom or no unit follows. A y above the first unit gives
// that unit's row 0, and a y below the last unit gives its last row.
NoteLayout::Row NoteLayout::rowAtY(int y) const
{
    layOutView();
    NotePieces &pieces = m_pieces;
    const bool wrap = pieces.wordWrap();
    const int rowHeight = pieces.rowHeight();
    int line = m_anchor.line;
    int piece = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (y < top && pieces.previousUnit(&line, &piece)) {
        // With word wrap, a unit's row count is only exact once it is laid out.
        if (wrap)
            pieces.layOut(line, piece);
        top -= qint64(pieces.unitRows(line, piece)) * rowHeight;
    }
    for (;;) {
        if (wrap)
            pieces.layOut(line, piece);
        const qint64 bottom = top + qint64(pieces.unitRows(line, piece)) * rowHeight;
        int nextLine = line;
        int nextPiece = piece;
        if (y < bottom || !pieces.nextUnit(&nextLine, &nextPiece))
            break;
        top = bottom;
        line = nextLine;
        piece = nextPiece;
    }
    // For example, y 95, top 40 and row height 20 give row 2, kept within the unit's rows.
    const int index = int(std::clamp<qint64>((y - top) / rowHeight, 0, pieces.unitRows(line, piece) - 1));
    return {line, piece, y < top ? 0 : index};
}

TextPos NoteLayout::rowStart(TextPos pos) const
{
    pos = m_text.clamped(pos);
    // Without word wrap each line is a single row, so the row starts at column 0.
    if (!m_pieces.wordWrap())
        return {pos.line, 0};
    const Row row = m_pieces.rowOf(pos);
    // The row's first layout position is mapped back to a column of the line through its piece.
    return {pos.line, m_pieces.fromLayout(row.line, m_pieces.pieceAt(row.line, row.piece), m_pieces.textLine(row, row.piece).textStart())};
}

TextPos NoteLayout::rowEnd(TextPos pos) const
{
    pos = m_text.clamped(pos);
    if (!m_pieces.wordWrap())
        return {pos.line, int(m_text.line(pos.line).size())};
    const Row row = m_pieces.rowOf(pos);
    const QTextLine line = m_pieces.textLine(row, row.piece);
    const int end = m_pieces.fromLayout(row.line, m_pieces.pieceAt(row.line, row.piece), line.textStart() + line.textLength());
    // A row that breaks at a blank ends before that blank, as in Qt's text fields; one that
    // breaks inside a word ends behind its last character, where typing goes on after it.
    const QString &text = m_text.line(pos.line);
    if (!m_pieces.isLastRowOfLine(row) && line.textLength() > 0 && end > 0 && text.at(end - 1).isSpace())
        return {pos.line, textmoves::previousGrapheme(text, end)};
    return {pos.line, end};
}

std::pair<int, int> NoteLayout::rowColumns(TextPos pos) const
{
    pos = m_text.clamped(pos);
    if (!m_pieces.wordWrap())
        return {0, int(m_text.line(pos.line).size())};
    const Row row = m_pieces.rowOf(pos);
    const QTextLine line = m_pieces.textLine(row, row.piece);
    // Unlike rowEnd, this range keeps a trailing blank, and it runs from start up to but not
    // including the end.
    const int start = m_pieces.pieceAt(row.line, row.piece).start + line.textStart();
    return {start, start + line.textLength()};
}

bool NoteLayout::rowAbove(TextPos pos, int x, TextPos *out) const
{
    Row row = m_pieces.rowOf(pos);
    // There is no row above the first, so false is returned and out is left untouched.
    if (!m_pieces.previousRow(&row))
        return false;
    *out = positionInRow(row, x, false);
    return true;
}

bool NoteLayout::rowBelow(TextPos pos, int x, TextPos *out) const
{
    Row row = m_pieces.rowOf(pos);
    if (!m_pieces.nextRow(&row))
        return false;
    *out = positionInRow(row, x, false);
    return true;
}

bool NoteLayout::onFirstRow(TextPos pos) const
{
    const Row row = m_pieces.rowOf(pos);
    return row.line == 0 && row.piece == 0 && row.index == 0;
}

bool NoteLayout::onLastRow(TextPos pos) const
{
    Row row = m_pieces.rowOf(pos);
    if (!m_pieces.nextRow(&row))
        return true;
    // An empty last line is no row of its own.
    return row.line == m_text.lineCount() - 1 && m_text.line(row.line).isEmpty();
}

bool NoteLayout::nextRowEmpty(TextPos pos) const
{
    Row row = m_pieces.rowOf(pos);
    const int line = row.line;
    if (!m_pieces.nextRow(&row))
        return true;
    // The next row counts as empty only when it begins a new line that has no text.
    return row.line != line && m_text.line(row.line).isEmpty();
}

// With word wrap, every piece of every line is laid out, so the cost grows with the whole text.
int NoteLayout::displayRowCount() const
{
    NotePieces &pieces = m_pieces;
    int count = 0;
    for (int line = 0; line < m_text.lineCount(); ++line) {
        for (int piece = 0; piece < pieces.unitCount(line); ++piece) {
            if (pieces.wordWrap())
                pieces.layOut(line, piece);
            count += pieces.unitRows(line, piece);
        }
    }
    // An empty last line is left out, as in onLastRow. For example, the lines "a", "b" and ""
    // count 3 rows, less 1, giving 2.
    if (m_text.line(m_text.lineCount() - 1).isEmpty())
        --count;
    return count;
}

} // namespace controls
