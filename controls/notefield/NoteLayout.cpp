// The layout's metrics, the view's size, font and wrap, and the rows and widths of the pieces.
#include "NoteLayout.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace controls {

NoteLayout::NoteLayout(const NoteText &text) : m_text(text) {}

NoteLayout::~NoteLayout() = default;

void NoteLayout::ensureMetrics()
{
    if (m_metricsValid)
        return;
    // Font metrics cost a font lookup: only when first needed.
    const QFontMetricsF metrics(m_font);
    m_rowHeight = std::max(1, int(std::ceil(metrics.lineSpacing())));
    m_averageCharWidth = std::max<qreal>(1, metrics.averageCharWidth());
    std::fill(std::begin(m_latinAdvances), std::end(m_latinAdvances), -1);
    m_otherAdvances.clear();
    m_metricsValid = true;
}

void NoteLayout::setFont(const QFont &font)
{
    if (font == m_font && m_metricsValid)
        return;
    const TextPos top = topPosition();
    m_font = font;
    m_metricsValid = false;
    invalidateAll();
    anchorAt(top);
}

void NoteLayout::setWordWrap(bool wrap)
{
    if (wrap == m_wrap)
        return;
    const TextPos top = topPosition();
    m_wrap = wrap;
    m_hOffset = 0;
    invalidateAll();
    anchorAt(top);
}

void NoteLayout::setViewportSize(const QSize &size)
{
    if (size == m_viewport)
        return;
    const bool relayout = size.width() != m_viewport.width() && m_wrap;
    const TextPos top = relayout ? topPosition() : TextPos{};
    m_viewport = size;
    if (relayout) {
        invalidateAll();
        anchorAt(top);
    }
}

TextPos NoteLayout::topPosition()
{
    // Only a view that was laid out has a top worth keeping.
    if (m_boxes.empty() || (m_anchor.line == 0 && m_anchor.piece == 0 && m_anchor.offset <= 0))
        return {};
    return rowStart(hitTest(QPoint(Margin, std::max(0, -m_anchor.offset))));
}

void NoteLayout::anchorAt(TextPos pos)
{
    if (pos == TextPos{}) {
        m_anchor = {};
        return;
    }
    const Row row = rowOf(pos);
    m_anchor = {row.line, row.piece, row.index * m_rowHeight};
}

qreal NoteLayout::availableWidth() const { return std::max<qreal>(1, m_viewport.width() - 2 * Margin); }

void NoteLayout::invalidateAll()
{
    m_boxes.clear();
    m_lineRows.clear();
    m_sumsValid = false;
    m_widestValid = false;
    m_widest = 0;
    m_anchor.piece = 0;
    if (m_anchor.line > 0)
        m_anchor.offset = std::max(0, m_anchor.offset);
}

void NoteLayout::reset()
{
    invalidateAll();
    m_anchor = {};
    m_hOffset = 0;
}

int NoteLayout::estimatedRows(qsizetype length) const
{
    const qreal width = length * m_averageCharWidth;
    return std::max(1, int(std::ceil(width / availableWidth())));
}

void NoteLayout::recountLine(int line)
{
    if (!m_wrap)
        return;
    int rows = 0;
    for (const Piece &piece : m_boxes[line].pieces)
        rows += piece.rows;
    setLineRows(line, rows);
}

void NoteLayout::setLineRows(int line, int rows)
{
    if (m_lineRows.empty() || line >= int(m_lineRows.size()))
        return;
    const int delta = rows - m_lineRows[line];
    if (delta == 0)
        return;
    m_lineRows[line] = rows;
    if (m_sumsValid)
        m_sums.add(line, delta);
}

void NoteLayout::ensureSums()
{
    if (m_sumsValid)
        return;
    ensureMetrics();
    const int count = m_text.lineCount();
    if (int(m_lineRows.size()) != count) {
        m_lineRows.resize(count);
        for (int i = 0; i < count; ++i)
            m_lineRows[i] = estimatedRows(m_text.line(i).size());
        for (const auto &entry : m_boxes)
            recountLine(entry.first);
    }
    m_sums.assign(m_lineRows);
    m_sumsValid = true;
}

int NoteLayout::unitCount(int line)
{
    if (!m_wrap || (m_text.line(line).size() <= PieceLength && !m_boxes.count(line)))
        return 1;
    return int(box(line).pieces.size());
}

int NoteLayout::unitRows(int line, int piece)
{
    if (!m_wrap)
        return 1;
    if (const auto found = m_boxes.find(line); found != m_boxes.end())
        return found->second.pieces[piece].rows;
    if (m_text.line(line).size() > PieceLength)
        return box(line).pieces[piece].rows;
    ensureSums();
    return m_lineRows[line];
}

qint64 NoteLayout::rowsBefore(int line)
{
    if (!m_wrap)
        return line;
    ensureSums();
    return m_sums.before(line);
}

qint64 NoteLayout::unitRow(int line, int piece)
{
    qint64 row = rowsBefore(line);
    for (int p = 0; p < piece; ++p)
        row += unitRows(line, p);
    return row;
}

qint64 NoteLayout::unitTop(int line, int piece)
{
    return (unitRow(line, piece) - unitRow(m_anchor.line, m_anchor.piece)) * m_rowHeight - m_anchor.offset;
}

bool NoteLayout::nextUnit(int *line, int *piece)
{
    if (*piece + 1 < unitCount(*line)) {
        ++*piece;
        return true;
    }
    if (*line + 1 >= m_text.lineCount())
        return false;
    ++*line;
    *piece = 0;
    return true;
}

bool NoteLayout::previousUnit(int *line, int *piece)
{
    if (*piece > 0) {
        --*piece;
        return true;
    }
    if (*line == 0)
        return false;
    --*line;
    *piece = unitCount(*line) - 1;
    return true;
}

qreal NoteLayout::estimatedWidth(QStringView text)
{
    ensureMetrics();
    const QFontMetricsF metrics(m_font);
    qreal width = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 256) {
            if (m_latinAdvances[u] < 0)
                m_latinAdvances[u] = metrics.horizontalAdvance(c);
            width += m_latinAdvances[u];
        } else {
            auto found = m_otherAdvances.find(u);
            if (found == m_otherAdvances.end())
                found = m_otherAdvances.insert(u, metrics.horizontalAdvance(c));
            width += found.value();
        }
    }
    return width;
}

qreal NoteLayout::pieceWidth(int line, int pieceIndex)
{
    Piece &piece = pieceAt(line, pieceIndex);
    if (piece.width < 0)
        piece.width = estimatedWidth(QStringView(m_text.line(line)).mid(piece.start, piece.length));
    return piece.width;
}

qreal NoteLayout::pieceX(int line, int piece)
{
    qreal x = 0;
    for (int p = 0; p < piece; ++p)
        x += pieceWidth(line, p);
    return x;
}

} // namespace controls
