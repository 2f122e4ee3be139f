// The layout's drawing: the text of the rows in view, and the selection's highlight with the
// selected text in the highlighted colour inside it. Both take the selected characters' places
// from Qt's bidi answer, so that text that runs right to left is highlighted where it stands.
#include "NoteLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Joins spans that touch or overlap, in the order of x.
void joinSpans(NoteLayout::Spans *spans)
{
    std::sort(spans->begin(), spans->end());
    NoteLayout::Spans joined;
    for (const auto &span : *spans) {
        if (!joined.empty() && span.first <= joined.back().second + 0.5)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    *spans = std::move(joined);
}

} // namespace

NoteLayout::Spans NoteLayout::rowSpans(int line, const Piece &piece, const QTextLine &row, int from, int to) const
{
    Spans spans;
    if (from >= to)
        return spans;
    // The first character begins behind composed text at its place, the last ends before it.
    const int lo = toLayout(line, piece, from, true);
    const int hi = toLayout(line, piece, to);
    if (!piece.rightToLeft) {
        // Text that runs one way: the caret places at both ends.
        const qreal a = row.cursorToX(lo);
        const qreal b = row.cursorToX(hi);
        spans.emplace_back(std::min(a, b), std::max(a, b));
        return spans;
    }
    // Each glyph run holds characters of one direction; its box is where they stand.
    for (const QGlyphRun &run : row.glyphRuns(lo, hi - lo)) {
        const QRectF box = run.boundingRect();
        spans.emplace_back(box.left(), box.right());
    }
    // A tab is no glyph: its room lies between the caret places on either side of it.
    const QString &text = m_text.line(line);
    for (int i = from; i < to; ++i) {
        if (text.at(i) != QLatin1Char('\t'))
            continue;
        const qreal a = row.cursorToX(toLayout(line, piece, i, true));
        const qreal b = row.cursorToX(toLayout(line, piece, i + 1));
        spans.emplace_back(std::min(a, b), std::max(a, b));
    }
    joinSpans(&spans);
    return spans;
}

std::vector<NoteLayout::ShownPiece> NoteLayout::shownPieces()
{
    std::vector<ShownPiece> shown;
    int line = m_anchor.line;
    int unit = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (top < m_viewport.height()) {
        const int pieceCount = m_wrap ? 1 : int(box(line).pieces.size());
        for (int k = 0; k < pieceCount; ++k) {
            const int p = m_wrap ? unit : k;
            if (!pieceAt(line, p).layout)
                continue; // not in the view
            shown.push_back({line, p, m_wrap ? 0 : pieceX(line, p), top});
        }
        top += qint64(unitRows(line, unit)) * m_rowHeight;
        if (!nextUnit(&line, &unit))
            break;
        if (m_wrap)
            layOut(line, unit);
    }
    return shown;
}

std::pair<NoteLayout::ShownPieces::const_iterator, NoteLayout::ShownPieces::const_iterator>
NoteLayout::selectedPieces(const ShownPieces &shown, TextPos from, TextPos to)
{
    // The pieces stand in the order of their lines.
    const auto first = std::partition_point(shown.begin(), shown.end(), [&](const ShownPiece &s) { return s.line < from.line; });
    const auto last = std::partition_point(first, shown.end(), [&](const ShownPiece &s) { return s.line <= to.line; });
    return {first, last};
}

std::vector<QRect> NoteLayout::selectionRects(TextPos from, TextPos to)
{
    prepareView();
    from = m_text.clamped(from);
    to = m_text.clamped(to);
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return {};
    return selectionRects(shownPieces(), from, to);
}

std::vector<QRect> NoteLayout::selectionRects(const ShownPieces &shown, TextPos from, TextPos to)
{
    std::vector<QRect> rects;
    if (from == to)
        return rects;
    const int breakWidth = std::max(2, int(QFontMetricsF(m_font).horizontalAdvance(QLatin1Char(' '))));
    const auto [begin, end] = selectedPieces(shown, from, to);
    for (auto s = begin; s != end; ++s) {
        const int line = s->line;
        const int selStart = line == from.line ? from.column : 0;
        const int selEnd = line == to.line ? to.column : INT_MAX;
        const bool breakSelected = line < to.line;
        const Piece &piece = pieceAt(line, s->piece);
        const bool lastPiece = s->piece + 1 == int(box(line).pieces.size());
        for (int i = 0; i < piece.layout->lineCount(); ++i) {
            const QTextLine row = piece.layout->lineAt(i);
            const int a = fromLayout(line, piece, row.textStart());
            const int b = fromLayout(line, piece, row.textStart() + row.textLength());
            const bool lastRow = lastPiece && i + 1 == piece.layout->lineCount();
            // The selected characters of the row, and the line break behind its last row.
            const int lo = std::max(a, selStart);
            const int hi = std::min(b, selEnd);
            const bool withBreak = lastRow && breakSelected && selStart <= b;
            if (lo >= hi && !withBreak)
                continue;
            Spans spans = rowSpans(line, piece, row, lo, hi);
            if (withBreak) {
                // The break stands at the row's right end, whichever way its text runs.
                qreal x = row.cursorToX(toLayout(line, piece, b, true));
                if (piece.rightToLeft)
                    x = std::max(x, row.x() + row.naturalTextWidth());
                spans.emplace_back(x, x + breakWidth);
                joinSpans(&spans);
            }
            const int y = int(s->top + qint64(m_wrap ? i : 0) * m_rowHeight);
            for (const auto &[x1, x2] : spans) {
                // Rounded as the caret's x is, so that the caret stands at the highlight's edge.
                const int xa = int(std::lround(s->left + x1)) + Margin - m_hOffset;
                const int xb = int(std::lround(s->left + x2)) + Margin - m_hOffset;
                rects.emplace_back(xa, y, xb - xa, m_rowHeight);
            }
        }
    }
    return rects;
}

void NoteLayout::draw(QPainter *painter, const QRect &clip, TextPos from, TextPos to, const NoteColors &colors)
{
    prepareView();
    from = m_text.clamped(from);
    to = m_text.clamped(to);
    if (to < from)
        std::swap(from, to);
    painter->setFont(m_font);
    painter->setPen(colors.text);
    // One walk over the rows in view serves the text, the highlight and the selected text.
    const ShownPieces shown = shownPieces();
    const auto drawPiece = [&](const ShownPiece &s) {
        pieceAt(s.line, s.piece).layout->draw(painter, QPointF(s.left + Margin - m_hOffset, qreal(s.top)), {}, clip);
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
    trimCache();
}

} // namespace controls
