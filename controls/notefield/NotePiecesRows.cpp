// The rows of the pieces: which row holds a position, the rows before and after a row, and
// where a row's characters stand. None of this depends on what the view shows.
#include "NotePieces.h"
#include "TextMoves.h"

#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>

namespace controls {

namespace {

struct OneGlyph {
    quint32 index = 0;
    qreal start = 0;
    qreal advance = 0;
};

bool showsGlyph(const QTextLine &row, int offset, const OneGlyph &glyph)
{
    const QList<QGlyphRun> runs = row.glyphRuns(offset, 1);
    return runs.size() == 1 && runs.front().glyphIndexes().size() == 1 && runs.front().glyphIndexes().front() == glyph.index
        && qAbs(runs.front().positions().front().x() - glyph.start) < 0.01;
}

// Where the characters of [from, to) stand that a run shows. Qt 6.4 puts the box of a part of a
// ligature that runs right to left (lam-alef) one part too far right: beyond the glyph, and the
// glyph's left part in no box. Such a part is placed here by the glyph and its share of it.
QRectF runBox(const QTextLine &row, const QGlyphRun &run, int from, int to)
{
    QRectF box = run.boundingRect();
    const QList<quint32> glyphs = run.glyphIndexes();
    if (!run.isRightToLeft() || glyphs.size() != 1)
        return box;
    const OneGlyph glyph{glyphs.front(), run.positions().front().x(),
                         run.rawFont().advancesForGlyphIndexes(glyphs).front().x()};
    if (box.width() <= 0 || box.width() >= glyph.advance - 0.01)
        return box;
    // The characters of the ligature: the cut lies at one end of the range.
    const int inside = showsGlyph(row, from, glyph) ? from : to - 1;
    int first = inside;
    while (first > row.textStart() && inside - first < 8 && showsGlyph(row, first - 1, glyph))
        --first;
    int end = inside + 1;
    while (end < row.textStart() + row.textLength() && end - inside < 8 && showsGlyph(row, end, glyph))
        ++end;
    if (end - first < 2)
        return box;
    const qreal share = glyph.advance / (end - first);
    // Right to left: the ligature's first character stands at its right.
    box.setLeft(glyph.start + (end - std::min(to, end)) * share);
    box.setRight(glyph.start + (end - std::max(from, first)) * share);
    return box;
}

} // namespace

void NotePieces::joinSpans(Spans *spans)
{
    std::sort(spans->begin(), spans->end());
    Spans joined;
    for (const auto &span : *spans) {
        if (!joined.empty() && span.first <= joined.back().second + 0.5)
            joined.back().second = std::max(joined.back().second, span.second);
        else
            joined.push_back(span);
    }
    *spans = std::move(joined);
}

NotePieces::Row NotePieces::rowOf(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {pos.line, 0, 0};
    const int piece = pieceOf(pos.line, pos.column);
    layOut(pos.line, piece);
    const Piece &p = pieceAt(pos.line, piece);
    const int column = toLayout(pos.line, p, pos.column);
    // A position where a row ends and the next begins belongs to the next.
    int index = 0;
    for (int i = 1; i < p.layout->lineCount() && p.layout->lineAt(i).textStart() <= column; ++i)
        index = i;
    return {pos.line, piece, index};
}

QTextLine NotePieces::textLine(const Row &row, int piece)
{
    layOut(row.line, piece);
    return pieceAt(row.line, piece).layout->lineAt(m_wrap ? row.index : 0);
}

bool NotePieces::isLastRowOfLine(const Row &row)
{
    if (!m_wrap)
        return true;
    if (row.piece + 1 < unitCount(row.line))
        return false;
    layOut(row.line, row.piece);
    return row.index + 1 >= pieceAt(row.line, row.piece).layout->lineCount();
}

bool NotePieces::nextRow(Row *row)
{
    if (m_wrap) {
        layOut(row->line, row->piece);
        if (row->index + 1 < pieceAt(row->line, row->piece).layout->lineCount()) {
            ++row->index;
            return true;
        }
    }
    int line = row->line;
    int piece = row->piece;
    if (!nextUnit(&line, &piece))
        return false;
    *row = {line, piece, 0};
    return true;
}

bool NotePieces::previousRow(Row *row)
{
    if (row->index > 0) {
        --row->index;
        return true;
    }
    int line = row->line;
    int piece = row->piece;
    if (!previousUnit(&line, &piece))
        return false;
    int index = 0;
    if (m_wrap) {
        layOut(line, piece);
        index = pieceAt(line, piece).layout->lineCount() - 1;
    }
    *row = {line, piece, index};
    return true;
}

NotePieces::Spans NotePieces::rowSpans(int line, const Piece &piece, const QTextLine &row, int from, int to) const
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
        const QRectF box = runBox(row, run, lo, hi);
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

int NotePieces::graphemeAtX(int line, const Piece &piece, const QTextLine &row, int near, qreal x, bool *rightToLeft) const
{
    const QString &text = m_text.line(line);
    const int rowStart = fromLayout(line, piece, row.textStart());
    const int rowEnd = fromLayout(line, piece, row.textStart() + row.textLength());
    for (int c = textmoves::graphemeStart(text, std::max(rowStart, near - 8)); c < std::min(rowEnd, near + 9);) {
        const int next = std::min(rowEnd, textmoves::nextGrapheme(text, c));
        const int from = toLayout(line, piece, c, true);
        const int to = toLayout(line, piece, next);
        for (const QGlyphRun &run : row.glyphRuns(from, to - from)) {
            const QRectF box = runBox(row, run, from, to);
            if (x >= box.left() && x < box.right()) {
                *rightToLeft = run.isRightToLeft();
                return c;
            }
        }
        if (next <= c)
            break;
        c = next;
    }
    return -1;
}

} // namespace controls
