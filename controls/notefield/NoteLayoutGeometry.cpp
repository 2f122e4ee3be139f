// The view's places: the position at a point, the caret and a character's box, and the
// scrolling that brings a position into view.
#include "NoteLayout.h"
#include "TextMoves.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// The last column of a row whose caret x is at most x, for text that runs left to right (the
// caret's x grows with the column there). Qt's xToCursor is not asked: beside a combining mark
// that is a glyph of its own it answers the row's end.
int columnAtOrBefore(const QTextLine &row, qreal x)
{
    int low = row.textStart();
    int high = row.textStart() + row.textLength();
    while (low < high) {
        const int middle = low + (high - low + 1) / 2;
        if (row.cursorToX(middle) <= x)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

} // namespace

TextPos NoteLayout::positionInRow(const Row &row, qreal x, bool character) const
{
    NotePieces &pieces = m_pieces;
    const QString &text = m_text.line(row.line);
    int piece = row.piece;
    qreal left = 0;
    if (!pieces.wordWrap()) {
        // The piece that stands at x, side by side with the others.
        const int count = int(pieces.box(row.line).pieces.size());
        while (piece + 1 < count && x >= left + pieces.pieceWidth(row.line, piece)) {
            left += pieces.pieceWidth(row.line, piece);
            ++piece;
        }
        pieces.layOut(row.line, piece);
    }
    x -= left;
    const QTextLine line = pieces.textLine(row, piece);
    const NotePieces::Piece &p = pieces.pieceAt(row.line, piece);
    const auto columnOf = [&](int offset) { return pieces.fromLayout(row.line, p, offset); };
    const auto xAt = [&](int column) { return line.cursorToX(pieces.toLayout(row.line, p, column)); };
    const int rowStart = columnOf(line.textStart());
    const int rowEnd = columnOf(line.textStart() + line.textLength());
    // Whole characters only: the grapheme at the point, and its edge nearest to the point.
    int column = 0;
    if (p.rightToLeft) {
        // Qt answers the logical start or end for a point on the row's very left or right edge
        // wherever those characters stand: a point on the row (to the pixel that rounding gives
        // its caret) is asked a hair inside it.
        // The row's ends as drawn: its measure can reach a pixel past its last glyph.
        const NotePieces::Spans drawn = pieces.rowSpans(row.line, p, line, rowStart, rowEnd);
        const qreal left = drawn.empty() ? 0 : drawn.front().first;
        const qreal right = drawn.empty() ? line.naturalTextWidth() : drawn.back().second;
        const qreal at = x >= left - 0.5 && x <= right + 0.5 ? std::clamp(x, left + 0.5, std::max(left + 0.5, right - 0.5)) : x;
        const auto mode = character ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters;
        column = textmoves::graphemeStart(text, std::clamp(columnOf(line.xToCursor(at, mode)), rowStart, rowEnd));
        // Beside a change of direction that answer may be a character or two off: the character
        // near it whose glyphs hold the point is taken, and its edge nearer to the point.
        bool rightToLeft = false;
        int found = pieces.graphemeAtX(row.line, p, line, column, at, &rightToLeft);
        // Qt's answer can lie further from the point than the characters looked at (inside a
        // long run that is reordered, or beyond a row's measure, where it answers the row's
        // end): the characters whose carets stand near the point are asked then.
        if (found < 0)
            found = pieces.graphemeAtX(row.line, p, line, textmoves::graphemeStart(text, columnOf(columnAtOrBefore(line, at))), at, &rightToLeft);
        if (found >= 0) {
            column = found;
            const int next = std::min(rowEnd, textmoves::nextGrapheme(text, found));
            const NotePieces::Spans spans = pieces.rowSpans(row.line, p, line, found, next);
            if (!character && !spans.empty() && (at >= (spans.front().first + spans.back().second) / 2) != rightToLeft)
                column = next;
        }
    } else {
        column = std::max(rowStart, textmoves::graphemeStart(text, columnOf(columnAtOrBefore(line, x))));
        if (!character && column < rowEnd) {
            const int next = std::min(rowEnd, textmoves::nextGrapheme(text, column));
            if (x - xAt(column) > xAt(next) - x)
                column = next;
        }
    }
    if (character) {
        if (column >= rowEnd && rowEnd > rowStart)
            column = std::max(rowStart, textmoves::previousGrapheme(text, rowEnd));
        return {row.line, column};
    }
    if (column == rowEnd && rowEnd > rowStart && !pieces.isLastRowOfLine(row))
        return {row.line, std::max(rowStart, textmoves::previousGrapheme(text, rowEnd))};
    return {row.line, column};
}

TextPos NoteLayout::hitTest(QPoint point) const
{
    const Row row = rowAtY(point.y());
    return positionInRow(row, point.x() - Margin + m_hOffset, false);
}

TextPos NoteLayout::characterAt(QPoint point) const
{
    const Row row = rowAtY(point.y());
    return positionInRow(row, point.x() - Margin + m_hOffset, true);
}

int NoteLayout::xOf(TextPos pos) const
{
    NotePieces &pieces = m_pieces;
    pos = m_text.clamped(pos);
    if (pieces.wordWrap()) {
        const Row row = pieces.rowOf(pos);
        const NotePieces::Piece &piece = pieces.pieceAt(row.line, row.piece);
        return int(std::lround(piece.layout->lineAt(row.index).cursorToX(pieces.toLayout(pos.line, piece, pos.column))));
    }
    const int piece = pieces.pieceOf(pos.line, pos.column);
    pieces.layOut(pos.line, piece);
    const NotePieces::Piece &p = pieces.pieceAt(pos.line, piece);
    return int(std::lround(pieces.pieceX(pos.line, piece) + p.layout->lineAt(0).cursorToX(pieces.toLayout(pos.line, p, pos.column))));
}

QRect NoteLayout::caretRect(TextPos pos) const
{
    layOutView();
    NotePieces &pieces = m_pieces;
    const bool wrap = pieces.wordWrap();
    const int rowHeight = pieces.rowHeight();
    pos = m_text.clamped(pos);
    if (hasPreedit() && pos == pieces.preeditAt()) {
        // Inside the composed text, at its own caret.
        const int piece = pieces.pieceOf(pos.line, pos.column);
        pieces.layOut(pos.line, piece);
        const NotePieces::Piece &p = pieces.pieceAt(pos.line, piece);
        const int offset = pieces.toLayout(pos.line, p, pos.column) + std::clamp(pieces.preeditCaret(), 0, int(pieces.preeditText().size()));
        int index = 0;
        for (int i = 1; wrap && i < p.layout->lineCount() && p.layout->lineAt(i).textStart() <= offset; ++i)
            index = i;
        const qreal x = (wrap ? 0 : pieces.pieceX(pos.line, piece)) + p.layout->lineAt(index).cursorToX(offset);
        return QRect(int(std::lround(x)) + Margin - m_hOffset, rowTop({pos.line, wrap ? piece : 0, index}), 1, rowHeight);
    }
    const Row row = pieces.rowOf(pos);
    return QRect(xOf(pos) + Margin - m_hOffset, rowTop(row), 1, rowHeight);
}

QRect NoteLayout::characterRect(TextPos pos) const
{
    layOutView();
    NotePieces &pieces = m_pieces;
    const bool wrap = pieces.wordWrap();
    const int rowHeight = pieces.rowHeight();
    pos = m_text.clamped(pos);
    const Row row = pieces.rowOf(pos);
    const QString &text = m_text.line(pos.line);
    if (pos.column < text.size()) {
        // Both edges of the character where its row shows it, whichever way it runs.
        const int piece = wrap ? row.piece : pieces.pieceOf(pos.line, pos.column);
        const QTextLine line = pieces.textLine(row, piece);
        const NotePieces::Piece &p = pieces.pieceAt(pos.line, piece);
        const int rowEnd = pieces.fromLayout(pos.line, p, line.textStart() + line.textLength());
        const int next = std::min(rowEnd, textmoves::nextGrapheme(text, pos.column));
        const NotePieces::Spans spans = pieces.rowSpans(pos.line, p, line, pos.column, next);
        if (!spans.empty()) {
            const qreal left = wrap ? 0 : pieces.pieceX(pos.line, piece);
            const int x1 = int(std::lround(left + spans.front().first));
            const int x2 = int(std::lround(left + spans.back().second));
            return QRect(x1 + Margin - m_hOffset, rowTop(row), std::max(1, x2 - x1), rowHeight);
        }
    }
    // A line's end: a narrow box behind its last character.
    const int width = std::max(1, int(QFontMetricsF(pieces.font()).horizontalAdvance(QLatin1Char(' ')) / 2));
    return QRect(xOf(pos) + Margin - m_hOffset, rowTop(row), width, rowHeight);
}

void NoteLayout::ensureVisible(TextPos pos)
{
    layOutView();
    const int rowHeight = m_pieces.rowHeight();
    pos = m_text.clamped(pos);
    // A piece laid out on the way may hold more or fewer rows than it was reckoned to, or
    // another part of the line: once more then, until the row stands in view.
    for (int pass = 0; pass < 4; ++pass) {
        const Row row = m_pieces.rowOf(pos);
        const int top = rowTop(row);
        if (top >= 0 && top + rowHeight <= m_viewport.height())
            break;
        const int intoPiece = row.index * rowHeight;
        m_anchor = {row.line, row.piece, top < 0 ? intoPiece : intoPiece + rowHeight - m_viewport.height()};
        settleAnchor();
    }
    if (m_pieces.wordWrap())
        return;
    // The pieces that come into view are measured exactly, which can move the caret's x: once
    // more then, until it stays.
    for (int pass = 0; pass < 4; ++pass) {
        const int x = xOf(pos) + Margin;
        if (x < m_hOffset + Margin)
            m_hOffset = std::max(0, x - Margin - m_viewport.width() / 4);
        else if (x >= m_hOffset + m_viewport.width() - Margin)
            m_hOffset = x - m_viewport.width() + Margin + m_viewport.width() / 4;
        m_pieces.widenTo(x + m_viewport.width() / 4);
        layOutView();
        if (xOf(pos) + Margin == x)
            break;
    }
}

} // namespace controls
