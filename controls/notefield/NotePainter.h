#pragma once
// The drawing of a note field: the text of the rows in view, the selection's highlight and the
// selected text in the highlighted colour inside it, all from one walk over the view.

#include "NotePieces.h"

#include <QColor>
#include <QRect>
#include <vector>

class QPainter;

namespace controls {

struct NoteColors {
    QColor text;
    QColor highlight;
    QColor highlightedText;
};

// A laid-out piece of a row in view, with its x (side by side without word wrap) and its top.
struct ShownPiece {
    int line = 0;
    int piece = 0;
    qreal left = 0;
    qint64 top = 0;
};
using ShownPieces = std::vector<ShownPiece>;

class NotePainter {
public:
    // The shown pieces are laid out already; a piece's x stands a margin to the right of the
    // view's left, less the horizontal scrolling.
    NotePainter(NotePieces &pieces, int margin, int hOffset);

    // The selection's rectangles; from and to are clamped and in order.
    std::vector<QRect> selectionRects(const ShownPieces &shown, TextPos from, TextPos to) const;
    void draw(QPainter *painter, const QRect &clip, const ShownPieces &shown, TextPos from, TextPos to,
              const NoteColors &colors) const;

private:
    // The shown pieces of the lines that a selection touches.
    static std::pair<ShownPieces::const_iterator, ShownPieces::const_iterator>
    selectedPieces(const ShownPieces &shown, TextPos from, TextPos to);

    NotePieces &m_pieces;
    int m_margin;
    int m_hOffset;
};

} // namespace controls
