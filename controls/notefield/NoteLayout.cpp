// The layout's pieces, its row counts and its scroll anchor.
#include "NoteLayout.h"

#include <QFontMetricsF>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far back from a piece's end a blank is looked for.
constexpr int BlankReach = 200;
// A run without any break opportunity longer than this wraps anywhere: wrapping at word
// boundaries would search the whole run again for every row.
constexpr qsizetype LongRun = 1000;
// The width a row may take when nothing wraps.
constexpr qreal Unbounded = qreal(INT_MAX / 256);
// Lines kept laid out, and how far around the view they are kept.
constexpr std::size_t KeptLines = 600;
constexpr int KeptAround = 150;
constexpr int KeptPieces = 48;

bool hasLongRun(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() || c == QLatin1Char('-') ? 0 : run + 1;
        if (run > LongRun)
            return true;
    }
    return false;
}

int clampToInt(qint64 value) { return int(std::clamp<qint64>(value, INT_MIN / 2, INT_MAX / 2)); }

} // namespace

NoteLayout::NoteLayout(const NoteText &text) : m_text(text) {}

NoteLayout::~NoteLayout() = default;

std::vector<std::pair<int, int>> NoteLayout::pieceRanges(QStringView line)
{
    std::vector<std::pair<int, int>> pieces;
    int start = 0;
    while (line.size() - start > PieceLength) {
        int end = start + PieceLength;
        // Only the last stretch of the piece is searched, however long the line.
        const int from = std::max(start + 1, end - BlankReach);
        const qsizetype blank = line.mid(from, end - from).lastIndexOf(QLatin1Char(' '));
        if (blank >= 0)
            end = from + int(blank) + 1;
        pieces.emplace_back(start, end - start);
        start = end;
    }
    pieces.emplace_back(start, int(line.size()) - start);
    return pieces;
}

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

NoteLayout::Box &NoteLayout::box(int line)
{
    auto found = m_boxes.find(line);
    if (found != m_boxes.end())
        return found->second;
    ensureMetrics();
    Box &made = m_boxes[line];
    const QString &text = m_text.line(line);
    for (const auto &[start, length] : pieceRanges(text)) {
        Piece piece;
        piece.start = start;
        piece.length = length;
        piece.rows = estimatedRows(length);
        made.pieces.push_back(std::move(piece));
    }
    // A line looked at again keeps the height it had.
    if (m_wrap && made.pieces.size() == 1 && !m_lineRows.empty())
        made.pieces[0].rows = m_lineRows[line];
    else if (m_wrap)
        recountLine(line);
    return made;
}

int NoteLayout::pieceOf(int line, int column)
{
    if (m_text.line(line).size() <= PieceLength && !m_boxes.count(line))
        return 0;
    const std::vector<Piece> &pieces = box(line).pieces;
    const auto after = std::upper_bound(pieces.begin(), pieces.end(), column,
                                        [](int c, const Piece &p) { return c < p.start; });
    return std::max(0, int(after - pieces.begin()) - 1);
}

void NoteLayout::layOut(int line, int pieceIndex)
{
    Piece &piece = pieceAt(line, pieceIndex);
    if (piece.layout)
        return;
    ensureMetrics();
    const QStringView text = QStringView(m_text.line(line)).mid(piece.start, piece.length);
    piece.layout = std::make_unique<QTextLayout>(text.toString(), m_font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setWrapMode(!m_wrap ? QTextOption::NoWrap
                       : text.size() > LongRun && hasLongRun(text) ? QTextOption::WrapAnywhere
                                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    piece.layout->setTextOption(option);
    piece.layout->setCacheEnabled(true);
    piece.layout->beginLayout();
    int rows = 0;
    for (;;) {
        QTextLine row = piece.layout->createLine();
        if (!row.isValid())
            break;
        row.setLineWidth(m_wrap ? availableWidth() : Unbounded);
        row.setPosition(QPointF(0, rows * m_rowHeight));
        ++rows;
    }
    piece.layout->endLayout();
    if (m_wrap) {
        piece.rows = std::max(1, rows);
        recountLine(line);
    } else {
        piece.width = piece.layout->lineAt(0).naturalTextWidth();
        if (m_widestValid) {
            qreal width = 0;
            for (const Piece &p : box(line).pieces)
                width += p.width >= 0 ? p.width : 0;
            m_widest = std::max(m_widest, width);
        }
    }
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
        for (const auto &[line, b] : m_boxes) {
            int rows = 0;
            for (const Piece &piece : b.pieces)
                rows += piece.rows;
            m_lineRows[line] = rows;
        }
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

void NoteLayout::forget(int line)
{
    m_boxes.erase(line);
}

void NoteLayout::textChanged(const TextChange &change)
{
    ensureMetrics();
    const int first = change.firstLine;
    if (change.linesRemoved == 1 && change.linesInserted == 1) {
        const QString &text = m_text.line(first);
        auto found = m_boxes.find(first);
        if (found != m_boxes.end()) {
            std::vector<Piece> &pieces = found->second.pieces;
            const int c0 = change.fromColumn;
            const int c1 = change.removedToColumn;
            const int delta = change.insertedToColumn - change.removedToColumn;
            const auto lastStartingBefore = [&](int column, bool orAt) {
                int index = 0;
                for (int p = 0; p < int(pieces.size()); ++p) {
                    if (pieces[p].start < column || (orAt && pieces[p].start == column))
                        index = p;
                }
                return index;
            };
            const int firstPiece = lastStartingBefore(c0, true);
            const int lastPiece = c1 > c0 ? std::max(firstPiece, lastStartingBefore(c1, false)) : firstPiece;
            Piece merged;
            merged.start = pieces[firstPiece].start;
            merged.length = pieces[lastPiece].start + pieces[lastPiece].length + delta - merged.start;
            std::vector<Piece> rebuilt;
            for (int p = 0; p < firstPiece; ++p)
                rebuilt.push_back(std::move(pieces[p]));
            if (text.size() <= PieceLength) {
                rebuilt.clear();
                merged.start = 0;
                merged.length = int(text.size());
                rebuilt.push_back(std::move(merged));
            } else if (merged.length > 2 * PieceLength) {
                for (const auto &[start, length] : pieceRanges(QStringView(text).mid(merged.start, merged.length))) {
                    Piece cut;
                    cut.start = merged.start + start;
                    cut.length = length;
                    rebuilt.push_back(std::move(cut));
                }
            } else if (merged.length > 0 || firstPiece == 0) {
                rebuilt.push_back(std::move(merged));
            }
            if (text.size() > PieceLength) {
                for (int p = lastPiece + 1; p < int(pieces.size()); ++p) {
                    pieces[p].start += delta;
                    rebuilt.push_back(std::move(pieces[p]));
                }
            }
            for (Piece &piece : rebuilt) {
                if (!piece.layout)
                    piece.rows = estimatedRows(piece.length);
            }
            pieces = std::move(rebuilt);
            if (m_anchor.line == first)
                m_anchor.piece = std::min(m_anchor.piece, int(pieces.size()) - 1);
            recountLine(first);
        } else if (m_wrap) {
            setLineRows(first, estimatedRows(text.size()));
        }
        if (m_widestValid && !m_wrap) {
            // The line's pieces keep their widths; only the edited one is measured again.
            qreal width = 0;
            if (m_boxes.count(first)) {
                for (int p = 0; p < int(m_boxes[first].pieces.size()); ++p)
                    width += pieceWidth(first, p);
            } else {
                width = estimatedWidth(text);
            }
            m_widest = std::max(m_widest, width);
        }
        return;
    }
    // Lines came or went: the boxes behind move with their lines.
    const int removedEnd = first + change.linesRemoved;
    const int shift = change.linesInserted - change.linesRemoved;
    std::map<int, Box> moved;
    for (auto it = m_boxes.lower_bound(first); it != m_boxes.end();) {
        if (it->first >= removedEnd)
            moved.emplace(it->first + shift, std::move(it->second));
        it = m_boxes.erase(it);
    }
    m_boxes.merge(moved);
    if (!m_lineRows.empty()) {
        m_lineRows.erase(m_lineRows.begin() + first, m_lineRows.begin() + std::min<std::size_t>(removedEnd, m_lineRows.size()));
        std::vector<int> added;
        for (int i = first; i < first + change.linesInserted; ++i) {
            added.push_back(estimatedRows(m_text.line(i).size()));
            if (m_widestValid && !m_wrap)
                m_widest = std::max(m_widest, estimatedWidth(m_text.line(i)));
        }
        m_lineRows.insert(m_lineRows.begin() + first, added.begin(), added.end());
    }
    m_sumsValid = false;
    if (m_anchor.line >= removedEnd) {
        m_anchor.line += shift;
    } else if (m_anchor.line >= first) {
        m_anchor.line = std::min(m_anchor.line, first + change.linesInserted - 1);
        m_anchor.piece = 0;
    }
}

int NoteLayout::verticalMaximum()
{
    prepareView();
    const qint64 total = m_wrap ? (ensureSums(), m_sums.total()) : m_text.lineCount();
    return clampToInt(std::max<qint64>(0, total * m_rowHeight + 2 * Margin - m_viewport.height()));
}

int NoteLayout::verticalValue()
{
    prepareView();
    return clampToInt(Margin + unitRow(m_anchor.line, m_anchor.piece) * m_rowHeight + m_anchor.offset);
}

void NoteLayout::setVerticalValue(int value)
{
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

} // namespace platform
