// The layout's answers about places: rows, the caret, hit tests, selections and drawing. Each
// walks from the scroll anchor over what the view shows, as drawing does.
#include "NoteLayout.h"
#include "TextMoves.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

NoteLayout::Row NoteLayout::rowOf(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {pos.line, 0, 0};
    const int piece = pieceOf(pos.line, pos.column);
    layOut(pos.line, piece);
    const Piece &p = pieceAt(pos.line, piece);
    const int column = pos.column - p.start;
    // A position where a row ends and the next begins belongs to the next.
    int index = 0;
    for (int i = 1; i < p.layout->lineCount() && p.layout->lineAt(i).textStart() <= column; ++i)
        index = i;
    return {pos.line, piece, index};
}

int NoteLayout::rowTop(const Row &row)
{
    return int(std::clamp<qint64>(unitTop(row.line, row.piece) + qint64(row.index) * m_rowHeight, INT_MIN / 2, INT_MAX / 2));
}

QTextLine NoteLayout::textLine(const Row &row, int piece)
{
    layOut(row.line, piece);
    return pieceAt(row.line, piece).layout->lineAt(m_wrap ? row.index : 0);
}

bool NoteLayout::isLastRowOfLine(const Row &row)
{
    if (!m_wrap)
        return true;
    if (row.piece + 1 < unitCount(row.line))
        return false;
    layOut(row.line, row.piece);
    return row.index + 1 >= pieceAt(row.line, row.piece).layout->lineCount();
}

bool NoteLayout::nextRow(Row *row)
{
    if (m_wrap) {
        layOut(row->line, row->piece);
        if (row->index + 1 < pieceAt(row->line, row->piece).layout->lineCount()) {
            ++row->index;
            return true;
        }
    }
    int line = row->line;
    int piece = row->piece;
    if (!nextUnit(&line, &piece))
        return false;
    *row = {line, piece, 0};
    return true;
}

bool NoteLayout::previousRow(Row *row)
{
    if (row->index > 0) {
        --row->index;
        return true;
    }
    int line = row->line;
    int piece = row->piece;
    if (!previousUnit(&line, &piece))
        return false;
    int index = 0;
    if (m_wrap) {
        layOut(line, piece);
        index = pieceAt(line, piece).layout->lineCount() - 1;
    }
    *row = {line, piece, index};
    return true;
}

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
        left = pieceX(row.line, piece);
    }
    const QTextLine line = textLine(row, piece);
    const int start = pieceAt(row.line, piece).start;
    const int rowStart = line.textStart();
    const int rowEnd = line.textStart() + line.textLength();
    int column = line.xToCursor(x - left, character ? QTextLine::CursorOnCharacter : QTextLine::CursorBetweenCharacters);
    column = std::clamp(column, rowStart, rowEnd);
    if (character) {
        if (column >= rowEnd && rowEnd > rowStart)
            column = textmoves::previousGrapheme(text, start + rowEnd) - start;
        return {row.line, start + column};
    }
    if (column == rowEnd && rowEnd > rowStart && !isLastRowOfLine(row))
        return {row.line, textmoves::previousGrapheme(text, start + rowEnd)};
    return {row.line, start + column};
}

NoteLayout::Row NoteLayout::rowAtY(int y)
{
    prepareView();
    int line = m_anchor.line;
    int piece = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (y < top && previousUnit(&line, &piece)) {
        if (m_wrap)
            layOut(line, piece);
        top -= qint64(unitRows(line, piece)) * m_rowHeight;
    }
    for (;;) {
        if (m_wrap)
            layOut(line, piece);
        const qint64 bottom = top + qint64(unitRows(line, piece)) * m_rowHeight;
        int nextLine = line;
        int nextPiece = piece;
        if (y < bottom || !nextUnit(&nextLine, &nextPiece))
            break;
        top = bottom;
        line = nextLine;
        piece = nextPiece;
    }
    const int index = int(std::clamp<qint64>((y - top) / m_rowHeight, 0, unitRows(line, piece) - 1));
    return {line, piece, y < top ? 0 : index};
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
    int right = left + std::max(1, int(QFontMetricsF(m_font).horizontalAdvance(QLatin1Char(' ')) / 2));
    if (pos.column < text.size()) {
        const TextPos next{pos.line, textmoves::nextGrapheme(text, pos.column)};
        if (rowOf(next).index == row.index && rowOf(next).piece == row.piece)
            right = xOf(next);
        else
            right = left + int(std::lround(QFontMetricsF(m_font).horizontalAdvance(text.mid(pos.column, next.column - pos.column))));
    }
    const int x = std::min(left, right);
    return QRect(x + Margin - m_hOffset, rowTop(row), std::max(1, std::abs(right - left)), m_rowHeight);
}

TextPos NoteLayout::rowStart(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {pos.line, 0};
    const Row row = rowOf(pos);
    return {pos.line, pieceAt(row.line, row.piece).start + textLine(row, row.piece).textStart()};
}

TextPos NoteLayout::rowEnd(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {pos.line, int(m_text.line(pos.line).size())};
    const Row row = rowOf(pos);
    const QTextLine line = textLine(row, row.piece);
    const int start = pieceAt(row.line, row.piece).start;
    const int end = start + line.textStart() + line.textLength();
    // The end of a row that goes on in the next one is shown at that one's start.
    if (!isLastRowOfLine(row) && line.textLength() > 0)
        return {pos.line, textmoves::previousGrapheme(m_text.line(pos.line), end)};
    return {pos.line, end};
}

bool NoteLayout::rowAbove(TextPos pos, int x, TextPos *out)
{
    Row row = rowOf(pos);
    if (!previousRow(&row))
        return false;
    *out = positionInRow(row, x, false);
    return true;
}

bool NoteLayout::rowBelow(TextPos pos, int x, TextPos *out)
{
    Row row = rowOf(pos);
    if (!nextRow(&row))
        return false;
    *out = positionInRow(row, x, false);
    return true;
}

bool NoteLayout::onFirstRow(TextPos pos)
{
    const Row row = rowOf(pos);
    return row.line == 0 && row.piece == 0 && row.index == 0;
}

bool NoteLayout::onLastRow(TextPos pos)
{
    Row row = rowOf(pos);
    if (!nextRow(&row))
        return true;
    // An empty last line is no row of its own.
    return row.line == m_text.lineCount() - 1 && m_text.line(row.line).isEmpty();
}

bool NoteLayout::nextRowEmpty(TextPos pos)
{
    Row row = rowOf(pos);
    const int line = row.line;
    if (!nextRow(&row))
        return true;
    return row.line != line && m_text.line(row.line).isEmpty();
}

int NoteLayout::displayRowCount()
{
    int count = 0;
    for (int line = 0; line < m_text.lineCount(); ++line) {
        for (int piece = 0; piece < unitCount(line); ++piece) {
            if (m_wrap)
                layOut(line, piece);
            count += unitRows(line, piece);
        }
    }
    if (m_text.line(m_text.lineCount() - 1).isEmpty())
        --count;
    return count;
}

std::vector<QRect> NoteLayout::selectionRects(TextPos from, TextPos to)
{
    std::vector<QRect> rects;
    prepareView();
    from = m_text.clamped(from);
    to = m_text.clamped(to);
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return rects;
    const int breakWidth = std::max(2, int(QFontMetricsF(m_font).horizontalAdvance(QLatin1Char(' '))));
    int line = m_anchor.line;
    int unit = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (top < m_viewport.height()) {
        if (line >= from.line && line <= to.line) {
            const int selStart = line == from.line ? from.column : 0;
            const int selEnd = line == to.line ? to.column : INT_MAX;
            const bool breakSelected = line < to.line;
            const int pieceCount = m_wrap ? 1 : int(box(line).pieces.size());
            for (int k = 0; k < pieceCount; ++k) {
                const int p = m_wrap ? unit : k;
                Piece &piece = pieceAt(line, p);
                const qreal left = m_wrap ? 0 : pieceX(line, p);
                if (!piece.layout) {
                    continue; // not in the view
                }
                const bool lastPiece = p + 1 == int(box(line).pieces.size());
                for (int i = 0; i < piece.layout->lineCount(); ++i) {
                    const QTextLine row = piece.layout->lineAt(i);
                    const int a = piece.start + row.textStart();
                    const int b = a + row.textLength();
                    const bool lastRow = lastPiece && i + 1 == piece.layout->lineCount();
                    // The selected characters of the row, and the line break behind its last row.
                    const int lo = std::max(a, selStart);
                    const int hi = std::min(b, selEnd);
                    const bool withBreak = lastRow && breakSelected && selStart <= b;
                    if (lo >= hi && !withBreak)
                        continue;
                    qreal x1 = row.cursorToX(lo - piece.start);
                    qreal x2 = row.cursorToX(std::max(lo, hi) - piece.start);
                    if (x2 < x1)
                        std::swap(x1, x2);
                    if (withBreak)
                        x2 += breakWidth;
                    const int y = int(top + qint64(m_wrap ? i : 0) * m_rowHeight);
                    // Rounded as the caret's x is, so that the caret stands at the highlight's edge.
                    const int xa = int(std::lround(left + x1)) + Margin - m_hOffset;
                    const int xb = int(std::lround(left + x2)) + Margin - m_hOffset;
                    rects.emplace_back(xa, y, xb - xa, m_rowHeight);
                }
            }
        }
        if (line > to.line)
            break;
        top += qint64(unitRows(line, unit)) * m_rowHeight;
        if (!nextUnit(&line, &unit))
            break;
        if (m_wrap)
            layOut(line, unit);
    }
    return rects;
}

void NoteLayout::draw(QPainter *painter, const QRect &clip, TextPos from, TextPos to, const NoteColors &colors)
{
    prepareView();
    if (to < from)
        std::swap(from, to);
    for (const QRect &rect : selectionRects(from, to))
        painter->fillRect(rect, colors.highlight);
    painter->setPen(colors.text);
    painter->setFont(m_font);
    int line = m_anchor.line;
    int unit = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (top < m_viewport.height()) {
        const int pieceCount = m_wrap ? 1 : int(box(line).pieces.size());
        for (int k = 0; k < pieceCount; ++k) {
            const int p = m_wrap ? unit : k;
            Piece &piece = pieceAt(line, p);
            if (!piece.layout)
                continue;
            QVector<QTextLayout::FormatRange> selected;
            if (line >= from.line && line <= to.line) {
                const int a = std::max(piece.start, line == from.line ? from.column : 0);
                const int b = std::min(piece.start + piece.length, line == to.line ? to.column : INT_MAX);
                if (b > a) {
                    QTextLayout::FormatRange range;
                    range.start = a - piece.start;
                    range.length = b - a;
                    range.format.setForeground(colors.highlightedText);
                    selected.push_back(range);
                }
            }
            const qreal left = m_wrap ? 0 : pieceX(line, p);
            piece.layout->draw(painter, QPointF(left + Margin - m_hOffset, qreal(top)), selected, clip);
        }
        top += qint64(unitRows(line, unit)) * m_rowHeight;
        if (!nextUnit(&line, &unit))
            break;
        if (m_wrap)
            layOut(line, unit);
    }
    trimCache();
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
    const int x = xOf(pos) + Margin;
    if (x < m_hOffset + Margin)
        m_hOffset = std::max(0, x - Margin - m_viewport.width() / 4);
    else if (x >= m_hOffset + m_viewport.width() - Margin)
        m_hOffset = x - m_viewport.width() + Margin + m_viewport.width() / 4;
    ensureWidest();
    m_widest = std::max<qreal>(m_widest, x + m_viewport.width() / 4);
    prepareView();
}

} // namespace platform
