// The pieces' metrics, font, wrap and width, and the rows and widths of the lines and pieces.
#include "NotePieces.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace controls {

NotePieces::NotePieces(const NoteText &text) : m_text(text) {}

NotePieces::~NotePieces() = default;

void NotePieces::ensureMetrics()
{
    if (m_metricsValid)
        return;
    // Font metrics cost a font lookup: only when first needed.
    const QFontMetricsF metrics(m_font);
    // Rounded up and at least 1, so rows never overlap: a line spacing of 15.2 gives rows of 16.
    m_rowHeight = std::max(1, int(std::ceil(metrics.lineSpacing())));
    m_averageCharWidth = std::max<qreal>(1, metrics.averageCharWidth());
    // The font may have changed: -1 marks every cached advance as unmeasured, and estimatedWidth
    // measures each character again on first use.
    std::fill(std::begin(m_latinAdvances), std::end(m_latinAdvances), -1);
    m_otherAdvances.clear();
    m_metricsValid = true;
}

void NotePieces::setFont(const QFont &font)
{
    m_font = font;
    // The metrics are read again on the next ensureMetrics; every laid-out piece and every row
    // count belonged to the old font.
    m_metricsValid = false;
    invalidateAll();
}

void NotePieces::setWordWrap(bool wrap)
{
    m_wrap = wrap;
    invalidateAll();
}

void NotePieces::setAvailableWidth(qreal width)
{
    if (width == m_availableWidth)
        return;
    m_availableWidth = width;
    // Without word wrap a row's content does not depend on the width, so nothing has to be
    // forgotten.
    if (m_wrap)
        invalidateAll();
}

void NotePieces::invalidateAll()
{
    m_boxes.clear();
    // An empty list makes ensureSums estimate every line afresh, since its size no longer matches
    // the line count.
    m_lineRows.clear();
    m_sumsValid = false;
    m_widestValid = false;
    m_widest = 0;
}

int NotePieces::estimatedRows(qsizetype length) const
{
    // With an average width of 7 and a width of 92, 250 characters give 1750 / 92 = 19.02, so 20
    // rows; an empty line still has one row.
    const qreal width = length * m_averageCharWidth;
    return std::max(1, int(std::ceil(width / m_availableWidth)));
}

void NotePieces::recountLine(int line)
{
    if (!m_wrap)
        return;
    int rows = 0;
    // With word wrap a line's rows are the sum of its pieces' rows, exact for pieces laid out and
    // estimated for the others.
    for (const Piece &piece : m_boxes[line].pieces)
        rows += piece.rows;
    setLineRows(line, rows);
}

void NotePieces::setLineRows(int line, int rows)
{
    // Without a row list there is nothing to keep; ensureSums estimates every line when it is next
    // needed.
    if (m_lineRows.empty() || line >= int(m_lineRows.size()))
        return;
    const int delta = rows - m_lineRows[line];
    if (delta == 0)
        return;
    m_lineRows[line] = rows;
    // Only the difference is added at the line, so the running sums stay current without being
    // rebuilt.
    if (m_sumsValid)
        m_sums.add(line, delta);
}

void NotePieces::ensureSums()
{
    if (m_sumsValid)
        return;
    ensureMetrics();
    const int count = m_text.lineCount();
    if (int(m_lineRows.size()) != count) {
        m_lineRows.resize(count);
        for (int i = 0; i < count; ++i)
            m_lineRows[i] = estimatedRows(m_text.line(i).size());
        // Lines that already have pieces replace their estimate with the sum of those pieces.
        for (const auto &entry : m_boxes)
            recountLine(entry.first);
    }
    m_sums.assign(m_lineRows);
    m_sumsValid = true;
}

int NotePieces::unitCount(int line)
{
    // A short line with no box is one unit, and counting it makes no box.
    if (!m_wrap || (m_text.line(line).size() <= PieceLength && !m_boxes.count(line)))
        return 1;
    return int(box(line).pieces.size());
}

int NotePieces::unitRows(int line, int piece)
{
    if (!m_wrap)
        return 1;
    // The line's pieces are used if there are any; a long line gets its pieces; any other line
    // uses its estimate.
    if (const auto found = m_boxes.find(line); found != m_boxes.end())
        return found->second.pieces[piece].rows;
    if (m_text.line(line).size() > PieceLength)
        return box(line).pieces[piece].rows;
    ensureSums();
    return m_lineRows[line];
}

qint64 NotePieces::rowsBefore(int line)
{
    if (!m_wrap)
        return line;
    ensureSums();
    return m_sums.before(line);
}

qint64 NotePieces::unitRow(int line, int piece)
{
    qint64 row = rowsBefore(line);
    // For piece 2 this adds the rows of pieces 0 and 1 to the rows of the lines before.
    for (int p = 0; p < piece; ++p)
        row += unitRows(line, p);
    return row;
}

qint64 NotePieces::totalRows()
{
    if (!m_wrap)
        return m_text.lineCount();
    ensureSums();
    return m_sums.total();
}

int NotePieces::lineAtRow(qint64 row)
{
    ensureSums();
    return m_sums.lineAt(row);
}

bool NotePieces::nextUnit(int *line, int *piece)
{
    if (*piece + 1 < unitCount(*line)) {
        ++*piece;
        return true;
    }
    // At the last unit of the last line both places stay as they were.
    if (*line + 1 >= m_text.lineCount())
        return false;
    ++*line;
    *piece = 0;
    return true;
}

bool NotePieces::previousUnit(int *line, int *piece)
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

qreal NotePieces::estimatedWidth(QStringView text)
{
    ensureMetrics();
    const QFontMetricsF metrics(m_font);
    qreal width = 0;
    // Characters are summed one by one from cached advances, so shaping and kerning are left out:
    // an estimate only.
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

qreal NotePieces::pieceWidth(int line, int pieceIndex)
{
    Piece &piece = pieceAt(line, pieceIndex);
    // A width below 0 is unknown: it is estimated once from the piece's characters and kept.
    if (piece.width < 0)
        piece.width = estimatedWidth(QStringView(m_text.line(line)).mid(piece.start, piece.length));
    return piece.width;
}

qreal NotePieces::pieceX(int line, int piece)
{
    qreal x = 0;
    // Without word wrap the pieces stand side by side in one row, so a piece starts where the
    // widths before it end.
    for (int p = 0; p < piece; ++p)
        x += pieceWidth(line, p);
    return x;
}

qreal NotePieces::widest()
{
    if (!m_widestValid) {
        // The longest line's characters measured one by one: near its laid-out width.
        int longest = 0;
        for (int i = 1; i < m_text.lineCount(); ++i) {
            if (m_text.line(i).size() > m_text.line(longest).size())
                longest = i;
        }
        m_widest = std::max(m_widest, estimatedWidth(m_text.line(longest)));
        m_widestValid = true;
    }
    return m_widest;
}

// widest() runs first so that the estimate is made before the width is raised.
void NotePieces::widenTo(qreal width) { m_widest = std::max(widest(), width); }

} // namespace controls
