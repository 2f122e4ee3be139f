// The layout's places: the position at a point, the caret and a character's box, and the
// scrolling that brings a position into view.
#include "NoteLayout.h"
#include "TextMoves.h"

#include <QFontMetricsF>
#include <QGlyphRun>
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

TextPos NoteLayout::positionInRow(const Row &row, qreal x, bool character)
{
    const QString &text = m_text.line(row.line);
    int piece = row.piece;
    qreal left = 0;
    if (!m_wrap) {
        // The piece that stands at x, side by side with the others.
        const int count = int(box(row.line).pieces.size());
        while (piece + 1 < count && x >= left + pieceWidth(row.line, piece)) {
            left += pieceWidth(row.line, piece);
            ++piece;
        }
        layOut(row.line, piece);
    }
    x -= left;
    const QTextLine line = textLine(row, piece);
    const Piece &p = pieceAt(row.line, piece);
    const auto columnOf = [&](int offset) { return fromLayout(row.line, p, offset); };
    const auto xAt = [&](int column) { return line.cursorToX(toLayout(row.line, p, column)); };
    const int rowStart = columnOf(line.textStart());
    const int rowEnd = columnOf(line.textStart() + line.textLength());
    // Whole characters only: the grapheme at the point, and its edge nearest to the point.
    int column = 0;
    if (p.rightToLeft) {
        // Qt answers the logical start or end for a point on the row's very left or right edge
        // wherever those characters stand: a point on the row (to the pixel that rounding gives
        // its caret) is asked a hair inside it.
        // The row's ends as drawn: its measure can reach a pixel past its last glyph.
        qreal left = 0;
        qreal right = line.naturalTextWidth();
        const QList<QGlyphRun> runs = line.glyphRuns();
        if (!runs.isEmpty()) {
            left = right = runs.front().boundingRect().left();
            for (const QGlyphRun &run : runs) {
                left = std::min(left, run.boundingRect().left());
                right = std::max(right, run.boundingRect().right());
            }
        }
        const qreal at = x >= left - 0.5 && x <= right + 0.5 ? std::clamp(x, left + 0.5, std::max(left + 0.5, right - 0.5)) : x;
        const auto mode = character ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters;
        column = textmoves::graphemeStart(text, std::clamp(columnOf(line.xToCursor(at, mode)), rowStart, rowEnd));
        // Beside a change of direction that answer may be a character or two off: the character
        // near it whose glyphs hold the point is taken, and its edge nearer to the point.
        bool rightToLeft = false;
        int found = graphemeAtX(row.line, p, line, column, at, &rightToLeft);
        // Qt may draw a row wider than it measures it (a tab behind a character of a fallback
        // font), and answers the row's end for a point beyond its measure: the characters whose
        // carets stand near the point are asked then.
        if (found < 0)
            found = graphemeAtX(row.line, p, line, textmoves::graphemeStart(text, columnOf(columnAtOrBefore(line, at))), at, &rightToLeft);
        if (found >= 0) {
            column = found;
            const int next = std::min(rowEnd, textmoves::nextGrapheme(text, found));
            const Spans spans = rowSpans(row.line, p, line, found, next);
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
    if (column == rowEnd && rowEnd > rowStart && !isLastRowOfLine(row))
        return {row.line, std::max(rowStart, textmoves::previousGrapheme(text, rowEnd))};
    return {row.line, column};
}

int NoteLayout::graphemeAtX(int line, const Piece &piece, const QTextLine &row, int near, qreal x, bool *rightToLeft) const
{
    const QString &text = m_text.line(line);
    const int rowStart = fromLayout(line, piece, row.textStart());
    const int rowEnd = fromLayout(line, piece, row.textStart() + row.textLength());
    for (int c = textmoves::graphemeStart(text, std::max(rowStart, near - 8)); c < std::min(rowEnd, near + 9);) {
        const int next = std::min(rowEnd, textmoves::nextGrapheme(text, c));
        const int from = toLayout(line, piece, c, true);
        for (const QGlyphRun &run : row.glyphRuns(from, toLayout(line, piece, next) - from)) {
            const QRectF box = run.boundingRect();
            if (x >= box.left() && x < box.right()) {
                *rightToLeft = run.isRightToLeft();
                return c;
            }
        }
        if (next <= c)
            break;
        c = next;
    }
    return -1;
}

TextPos NoteLayout::hitTest(QPoint point)
{
    const Row row = rowAtY(point.y());
    return positionInRow(row, point.x() - Margin + m_hOffset, false);
}

TextPos NoteLayout::characterAt(QPoint point)
{
    const Row row = rowAtY(point.y());
    return positionInRow(row, point.x() - Margin + m_hOffset, true);
}

int NoteLayout::xOf(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (m_wrap) {
        const Row row = rowOf(pos);
        const Piece &piece = pieceAt(row.line, row.piece);
        return int(std::lround(piece.layout->lineAt(row.index).cursorToX(toLayout(pos.line, piece, pos.column))));
    }
    const int piece = pieceOf(pos.line, pos.column);
    layOut(pos.line, piece);
    const Piece &p = pieceAt(pos.line, piece);
    return int(std::lround(pieceX(pos.line, piece) + p.layout->lineAt(0).cursorToX(toLayout(pos.line, p, pos.column))));
}

QRect NoteLayout::caretRect(TextPos pos)
{
    prepareView();
    pos = m_text.clamped(pos);
    if (hasPreedit() && pos == m_preedit.at) {
        // Inside the composed text, at its own caret.
        const int piece = pieceOf(pos.line, pos.column);
        layOut(pos.line, piece);
        const Piece &p = pieceAt(pos.line, piece);
        const int offset = toLayout(pos.line, p, pos.column) + std::clamp(m_preedit.caret, 0, int(m_preedit.text.size()));
        int index = 0;
        for (int i = 1; m_wrap && i < p.layout->lineCount() && p.layout->lineAt(i).textStart() <= offset; ++i)
            index = i;
        const qreal x = (m_wrap ? 0 : pieceX(pos.line, piece)) + p.layout->lineAt(index).cursorToX(offset);
        return QRect(int(std::lround(x)) + Margin - m_hOffset, rowTop({pos.line, m_wrap ? piece : 0, index}), 1, m_rowHeight);
    }
    const Row row = rowOf(pos);
    return QRect(xOf(pos) + Margin - m_hOffset, rowTop(row), 1, m_rowHeight);
}

QRect NoteLayout::characterRect(TextPos pos)
{
    prepareView();
    pos = m_text.clamped(pos);
    const Row row = rowOf(pos);
    const QString &text = m_text.line(pos.line);
    if (pos.column < text.size()) {
        // Both edges of the character where its row shows it, whichever way it runs.
        const int piece = m_wrap ? row.piece : pieceOf(pos.line, pos.column);
        const QTextLine line = textLine(row, piece);
        const Piece &p = pieceAt(pos.line, piece);
        const int rowEnd = fromLayout(pos.line, p, line.textStart() + line.textLength());
        const int next = std::min(rowEnd, textmoves::nextGrapheme(text, pos.column));
        const Spans spans = rowSpans(pos.line, p, line, pos.column, next);
        if (!spans.empty()) {
            const qreal left = m_wrap ? 0 : pieceX(pos.line, piece);
            const int x1 = int(std::lround(left + spans.front().first));
            const int x2 = int(std::lround(left + spans.back().second));
            return QRect(x1 + Margin - m_hOffset, rowTop(row), std::max(1, x2 - x1), m_rowHeight);
        }
    }
    // A line's end: a narrow box behind its last character.
    const int width = std::max(1, int(QFontMetricsF(m_font).horizontalAdvance(QLatin1Char(' ')) / 2));
    return QRect(xOf(pos) + Margin - m_hOffset, rowTop(row), width, m_rowHeight);
}

void NoteLayout::ensureVisible(TextPos pos)
{
    prepareView();
    pos = m_text.clamped(pos);
    // A piece laid out on the way may hold more or fewer rows than it was reckoned to, or
    // another part of the line: once more then, until the row stands in view.
    for (int pass = 0; pass < 4; ++pass) {
        const Row row = rowOf(pos);
        const int top = rowTop(row);
        if (top >= 0 && top + m_rowHeight <= m_viewport.height())
            break;
        const int intoPiece = row.index * m_rowHeight;
        m_anchor = {row.line, row.piece, top < 0 ? intoPiece : intoPiece + m_rowHeight - m_viewport.height()};
        normalizeAnchor();
    }
    if (m_wrap)
        return;
    // The pieces that come into view are measured exactly, which can move the caret's x: once
    // more then, until it stays.
    for (int pass = 0; pass < 4; ++pass) {
        const int x = xOf(pos) + Margin;
        if (x < m_hOffset + Margin)
            m_hOffset = std::max(0, x - Margin - m_viewport.width() / 4);
        else if (x >= m_hOffset + m_viewport.width() - Margin)
            m_hOffset = x - m_viewport.width() + Margin + m_viewport.width() / 4;
        ensureWidest();
        m_widest = std::max<qreal>(m_widest, x + m_viewport.width() / 4);
        prepareView();
        if (xOf(pos) + Margin == x)
            break;
    }
}

} // namespace controls
