// The layout's rows: which row holds a position, the rows above and below it, and the rows that
// Home, End, Up and Down go by. Each walks from the scroll anchor, as drawing does.
#include "NoteLayout.h"
#include "TextMoves.h"

#include <algorithm>

namespace controls {

NoteLayout::Row NoteLayout::rowOf(TextPos pos)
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

int NoteLayout::rowTop(const Row &row)
{
    return int(std::clamp<qint64>(unitTop(row.line, row.piece) + qint64(row.index) * m_rowHeight, INT_MIN / 2, INT_MAX / 2));
}

QTextLine NoteLayout::textLine(const Row &row, int piece)
{
    layOut(row.line, piece);
    return pieceAt(row.line, piece).layout->lineAt(m_wrap ? row.index : 0);
}

bool NoteLayout::isLastRowOfLine(const Row &row)
{
    if (!m_wrap)
        return true;
    if (row.piece + 1 < unitCount(row.line))
        return false;
    layOut(row.line, row.piece);
    return row.index + 1 >= pieceAt(row.line, row.piece).layout->lineCount();
}

bool NoteLayout::nextRow(Row *row)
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

bool NoteLayout::previousRow(Row *row)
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


NoteLayout::Row NoteLayout::rowAtY(int y)
{
    prepareView();
    int line = m_anchor.line;
    int piece = m_anchor.piece;
    qint64 top = -m_anchor.offset;
    while (y < top && previousUnit(&line, &piece)) {
        if (m_wrap)
            layOut(line, piece);
        top -= qint64(unitRows(line, piece)) * m_rowHeight;
    }
    for (;;) {
        if (m_wrap)
            layOut(line, piece);
        const qint64 bottom = top + qint64(unitRows(line, piece)) * m_rowHeight;
        int nextLine = line;
        int nextPiece = piece;
        if (y < bottom || !nextUnit(&nextLine, &nextPiece))
            break;
        top = bottom;
        line = nextLine;
        piece = nextPiece;
    }
    const int index = int(std::clamp<qint64>((y - top) / m_rowHeight, 0, unitRows(line, piece) - 1));
    return {line, piece, y < top ? 0 : index};
}


TextPos NoteLayout::rowStart(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {pos.line, 0};
    const Row row = rowOf(pos);
    return {pos.line, fromLayout(row.line, pieceAt(row.line, row.piece), textLine(row, row.piece).textStart())};
}

TextPos NoteLayout::rowEnd(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {pos.line, int(m_text.line(pos.line).size())};
    const Row row = rowOf(pos);
    const QTextLine line = textLine(row, row.piece);
    const int end = fromLayout(row.line, pieceAt(row.line, row.piece), line.textStart() + line.textLength());
    // A row that breaks at a blank ends before that blank, as in Qt's text fields; one that
    // breaks inside a word ends behind its last character, where typing goes on after it.
    const QString &text = m_text.line(pos.line);
    if (!isLastRowOfLine(row) && line.textLength() > 0 && end > 0 && text.at(end - 1).isSpace())
        return {pos.line, textmoves::previousGrapheme(text, end)};
    return {pos.line, end};
}

std::pair<int, int> NoteLayout::rowColumns(TextPos pos)
{
    pos = m_text.clamped(pos);
    if (!m_wrap)
        return {0, int(m_text.line(pos.line).size())};
    const Row row = rowOf(pos);
    const QTextLine line = textLine(row, row.piece);
    const int start = pieceAt(row.line, row.piece).start + line.textStart();
    return {start, start + line.textLength()};
}

bool NoteLayout::rowAbove(TextPos pos, int x, TextPos *out)
{
    Row row = rowOf(pos);
    if (!previousRow(&row))
        return false;
    *out = positionInRow(row, x, false);
    return true;
}

bool NoteLayout::rowBelow(TextPos pos, int x, TextPos *out)
{
    Row row = rowOf(pos);
    if (!nextRow(&row))
        return false;
    *out = positionInRow(row, x, false);
    return true;
}

bool NoteLayout::onFirstRow(TextPos pos)
{
    const Row row = rowOf(pos);
    return row.line == 0 && row.piece == 0 && row.index == 0;
}

bool NoteLayout::onLastRow(TextPos pos)
{
    Row row = rowOf(pos);
    if (!nextRow(&row))
        return true;
    // An empty last line is no row of its own.
    return row.line == m_text.lineCount() - 1 && m_text.line(row.line).isEmpty();
}

bool NoteLayout::nextRowEmpty(TextPos pos)
{
    Row row = rowOf(pos);
    const int line = row.line;
    if (!nextRow(&row))
        return true;
    return row.line != line && m_text.line(row.line).isEmpty();
}

int NoteLayout::displayRowCount()
{
    int count = 0;
    for (int line = 0; line < m_text.lineCount(); ++line) {
        for (int piece = 0; piece < unitCount(line); ++piece) {
            if (m_wrap)
                layOut(line, piece);
            count += unitRows(line, piece);
        }
    }
    if (m_text.line(m_text.lineCount() - 1).isEmpty())
        --count;
    return count;
}

} // namespace controls
