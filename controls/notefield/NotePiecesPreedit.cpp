// The text an input method is composing: laid out inside the piece that holds its place, as
// Qt's text fields show it, while every place the layout answers stays one of the text.
#include "NotePieces.h"

#include <algorithm>

namespace controls {

void NotePieces::setPreedit(TextPos at, const QString &text, const QList<QTextLayout::FormatRange> &formats, int caret)
{
    forgetPreeditPiece();
    m_preedit = {m_text.clamped(at), text, formats, caret};
    forgetPreeditPiece();
}

void NotePieces::clearPreedit()
{
    if (!hasPreedit())
        return;
    forgetPreeditPiece();
    m_preedit = {};
}

void NotePieces::forgetPreeditPiece()
{
    // The line's pieces are laid out again, with or without the composed text; the text may
    // have changed under it already.
    const auto found = m_boxes.find(m_preedit.at.line);
    if (!hasPreedit() || found == m_boxes.end())
        return;
    for (Piece &piece : found->second.pieces)
        piece.layout.reset();
}

bool NotePieces::holdsPreedit(int line, const Piece &piece) const
{
    if (!hasPreedit() || line != m_preedit.at.line)
        return false;
    // A place where one piece ends and the next begins belongs to the next, the line's end to
    // its last piece.
    const int column = m_preedit.at.column;
    const int end = piece.start + piece.length;
    return column >= piece.start && (column < end || end == m_text.line(line).size());
}

int NotePieces::toLayout(int line, const Piece &piece, int column, bool behindPreedit) const
{
    const int offset = column - piece.start;
    if (holdsPreedit(line, piece) && (column > m_preedit.at.column || (behindPreedit && column == m_preedit.at.column)))
        return offset + int(m_preedit.text.size());
    return offset;
}

int NotePieces::fromLayout(int line, const Piece &piece, int offset) const
{
    if (holdsPreedit(line, piece)) {
        const int at = m_preedit.at.column - piece.start;
        if (offset > at)
            offset = std::max(at, offset - int(m_preedit.text.size()));
    }
    return piece.start + offset;
}

} // namespace controls
