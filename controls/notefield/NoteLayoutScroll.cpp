// The layout's scroll anchor: kept inside the text, moved by the scroll bars and by pixels, and
// the view's pieces laid out from it.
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

void NoteLayout::normalizeAnchor()
{
    ensureMetrics();
    Anchor &a = m_anchor;
    a.line = std::clamp(a.line, 0, m_text.lineCount() - 1);
    a.piece = std::clamp(a.piece, 0, unitCount(a.line) - 1);
    const auto laidOutRows = [&](int line, int piece) {
        if (m_wrap)
            layOut(line, piece);
        return unitRows(line, piece) * m_rowHeight;
    };
    for (int pass = 0; pass < 2; ++pass) {
        // Down while the anchor lies past its piece, up while it lies before it.
        int height = laidOutRows(a.line, a.piece);
        while (a.offset >= height) {
            int line = a.line;
            int piece = a.piece;
            if (!nextUnit(&line, &piece)) {
                a.offset = height - m_rowHeight;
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
            if (!previousUnit(&line, &piece)) {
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
        qint64 covered = -a.offset;
        int line = a.line;
        int piece = a.piece;
        for (;;) {
            covered += laidOutRows(line, piece);
            if (covered + Margin >= m_viewport.height() || !nextUnit(&line, &piece))
                break;
        }
        if (covered + Margin >= m_viewport.height())
            break;
        a.offset -= int(m_viewport.height() - covered - Margin);
    }
}

void NoteLayout::prepareView()
{
    if (m_preparing)
        return;
    m_preparing = true;
    normalizeAnchor();
    if (!m_wrap) {
        // The pieces of each shown line that stand in the view.
        const qint64 rows = (m_viewport.height() + m_anchor.offset) / m_rowHeight + 1;
        const int last = int(std::min<qint64>(m_text.lineCount() - 1, m_anchor.line + rows));
        for (int line = m_anchor.line; line <= last; ++line) {
            const int count = int(box(line).pieces.size());
            qreal x = 0;
            for (int p = 0; p < count && x <= m_hOffset + m_viewport.width(); ++p) {
                const qreal width = pieceWidth(line, p);
                if (x + width >= m_hOffset - Margin || count == 1)
                    layOut(line, p);
                x += pieceAt(line, p).width;
            }
        }
    }
    m_preparing = false;
}

void NoteLayout::trimCache()
{
    const int first = m_anchor.line - KeptAround;
    const int last = m_anchor.line + m_viewport.height() / std::max(1, m_rowHeight) + KeptAround;
    int laidOutPieces = 0;
    for (auto it = m_boxes.begin(); it != m_boxes.end();) {
        const bool near = it->first >= first && it->first <= last;
        if (!near && it->second.pieces.size() == 1 && m_boxes.size() > KeptLines) {
            it = m_boxes.erase(it);
            continue;
        }
        if (it->second.pieces.size() > 1) {
            for (Piece &piece : it->second.pieces)
                laidOutPieces += piece.layout ? 1 : 0;
        }
        ++it;
    }
    if (laidOutPieces <= KeptPieces)
        return;
    // Pieces of long lines away from the view give their layouts back, keeping their sizes.
    for (auto &[line, b] : m_boxes) {
        if (b.pieces.size() == 1)
            continue;
        for (int p = 0; p < int(b.pieces.size()); ++p) {
            const qint64 top = unitTop(line, m_wrap ? p : 0);
            const bool shown = top + unitRows(line, m_wrap ? p : 0) * m_rowHeight >= 0 && top < m_viewport.height();
            if (!shown)
                b.pieces[p].layout.reset();
        }
    }
}

int NoteLayout::verticalMaximum()
{
    prepareView();
    const qint64 total = m_wrap ? (ensureSums(), m_sums.total()) : m_text.lineCount();
    return clampToInt(std::max<qint64>(0, total * m_rowHeight + 2 * Margin - m_viewport.height()));
}

bool NoteLayout::showsEnd()
{
    qint64 covered = -m_anchor.offset;
    int line = m_anchor.line;
    int piece = m_anchor.piece;
    for (;;) {
        if (m_wrap)
            layOut(line, piece);
        covered += qint64(unitRows(line, piece)) * m_rowHeight;
        if (covered + Margin > m_viewport.height())
            return false;
        if (!nextUnit(&line, &piece))
            return true;
    }
}

int NoteLayout::verticalValue()
{
    prepareView();
    // The rows above the view may be estimates: a view that shows the end of the text stands at
    // the bar's end all the same.
    const int maximum = verticalMaximum();
    if (maximum > 0 && showsEnd())
        return maximum;
    return clampToInt(Margin + unitRow(m_anchor.line, m_anchor.piece) * m_rowHeight + m_anchor.offset);
}

void NoteLayout::setVerticalValue(int value)
{
    // The bar's end shows the end of the text, however far the estimates are off.
    const int maximum = verticalMaximum();
    if (maximum > 0 && value >= maximum) {
        const int last = m_text.lineCount() - 1;
        m_anchor = {last, unitCount(last) - 1, INT_MAX / 4};
        normalizeAnchor();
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
        normalizeAnchor();
        return;
    }
    const qint64 y = value - Margin;
    const qint64 row = y / m_rowHeight;
    int line = 0;
    if (m_wrap) {
        ensureSums();
        line = m_sums.lineAt(row);
    } else {
        line = int(std::min<qint64>(row, m_text.lineCount() - 1));
    }
    qint64 into = row - rowsBefore(line);
    int piece = 0;
    const int count = unitCount(line);
    while (piece + 1 < count && into >= unitRows(line, piece)) {
        into -= unitRows(line, piece);
        ++piece;
    }
    m_anchor = {line, piece, clampToInt(into * m_rowHeight + y % m_rowHeight)};
    normalizeAnchor();
}

void NoteLayout::scrollBy(int dy)
{
    m_anchor.offset += dy;
    normalizeAnchor();
}

void NoteLayout::ensureWidest()
{
    if (m_widestValid)
        return;
    // The longest line's characters measured one by one: near its laid-out width.
    int longest = 0;
    for (int i = 1; i < m_text.lineCount(); ++i) {
        if (m_text.line(i).size() > m_text.line(longest).size())
            longest = i;
    }
    m_widest = std::max(m_widest, estimatedWidth(m_text.line(longest)));
    m_widestValid = true;
}

int NoteLayout::horizontalMaximum()
{
    if (m_wrap)
        return 0;
    prepareView();
    ensureWidest();
    return std::max(m_hOffset, int(std::ceil(m_widest)) + 2 * Margin - m_viewport.width());
}

void NoteLayout::setHorizontalValue(int value) { m_hOffset = m_wrap ? 0 : std::max(0, value); }
} // namespace controls
