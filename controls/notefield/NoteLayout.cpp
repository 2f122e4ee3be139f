// The layout's pieces and their rows and widths, and what a change of the text does to them.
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

bool hasRightToLeft(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t u = text.at(i).unicode();
        // Nothing before the Hebrew block runs right to left.
        if (u < 0x0590)
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            u = QChar::surrogateToUcs4(char16_t(u), text.at(++i).unicode());
        switch (QChar::direction(u)) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
            return true;
        default:
            break;
        }
    }
    return false;
}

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
    piece.rightToLeft = hasRightToLeft(text);
    if (holdsPreedit(line, piece)) {
        const int at = m_preedit.at.column - piece.start;
        piece.layout->setPreeditArea(at, m_preedit.text);
        QList<QTextLayout::FormatRange> formats = m_preedit.formats;
        for (QTextLayout::FormatRange &format : formats)
            format.start += at;
        piece.layout->setFormats(formats);
        piece.rightToLeft = piece.rightToLeft || hasRightToLeft(m_preedit.text);
    }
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

} // namespace platform
