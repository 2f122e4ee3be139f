// The layout's drawing: the text of the rows in view, and the selection's highlight with the
// selected text in the highlighted colour inside it. Both take the selected characters' places
// from Qt's bidi answer, so that text that runs right to left is highlighted where it stands.
#include "NoteLayout.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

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

template <typename Visit>
void NoteLayout::forEachShownPiece(Visit visit)
{
    int line = m_anchor.line;
    int unit = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (top < m_viewport.height()) {
        const int pieceCount = m_wrap ? 1 : int(box(line).pieces.size());
        for (int k = 0; k < pieceCount; ++k) {
            const int p = m_wrap ? unit : k;
            if (!pieceAt(line, p).layout)
                continue; // not in the view
            if (!visit(line, p, m_wrap ? 0 : pieceX(line, p), top))
                return;
        }
        top += qint64(unitRows(line, unit)) * m_rowHeight;
        if (!nextUnit(&line, &unit))
            break;
        if (m_wrap)
            layOut(line, unit);
    }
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
    forEachShownPiece([&](int line, int p, qreal left, qint64 top) {
        if (line > to.line)
            return false;
        if (line < from.line)
            return true;
        const int selStart = line == from.line ? from.column : 0;
        const int selEnd = line == to.line ? to.column : INT_MAX;
        const bool breakSelected = line < to.line;
        const Piece &piece = pieceAt(line, p);
        const bool lastPiece = p + 1 == int(box(line).pieces.size());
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
            const int y = int(top + qint64(m_wrap ? i : 0) * m_rowHeight);
            for (const auto &[x1, x2] : spans) {
                // Rounded as the caret's x is, so that the caret stands at the highlight's edge.
                const int xa = int(std::lround(left + x1)) + Margin - m_hOffset;
                const int xb = int(std::lround(left + x2)) + Margin - m_hOffset;
                rects.emplace_back(xa, y, xb - xa, m_rowHeight);
            }
        }
        return true;
    });
    return rects;
}

void NoteLayout::draw(QPainter *painter, const QRect &clip, TextPos from, TextPos to, const NoteColors &colors)
{
    prepareView();
    if (to < from)
        std::swap(from, to);
    painter->setFont(m_font);
    painter->setPen(colors.text);
    const auto drawPiece = [&](int line, int p, qreal left, qint64 top) {
        pieceAt(line, p).layout->draw(painter, QPointF(left + Margin - m_hOffset, qreal(top)), {}, clip);
    };
    forEachShownPiece([&](int line, int p, qreal left, qint64 top) {
        drawPiece(line, p, left, top);
        return true;
    });
    // The highlight, and the selected characters once more inside it in their own colour.
    QRegion selected;
    for (const QRect &rect : selectionRects(from, to))
        selected += rect;
    selected &= clip;
    if (!selected.isEmpty()) {
        painter->save();
        painter->setClipRegion(selected);
        for (const QRect &rect : selected)
            painter->fillRect(rect, colors.highlight);
        painter->setPen(colors.highlightedText);
        forEachShownPiece([&](int line, int p, qreal left, qint64 top) {
            if (line > to.line)
                return false;
            if (line >= from.line)
                drawPiece(line, p, left, top);
            return true;
        });
        painter->restore();
    }
    trimCache();
}

} // namespace platform
