// The view's changes: the font, the wrap, the view's size, the text and the composed text. Each
// keeps the anchor where the user would expect the text to stay, and settles it.
#include "NoteLayout.h"

#include <algorithm>

namespace controls {

NoteLayout::NoteLayout(const NoteText &text) : m_text(text), m_pieces(text)
{
    // At least 1 pixel wide, with a margin left on each side: the default 100-pixel view gives 92.
    m_pieces.setAvailableWidth(std::max<qreal>(1, m_viewport.width() - 2 * Margin));
}

NoteLayout::~NoteLayout() = default;

void NoteLayout::setFont(const QFont &font)
{
    if (font == m_pieces.font() && m_pieces.metricsValid())
        return;
    // Taken before the change, so that the same text returns to the top once the rows move.
    const TextPos top = topPosition();
    m_pieces.setFont(font);
    piecesForgotten();
    anchorAt(top);
    settleAnchor();
}

void NoteLayout::setWordWrap(bool wrap)
{
    if (wrap == m_pieces.wordWrap())
        return;
    const TextPos top = topPosition();
    m_pieces.setWordWrap(wrap);
    m_hOffset = 0;
    piecesForgotten();
    anchorAt(top);
    settleAnchor();
}

void NoteLayout::setViewportSize(const QSize &size)
{
    if (size == m_viewport)
        return;
    // Only a new width under word wrap changes the rows; otherwise the anchor is only settled.
    const bool relayout = size.width() != m_viewport.width() && m_pieces.wordWrap();
    const TextPos top = relayout ? topPosition() : TextPos{};
    m_viewport = size;
    m_pieces.setAvailableWidth(std::max<qreal>(1, size.width() - 2 * Margin));
    if (relayout) {
        piecesForgotten();
        anchorAt(top);
    }
    settleAnchor();
}

TextPos NoteLayout::topPosition() const
{
    // Only a view that was laid out has a top worth keeping.
    if (m_pieces.boxes().empty() || (m_anchor.line == 0 && m_anchor.piece == 0 && m_anchor.offset <= 0))
        return {};
    // Where the offset is negative the top margin shows, so the first row is asked.
    return rowStart(hitTest(QPoint(Margin, std::max(0, -m_anchor.offset))));
}

void NoteLayout::anchorAt(TextPos pos)
{
    if (pos == TextPos{}) {
        m_anchor = {};
        return;
    }
    const Row row = m_pieces.rowOf(pos);
    // Row 2 at a row height of 16 gives offset 32, which puts that row's top at the view's top.
    m_anchor = {row.line, row.piece, row.index * m_pieces.rowHeight()};
}

void NoteLayout::piecesForgotten()
{
    m_anchor.piece = 0;
    if (m_anchor.line > 0)
        m_anchor.offset = std::max(0, m_anchor.offset);
}

void NoteLayout::reset()
{
    m_pieces.invalidateAll();
    m_anchor = {};
    m_hOffset = 0;
    settleAnchor();
}

void NoteLayout::textChanged(const TextChange &change)
{
    // The pieces shift the anchor's line and piece along with the change.
    m_pieces.textChanged(change, &m_anchor.line, &m_anchor.piece);
    settleAnchor();
}

void NoteLayout::setPreedit(TextPos at, const QString &text, const QList<QTextLayout::FormatRange> &formats, int caret)
{
    m_pieces.setPreedit(at, text, formats, caret);
    settleAnchor();
}

void NoteLayout::clearPreedit()
{
    if (!hasPreedit())
        return;
    m_pieces.clearPreedit();
    settleAnchor();
}

} // namespace controls
