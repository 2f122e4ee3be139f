// The note field's drawing: the text of the rows in view, and the selection's highlight with the
// selected text in the highlighted colour inside it. Both take the selected characters' places
// from Qt's bidi answer, so that text that runs right to left is highlighted where it stands.
#include "NotePainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace controls {

NotePainter::NotePainter(NotePieces &pieces, int margin, int hOffset) : m_pieces(pieces), m_margin(margin), m_hOffset(hOffset) {}

std::pair<ShownPieces::const_iterator, ShownPieces::const_iterator>
NotePainter::selectedPieces(const ShownPieces &shown, TextPos from, TextPos to)
{
    // The pieces stand in the order of their lines.
    const auto first = std::partition_point(shown.begin(), shown.end(), [&](const ShownPiece &s) { return s.line < from.line; });
    const auto last = std::partition_point(first, shown.end(), [&](const ShownPiece &s) { return s.line <= to.line; });
    return {first, last};
}

std::vector<QRect> NotePainter::selectionRects(const ShownPieces &shown, TextPos from, TextPos to) const
{
    std::vector<QRect> rects;
    if (from == to)
        return rects;
    const int breakWidth = std::max(2, int(QFontMetricsF(m_pieces.font()).horizontalAdvance(QLatin1Char(' '))));
    const auto [begin, end] = selectedPieces(shown, from, to);
    for (auto s = begin; s != end; ++s) {
        const int line = s->line;
        const int selStart = line == from.line ? from.column : 0;
        const int selEnd = line == to.line ? to.column : INT_MAX;
        const bool breakSelected = line < to.line;
        const NotePieces::Piece &piece = m_pieces.pieceAt(line, s->piece);
        const bool lastPiece = s->piece + 1 == int(m_pieces.box(line).pieces.size());
        for (int i = 0; i < piece.layout->lineCount(); ++i) {
            const QTextLine row = piece.layout->lineAt(i);
            const int a = m_pieces.fromLayout(line, piece, row.textStart());
            const int b = m_pieces.fromLayout(line, piece, row.textStart() + row.textLength());
            const bool lastRow = lastPiece && i + 1 == piece.layout->lineCount();
            // The selected characters of the row, and the line break behind its last row.
            const int lo = std::max(a, selStart);
            const int hi = std::min(b, selEnd);
            const bool withBreak = lastRow && breakSelected && selStart <= b;
            if (lo >= hi && !withBreak)
                continue;
            NotePieces::Spans spans = m_pieces.rowSpans(line, piece, row, lo, hi);
            if (withBreak) {
                // The break stands at the row's right end, whichever way its text runs.
                qreal x = row.cursorToX(m_pieces.toLayout(line, piece, b, true));
                if (piece.rightToLeft)
                    x = std::max(x, row.x() + row.naturalTextWidth());
                spans.emplace_back(x, x + breakWidth);
                NotePieces::joinSpans(&spans);
            }
            const int y = int(s->top + qint64(m_pieces.wordWrap() ? i : 0) * m_pieces.rowHeight());
            for (const auto &[x1, x2] : spans) {
                // Rounded as the caret's x is, so that the caret stands at the highlight's edge.
                const int xa = int(std::lround(s->left + x1)) + m_margin - m_hOffset;
                const int xb = int(std::lround(s->left + x2)) + m_margin - m_hOffset;
                rects.emplace_back(xa, y, xb - xa, m_pieces.rowHeight());
            }
        }
    }
    return rects;
}

void NotePainter::draw(QPainter *painter, const QRect &clip, const ShownPieces &shown, TextPos from, TextPos to,
                       const NoteColors &colors) const
{
    painter->setFont(m_pieces.font());
    painter->setPen(colors.text);
    // One walk over the rows in view serves the text, the highlight and the selected text.
    const auto drawPiece = [&](const ShownPiece &s) {
        m_pieces.pieceAt(s.line, s.piece).layout->draw(painter, QPointF(s.left + m_margin - m_hOffset, qreal(s.top)), {}, clip);
    };
    for (const ShownPiece &s : shown)
        drawPiece(s);
    // The highlight, and the selected characters once more inside it in their own colour.
    QRegion selected;
    for (const QRect &rect : selectionRects(shown, from, to))
        selected += rect;
    selected &= clip;
    if (!selected.isEmpty()) {
        painter->save();
        painter->setClipRegion(selected);
        for (const QRect &rect : selected)
            painter->fillRect(rect, colors.highlight);
        painter->setPen(colors.highlightedText);
        const auto [begin, end] = selectedPieces(shown, from, to);
        std::for_each(begin, end, drawPiece);
        painter->restore();
    }
}

} // namespace controls
