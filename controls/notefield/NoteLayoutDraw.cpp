// The layout's drawing: the text of the rows in view and the selection's highlight behind it.
#include "NoteLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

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

} // namespace platform
