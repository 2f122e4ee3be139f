// The pieces: how a long line is cut, each piece laid out, and, with word wrap, where
// each piece ends so that the rows run on over the pieces as over one line.
#include "NotePieces.h"

#include <QTextBoundaryFinder>
#include <QTextOption>
#include <algorithm>

namespace controls {

namespace {

// Qt draws a soft hyphen at a row's end, but measures the carets behind it as drawn only once
// the row's glyphs were asked for: they are asked for at once, so that no answer depends on
// whether the row was painted yet.
void showSoftHyphens(QTextLayout &layout)
{
    const QString &text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine row = layout.lineAt(i);
        const int end = row.textStart() + row.textLength();
        if (end > 0 && end <= text.size() && text.at(end - 1) == QChar::SoftHyphen)
            row.glyphRuns(end - 1, 1);
    }
}

// The starts of the rows after the first that hold a tab. When Qt 6.4 draws a row, it reckons
// where the row's tabs stop from the start of the row's first script item; when that item
// begins in an earlier row behind marks or surrogate pairs, the tabs are drawn wider than they
// were laid out, and what follows them up to past the wrap width, out of view and out of reach
// of the caret. A format boundary at such a row's start makes it start an item of its own.
QList<QTextLayout::FormatRange> rowsWithTabs(const QTextLayout &layout)
{
    QList<QTextLayout::FormatRange> starts;
    // The rows count the composed text of an input method in.
    QString text = layout.text();
    if (!layout.preeditAreaText().isEmpty())
        text.insert(layout.preeditAreaPosition(), layout.preeditAreaText());
    for (int i = 1; i < layout.lineCount(); ++i) {
        const QTextLine row = layout.lineAt(i);
        if (QStringView(text).mid(row.textStart(), row.textLength()).contains(QLatin1Char('\t')))
            starts.append({row.textStart(), 0, {}});
    }
    return starts;
}

// How far back from a piece's end a blank is looked for.
constexpr int BlankReach = 200;
// A run without any break opportunity longer than LongRun wraps anywhere: wrapping at word
// boundaries would search the whole run again for every row.
// The width a row may take when nothing wraps.
constexpr qreal Unbounded = qreal(INT_MAX / 256);

bool hasLongRun(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() || c == QLatin1Char('-') ? 0 : run + 1;
        if (run > NotePieces::LongRun)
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

// The start of the character (a surrogate pair, a base and its marks) that holds a column, found
// near it only.
int characterStart(QStringView line, int column)
{
    if (column <= 0 || column >= line.size())
        return std::clamp(column, 0, int(line.size()));
    const int from = std::max(0, column - 64);
    const int to = std::min(int(line.size()), column + 64);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.constData() + from, to - from);
    finder.setPosition(column - from);
    if (finder.isAtBoundary())
        return column;
    const qsizetype before = finder.toPreviousBoundary();
    // A character longer than the stretch looked at is cut between its code points.
    if (before <= 0)
        return line.at(column).isLowSurrogate() ? column - 1 : column;
    return from + int(before);
}

} // namespace

std::vector<std::pair<int, int>> NotePieces::pieceRanges(QStringView line)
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
        const int whole = characterStart(line, end);
        if (whole > start)
            end = whole;
        pieces.emplace_back(start, end - start);
        start = end;
    }
    pieces.emplace_back(start, int(line.size()) - start);
    return pieces;
}

NotePieces::Box &NotePieces::box(int line)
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

int NotePieces::pieceOf(int line, int column)
{
    if (m_text.line(line).size() <= PieceLength && !m_boxes.count(line))
        return 0;
    for (;;) {
        const Box &b = box(line);
        const auto after = std::upper_bound(b.pieces.begin(), b.pieces.end(), column,
                                            [](int c, const Piece &p) { return c < p.start; });
        const int piece = std::max(0, int(after - b.pieces.begin()) - 1);
        // With word wrap a piece's start is sure once the pieces before it are laid out.
        if (!m_wrap || piece <= b.settled)
            return piece;
        settleBefore(line, piece);
    }
}

void NotePieces::settleBefore(int line, int piece)
{
    if (!m_wrap)
        return;
    Box &b = box(line);
    while (b.settled < piece && b.settled < int(b.pieces.size())) {
        // An edit can leave a piece below the settled mark with a layout whose end is no longer
        // sure; it is laid out afresh, since a layout that stands is never done again.
        Piece &unsettled = b.pieces[b.settled];
        if (unsettled.layout && unsettled.endKnown) {
            ++b.settled;
            continue;
        }
        unsettled.layout.reset();
        layOutPiece(line, b.settled);
    }
}

void NotePieces::layOut(int line, int pieceIndex)
{
    settleBefore(line, pieceIndex);
    layOutPiece(line, pieceIndex);
}

void NotePieces::layOutPiece(int line, int pieceIndex)
{
    Box &b = box(line);
    Piece &piece = b.pieces[pieceIndex];
    if (piece.layout)
        return;
    ensureMetrics();
    const QString &lineText = m_text.line(line);
    const bool last = pieceIndex + 1 == int(b.pieces.size());
    // With word wrap a piece's text runs on past its end, so that the row that crosses the end is
    // laid out whole and the next piece starts where that row ends. A piece that shows an input
    // method's composing keeps its end meanwhile.
    bool runsOn = m_wrap && !last && !holdsPreedit(line, piece);
    int reach = RowReach;
    int rows = 0;
    for (;;) {
        const int textEnd = runsOn ? characterStart(lineText, std::min(int(lineText.size()), piece.start + piece.length + reach))
                                   : piece.start + piece.length;
        const QStringView text = QStringView(lineText).mid(piece.start, textEnd - piece.start);
        piece.layout = std::make_unique<QTextLayout>(text.toString(), m_font);
        piece.rightToLeft = hasRightToLeft(text);
        QList<QTextLayout::FormatRange> formats;
        if (holdsPreedit(line, piece)) {
            const int at = m_preedit.at.column - piece.start;
            piece.layout->setPreeditArea(at, m_preedit.text);
            formats = m_preedit.formats;
            for (QTextLayout::FormatRange &format : formats)
                format.start += at;
            piece.layout->setFormats(formats);
            piece.rightToLeft = piece.rightToLeft || hasRightToLeft(m_preedit.text);
        }
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        option.setWrapMode(!m_wrap ? QTextOption::NoWrap
                           : text.size() > NotePieces::LongRun && hasLongRun(text) ? QTextOption::WrapAnywhere
                                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere);
        piece.layout->setTextOption(option);
        piece.layout->setCacheEnabled(true);
        int rowStart = 0;
        int rowEnd = 0;
        const auto layOutRows = [&] {
            piece.layout->beginLayout();
            rows = 0;
            for (;;) {
                QTextLine row = piece.layout->createLine();
                if (!row.isValid())
                    break;
                row.setLineWidth(m_wrap ? m_availableWidth : Unbounded);
                row.setPosition(QPointF(0, rows * m_rowHeight));
                ++rows;
                rowStart = row.textStart();
                rowEnd = rowStart + row.textLength();
                // The row that crosses the piece's end is its last.
                if (runsOn && rowEnd >= piece.length)
                    break;
            }
            piece.layout->endLayout();
        };
        layOutRows();
        if (m_wrap) {
            const QList<QTextLayout::FormatRange> starts = rowsWithTabs(*piece.layout);
            if (!starts.isEmpty()) {
                piece.layout->setFormats(formats + starts);
                layOutRows();
            }
        }
        if (!runsOn)
            break;
        // A row that ends only because the text laid out ends is not a whole row.
        if (rowEnd >= text.size() && textEnd < lineText.size()) {
            reach *= 2;
            continue;
        }
        const Piece &next = b.pieces[pieceIndex + 1];
        if (rowEnd - piece.length < next.length) {
            endPieceAt(line, pieceIndex, rowEnd);
            break;
        }
        // The row would take the whole of a short next piece: the piece ends before that row
        // instead (at its own end when it is one row only), and is laid out once more to there.
        const int end = rowStart > 0 ? rowStart : piece.length;
        endPieceAt(line, pieceIndex, end);
        runsOn = false;
    }
    showSoftHyphens(*piece.layout);
    if (m_wrap) {
        piece.rows = std::max(1, rows);
        piece.endKnown = true;
        while (b.settled < int(b.pieces.size()) && b.pieces[b.settled].endKnown)
            ++b.settled;
        recountLine(line);
    } else {
        piece.width = piece.layout->lineAt(0).naturalTextWidth();
        if (m_widestValid) {
            qreal width = 0;
            for (const Piece &p : b.pieces)
                width += p.width >= 0 ? p.width : 0;
            m_widest = std::max(m_widest, width);
        }
    }
}

void NotePieces::endPieceAt(int line, int pieceIndex, int length)
{
    std::vector<Piece> &pieces = box(line).pieces;
    const int moved = length - pieces[pieceIndex].length;
    pieces[pieceIndex].length = length;
    if (moved == 0 || pieceIndex + 1 >= int(pieces.size()))
        return;
    // The next piece starts where this one now ends: laid out again from there.
    Piece &next = pieces[pieceIndex + 1];
    next.start += moved;
    next.length -= moved;
    next.layout.reset();
    next.endKnown = false;
    next.rows = estimatedRows(next.length);
}

void NotePieces::keepCharacterWhole(int line, int pieceIndex, int placeLine, int *placePiece)
{
    std::vector<Piece> &pieces = box(line).pieces;
    if (pieceIndex <= 0 || pieceIndex >= int(pieces.size()))
        return;
    Piece &p = pieces[pieceIndex];
    const int whole = characterStart(m_text.line(line), p.start);
    if (whole == p.start)
        return;
    Piece &before = pieces[pieceIndex - 1];
    const int shift = p.start - whole;
    p.start = whole;
    p.length += shift;
    before.length -= shift;
    Box &b = box(line);
    b.settled = std::min(b.settled, pieceIndex - 1);
    for (Piece *changed : {&before, &p}) {
        changed->layout.reset();
        changed->endKnown = false;
        changed->width = -1;
        changed->rows = estimatedRows(changed->length);
    }
    if (before.length <= 0) {
        pieces.erase(pieces.begin() + pieceIndex - 1);
        if (placeLine == line && *placePiece >= pieceIndex)
            *placePiece = std::max(0, *placePiece - 1);
    }
}

QString NotePieces::piecesFault() const
{
    for (const auto &[line, b] : m_boxes) {
        if (line < 0 || line >= m_text.lineCount())
            return QStringLiteral("line %1 has pieces but the text has %2 lines").arg(line).arg(m_text.lineCount());
        const QString &text = m_text.line(line);
        const auto where = [line = line](int p) { return QStringLiteral("line %1 piece %2: ").arg(line).arg(p); };
        if (b.pieces.empty())
            return where(0) + QStringLiteral("no pieces");
        int end = 0;
        for (int p = 0; p < int(b.pieces.size()); ++p) {
            const Piece &piece = b.pieces[p];
            if (piece.start != end)
                return where(p) + QStringLiteral("starts at %1, the piece before ends at %2").arg(piece.start).arg(end);
            if (piece.length <= 0 && !text.isEmpty())
                return where(p) + QStringLiteral("length %1").arg(piece.length);
            if (p > 0 && characterStart(text, piece.start) != piece.start)
                return where(p) + QStringLiteral("starts at %1, inside a character").arg(piece.start);
            end = piece.start + piece.length;
        }
        if (end != text.size())
            return where(int(b.pieces.size()) - 1) + QStringLiteral("ends at %1, the line at %2").arg(end).arg(text.size());
    }
    return {};
}

} // namespace controls
