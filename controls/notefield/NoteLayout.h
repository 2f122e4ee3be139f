#pragma once
// The view of a note field's laid-out text: every geometry question (drawing, hit tests, the
// caret, selections, the rows that Up, Down, Home and End go by, the accessibility extents) is
// answered here, from one scroll anchor, so that none can disagree with another.
//
// The anchor moves only when the view changes (the text, the size, the font, the wrap, the
// composed text, scrolling); each such change leaves it in its settled place, inside the text and
// with the text's end no higher than the view's bottom. A question changes nothing the user
// sees: at most it lays pieces out, which only fills the pieces' cache.

#include "NotePainter.h"
#include "NotePieces.h"

#include <QRect>
#include <vector>

class QPainter;

namespace controls {

class NoteLayout {
public:
    explicit NoteLayout(const NoteText &text);
    ~NoteLayout();

    static constexpr int Margin = 4;
    static constexpr int PieceLength = NotePieces::PieceLength;
    static std::vector<std::pair<int, int>> pieceRanges(QStringView line) { return NotePieces::pieceRanges(line); }

    void setFont(const QFont &font);
    const QFont &font() const { return m_pieces.font(); }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_pieces.wordWrap(); }
    void setViewportSize(const QSize &size);
    QSize viewportSize() const { return m_viewport; }
    int rowHeight() const { return m_pieces.rowHeight(); }

    // The text was replaced as a whole: every line is estimated again and the view goes to the top.
    void reset();
    // Part of the text changed: only its lines are forgotten; the view keeps its anchor.
    void textChanged(const TextChange &change);

    // Scrolling. The vertical value is the anchor's place by the estimated heights above it.
    int verticalMaximum() const;
    int verticalValue() const;
    void setVerticalValue(int value);
    void scrollBy(int dy);
    int horizontalMaximum() const;
    int horizontalValue() const { return m_hOffset; }
    void setHorizontalValue(int value);
    // Scrolls as little as needed to show the row of a position (and its column, without wrap).
    void ensureVisible(TextPos pos);

    // Geometry, in viewport coordinates.
    QRect caretRect(TextPos pos) const;
    // The character's box (a line's end: a narrow box behind its last character).
    QRect characterRect(TextPos pos) const;
    // The position nearest to a point; a point right of a row that goes on in the next row
    // stays before the row's last character.
    TextPos hitTest(QPoint point) const;
    // The character under a point (the last of its row when the point lies beyond).
    TextPos characterAt(QPoint point) const;
    std::vector<QRect> selectionRects(TextPos from, TextPos to) const;
    void draw(QPainter *painter, const QRect &clip, TextPos from, TextPos to, const NoteColors &colors) const;

    // An input method's text being composed, shown at a place of the text with its formats
    // (their starts count from the composed text's start) and its own caret (< 0: hidden).
    // Every place asked for is one of the text; the composed text stands between two of them.
    void setPreedit(TextPos at, const QString &text, const QList<QTextLayout::FormatRange> &formats, int caret);
    void clearPreedit();
    bool hasPreedit() const { return m_pieces.hasPreedit(); }
    const QString &preeditText() const { return m_pieces.preeditText(); }
    bool preeditCaretShown() const { return !hasPreedit() || m_pieces.preeditCaret() >= 0; }

    // The shown rows.
    TextPos rowStart(TextPos pos) const;
    // The end of the row; on a row that goes on in the next one, before its last character.
    TextPos rowEnd(TextPos pos) const;
    // The columns of the row that holds a position: its first and the one behind its last
    // character, trailing blanks included, so that the line's next row starts there. Without
    // word wrap the whole line.
    std::pair<int, int> rowColumns(TextPos pos) const;
    // The x of a position within its row, for Up and Down.
    int xOf(TextPos pos) const;
    // The position at x in the row above or below; false on the first or last row.
    bool rowAbove(TextPos pos, int x, TextPos *out) const;
    bool rowBelow(TextPos pos, int x, TextPos *out) const;
    bool onFirstRow(TextPos pos) const;
    // Whether the row is the last one (an empty last line not counted), and whether the row
    // below is empty or missing.
    bool onLastRow(TextPos pos) const;
    bool nextRowEmpty(TextPos pos) const;
    // All rows of the text, an empty last line not counted. Lays out the whole text.
    int displayRowCount() const;

    // A check for tests; see NotePieces.
    QString piecesFault() const { return m_pieces.piecesFault(); }

private:
    using Row = NotePieces::Row;
    struct Anchor {
        int line = 0;
        int piece = 0;
        int offset = -Margin; // pixels from the top of the piece (or line) to the view's top
    };

    // Keeps the anchor inside the text, with the text's end no higher than the view's bottom;
    // with word wrap the pieces in view are laid out on the way. Every change of the view ends
    // with it.
    void settleAnchor();
    // Lays out the pieces that stand in the view: a settled anchor's pieces were laid out when
    // it settled, and the pieces of a line without word wrap that the horizontal scrolling shows.
    void layOutView() const;
    // The height from the view's top to the bottom of the units from the anchor down, as far as
    // the view reaches or the text goes; with word wrap they are laid out on the way. Tells
    // whether the text's last row ends inside the view.
    qint64 coveredHeight(bool *endInView = nullptr) const;
    // Whether the last row of the text is in the view.
    bool showsEnd() const;
    void trimCache() const;
    qint64 unitTop(int line, int piece) const;
    int rowTop(const Row &row) const;
    Row rowAtY(int y) const;
    // The position at a content x (margin and horizontal scrolling left out) in a row.
    TextPos positionInRow(const Row &row, qreal x, bool character) const;
    // The laid-out pieces of the rows in view, from the top, with their x and top: the one walk
    // over the view that drawing and the selection's rectangles share.
    ShownPieces shownPieces() const;
    NotePainter painter() const { return NotePainter(m_pieces, Margin, m_hOffset); }
    // The first position of the top row, and an anchor that puts a position's row at the top,
    // so that a new width, font or wrap keeps the text at the top of the view.
    TextPos topPosition() const;
    void anchorAt(TextPos pos);
    // The pieces were forgotten: the anchor keeps its line.
    void piecesForgotten();

    const NoteText &m_text;
    // A cache: a question may lay pieces out.
    mutable NotePieces m_pieces;
    QSize m_viewport{100, 30};
    Anchor m_anchor;
    int m_hOffset = 0;
};

} // namespace controls
