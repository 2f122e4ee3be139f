// The layout's places: the position at a point, the caret and a character's box, and the
// scrolling that brings a position into view.
#include "NoteLayout.h"
#include "TextMoves.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace platform {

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
    const int start = p.start;
    const int rowStart = start + line.textStart();
    const int rowEnd = rowStart + line.textLength();
    // Whole characters only: the grapheme at the point, and its edge nearest to the point.
    int column = 0;
    if (p.rightToLeft) {
        const auto mode = character ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters;
        column = textmoves::graphemeStart(text, std::clamp(start + line.xToCursor(x, mode), rowStart, rowEnd));
    } else {
        column = std::max(rowStart, textmoves::graphemeStart(text, start + columnAtOrBefore(line, x)));
        if (!character && column < rowEnd) {
            const int next = std::min(rowEnd, textmoves::nextGrapheme(text, column));
            if (x - line.cursorToX(column - start) > line.cursorToX(next - start) - x)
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
        return int(std::lround(piece.layout->lineAt(row.index).cursorToX(pos.column - piece.start)));
    }
    const int piece = pieceOf(pos.line, pos.column);
    layOut(pos.line, piece);
    const Piece &p = pieceAt(pos.line, piece);
    return int(std::lround(pieceX(pos.line, piece) + p.layout->lineAt(0).cursorToX(pos.column - p.start)));
}

QRect NoteLayout::caretRect(TextPos pos)
{
    prepareView();
    const Row row = rowOf(pos);
    return QRect(xOf(pos) + Margin - m_hOffset, rowTop(row), 1, m_rowHeight);
}

QRect NoteLayout::characterRect(TextPos pos)
{
    prepareView();
    pos = m_text.clamped(pos);
    const Row row = rowOf(pos);
    const int left = xOf(pos);
    const QString &text = m_text.line(pos.line);
    const QFontMetricsF metrics(m_font);
    int right = left + std::max(1, int(metrics.horizontalAdvance(QLatin1Char(' ')) / 2));
    if (pos.column < text.size()) {
        const TextPos next{pos.line, textmoves::nextGrapheme(text, pos.column)};
        const Row nextsRow = rowOf(next);
        if (nextsRow.index == row.index && nextsRow.piece == row.piece)
            right = xOf(next);
        else
            right = left + int(std::lround(metrics.horizontalAdvance(text.mid(pos.column, next.column - pos.column))));
    }
    const int x = std::min(left, right);
    return QRect(x + Margin - m_hOffset, rowTop(row), std::max(1, std::abs(right - left)), m_rowHeight);
}


void NoteLayout::ensureVisible(TextPos pos)
{
    prepareView();
    pos = m_text.clamped(pos);
    const Row row = rowOf(pos);
    const int top = rowTop(row);
    if (top < 0 || top + m_rowHeight > m_viewport.height()) {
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

} // namespace platform
