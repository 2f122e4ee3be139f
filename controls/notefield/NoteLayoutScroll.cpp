// The view's scroll anchor: settled inside the text, moved by the scroll bars and by pixels, and
// the pieces in view laid out from it.
#include "NoteLayout.h"

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// Lines kept laid out, and how far around the view they are kept.
constexpr std::size_t KeptLines = 600;
constexpr int KeptAround = 150;
constexpr int KeptPieces = 48;

int clampToInt(qint64 value) { return int(std::clamp<qint64>(value, INT_MIN / 2, INT_MAX / 2)); }

} // namespace

void NoteLayout::settleAnchor()
{
    m_pieces.ensureMetrics();
    // The very top is settled whatever the text, and a field that was never shown stands there:
    // nothing is laid out for it until it is asked.
    if (m_anchor.line == 0 && m_anchor.piece == 0 && m_anchor.offset == -Margin)
        return;
    NotePieces &pieces = m_pieces;
    const int rowHeight = pieces.rowHeight();
    Anchor &a = m_anchor;
    a.line = std::clamp(a.line, 0, m_text.lineCount() - 1);
    a.piece = std::clamp(a.piece, 0, pieces.unitCount(a.line) - 1);
    const auto laidOutRows = [&](int line, int piece) {
        if (pieces.wordWrap())
            pieces.layOut(line, piece);
        return pieces.unitRows(line, piece) * rowHeight;
    };
    for (int pass = 0; pass < 2; ++pass) {
        // Down while the anchor lies past its piece, up while it lies before it.
        int height = laidOutRows(a.line, a.piece);
        while (a.offset >= height) {
            int line = a.line;
            int piece = a.piece;
            if (!pieces.nextUnit(&line, &piece)) {
                a.offset = height - rowHeight;
                break;
            }
            a.offset -= height;
            a.line = line;
            a.piece = piece;
            height = laidOutRows(line, piece);
        }
        while (a.offset < 0) {
            int line = a.line;
            int piece = a.piece;
            if (!pieces.previousUnit(&line, &piece)) {
                a.offset = std::max(a.offset, -Margin);
                break;
            }
            a.line = line;
            a.piece = piece;
            a.offset += laidOutRows(line, piece);
        }
        if (pass == 1)
            break;
        // The end of the text stays at the bottom of the view, unless the text is shorter.
        const qint64 covered = coveredHeight();
        if (covered + Margin >= m_viewport.height())
            break;
        a.offset -= int(m_viewport.height() - covered - Margin);
    }
}

qint64 NoteLayout::coveredHeight(bool *endInView) const
{
    NotePieces &pieces = m_pieces;
    qint64 covered = -m_anchor.offset;
    int line = m_anchor.line;
    int piece = m_anchor.piece;
    for (;;) {
        if (pieces.wordWrap())
            pieces.layOut(line, piece);
        covered += qint64(pieces.unitRows(line, piece)) * pieces.rowHeight();
        const bool more = pieces.nextUnit(&line, &piece);
        if (covered + Margin >= m_viewport.height() || !more) {
            if (endInView)
                *endInView = !more && covered + Margin <= m_viewport.height();
            return covered;
        }
    }
}

void NoteLayout::layOutView() const
{
    NotePieces &pieces = m_pieces;
    pieces.ensureMetrics();
    if (pieces.wordWrap()) {
        // The pieces from the anchor down to the view's bottom, as settling the anchor laid them
        // out; a piece given back since is laid out again.
        coveredHeight();
        return;
    }
    // The pieces of each shown line that stand in the view.
    const qint64 rows = (m_viewport.height() + m_anchor.offset) / pieces.rowHeight() + 1;
    const int last = int(std::min<qint64>(m_text.lineCount() - 1, m_anchor.line + rows));
    for (int line = m_anchor.line; line <= last; ++line) {
        const int count = int(pieces.box(line).pieces.size());
        qreal x = 0;
        for (int p = 0; p < count && x <= m_hOffset + m_viewport.width(); ++p) {
            const qreal width = pieces.pieceWidth(line, p);
            if (x + width >= m_hOffset - Margin || count == 1)
                pieces.layOut(line, p);
            x += pieces.pieceAt(line, p).width;
        }
    }
}

void NoteLayout::trimCache() const
{
    NotePieces &pieces = m_pieces;
    std::map<int, NotePieces::Box> &boxes = pieces.boxes();
    const int rowHeight = pieces.rowHeight();
    const int first = m_anchor.line - KeptAround;
    const int last = m_anchor.line + m_viewport.height() / std::max(1, rowHeight) + KeptAround;
    int laidOutPieces = 0;
    for (auto it = boxes.begin(); it != boxes.end();) {
        const bool near = it->first >= first && it->first <= last;
        if (!near && it->second.pieces.size() == 1 && boxes.size() > KeptLines) {
            it = boxes.erase(it);
            continue;
        }
        if (it->second.pieces.size() > 1) {
            for (const NotePieces::Piece &piece : it->second.pieces)
                laidOutPieces += piece.layout ? 1 : 0;
        }
        ++it;
    }
    if (laidOutPieces <= KeptPieces)
        return;
    // Pieces of long lines away from the view give their layouts back, keeping their sizes.
    const bool wrap = pieces.wordWrap();
    for (auto &[line, b] : boxes) {
        if (b.pieces.size() == 1)
            continue;
        for (int p = 0; p < int(b.pieces.size()); ++p) {
            const qint64 top = unitTop(line, wrap ? p : 0);
            const bool shown = top + pieces.unitRows(line, wrap ? p : 0) * rowHeight >= 0 && top < m_viewport.height();
            if (!shown)
                b.pieces[p].layout.reset();
        }
    }
}

qint64 NoteLayout::unitTop(int line, int piece) const
{
    return (m_pieces.unitRow(line, piece) - m_pieces.unitRow(m_anchor.line, m_anchor.piece)) * m_pieces.rowHeight()
        - m_anchor.offset;
}

int NoteLayout::verticalMaximum() const
{
    layOutView();
    return clampToInt(std::max<qint64>(0, m_pieces.totalRows() * m_pieces.rowHeight() + 2 * Margin - m_viewport.height()));
}

bool NoteLayout::showsEnd() const
{
    bool endInView = false;
    coveredHeight(&endInView);
    return endInView;
}

int NoteLayout::verticalValue() const
{
    // The rows above the view may be estimates: a view that shows the end of the text stands at
    // the bar's end all the same.
    const int maximum = verticalMaximum();
    if (maximum > 0 && showsEnd())
        return maximum;
    return clampToInt(Margin + m_pieces.unitRow(m_anchor.line, m_anchor.piece) * m_pieces.rowHeight() + m_anchor.offset);
}

void NoteLayout::setVerticalValue(int value)
{
    // The bar's end shows the end of the text, however far the estimates are off.
    const int maximum = verticalMaximum();
    if (maximum > 0 && value >= maximum) {
        const int last = m_text.lineCount() - 1;
        m_anchor = {last, m_pieces.unitCount(last) - 1, INT_MAX / 4};
        settleAnchor();
        return;
    }
    const int current = verticalValue();
    // Near moves walk from the anchor, so that they are exact; far ones go by the estimates.
    if (std::abs(value - current) <= 2 * m_viewport.height()) {
        scrollBy(value - current);
        return;
    }
    if (value <= 0) {
        m_anchor = {};
        settleAnchor();
        return;
    }
    const int rowHeight = m_pieces.rowHeight();
    const qint64 y = value - Margin;
    const qint64 row = y / rowHeight;
    const int line = m_pieces.wordWrap() ? m_pieces.lineAtRow(row) : int(std::min<qint64>(row, m_text.lineCount() - 1));
    qint64 into = row - m_pieces.rowsBefore(line);
    int piece = 0;
    const int count = m_pieces.unitCount(line);
    while (piece + 1 < count && into >= m_pieces.unitRows(line, piece)) {
        into -= m_pieces.unitRows(line, piece);
        ++piece;
    }
    m_anchor = {line, piece, clampToInt(into * rowHeight + y % rowHeight)};
    settleAnchor();
}

void NoteLayout::scrollBy(int dy)
{
    m_anchor.offset += dy;
    settleAnchor();
}

int NoteLayout::horizontalMaximum() const
{
    if (m_pieces.wordWrap())
        return 0;
    layOutView();
    return std::max(m_hOffset, int(std::ceil(m_pieces.widest())) + 2 * Margin - m_viewport.width());
}

void NoteLayout::setHorizontalValue(int value) { m_hOffset = m_pieces.wordWrap() ? 0 : std::max(0, value); }

ShownPieces NoteLayout::shownPieces() const
{
    NotePieces &pieces = m_pieces;
    const bool wrap = pieces.wordWrap();
    ShownPieces shown;
    int line = m_anchor.line;
    int unit = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (top < m_viewport.height()) {
        const int pieceCount = wrap ? 1 : int(pieces.box(line).pieces.size());
        for (int k = 0; k < pieceCount; ++k) {
            const int p = wrap ? unit : k;
            if (!pieces.pieceAt(line, p).layout)
                continue; // not in the view
            shown.push_back({line, p, wrap ? 0 : pieces.pieceX(line, p), top});
        }
        top += qint64(pieces.unitRows(line, unit)) * pieces.rowHeight();
        if (!pieces.nextUnit(&line, &unit))
            break;
        if (wrap)
            pieces.layOut(line, unit);
    }
    return shown;
}

std::vector<QRect> NoteLayout::selectionRects(TextPos from, TextPos to) const
{
    layOutView();
    from = m_text.clamped(from);
    to = m_text.clamped(to);
    if (to < from)
        std::swap(from, to);
    if (from == to)
        return {};
    return painter().selectionRects(shownPieces(), from, to);
}

void NoteLayout::draw(QPainter *qpainter, const QRect &clip, TextPos from, TextPos to, const NoteColors &colors) const
{
    layOutView();
    from = m_text.clamped(from);
    to = m_text.clamped(to);
    if (to < from)
        std::swap(from, to);
    painter().draw(qpainter, clip, shownPieces(), from, to, colors);
    trimCache();
}

} // namespace controls
