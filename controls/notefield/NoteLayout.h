#pragma once
// The layout of a note field: every geometry question (drawing, hit tests, the caret, selections,
// the rows that Up, Down, Home and End go by, the accessibility extents) is answered here, from
// one scroll anchor, so that none can disagree with another.
//
// A line is laid out in pieces of at most 10,000 characters, each with a QTextLayout of
// its own; the pieces exist only here, never in the text. With word wrap each piece starts a row
// of its own; without it a line is one row and its pieces stand side by side. Only the lines that
// are shown or asked for are laid out; the others keep an estimated height. Every row has the
// same height.

#include "NoteText.h"
#include "RowSums.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QTextLayout>
#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace controls {

struct NoteColors {
    QColor text;
    QColor highlight;
    QColor highlightedText;
};

class NoteLayout {
public:
    explicit NoteLayout(const NoteText &text);
    ~NoteLayout();

    static constexpr int Margin = 4;

    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_wrap; }
    void setViewportSize(const QSize &size);
    QSize viewportSize() const { return m_viewport; }
    int rowHeight() const { return m_rowHeight; }

    // The text was replaced as a whole: every line is estimated again and the view goes to the top.
    void reset();
    // Part of the text changed: only its lines are forgotten; the view keeps its anchor.
    void textChanged(const TextChange &change);

    // Scrolling. The vertical value is the anchor's place by the estimated heights above it.
    int verticalMaximum();
    int verticalValue();
    void setVerticalValue(int value);
    void scrollBy(int dy);
    int horizontalMaximum();
    int horizontalValue() const { return m_hOffset; }
    void setHorizontalValue(int value);
    // Scrolls as little as needed to show the row of a position (and its column, without wrap).
    void ensureVisible(TextPos pos);

    // Geometry, in viewport coordinates.
    QRect caretRect(TextPos pos);
    // The character's box (a line's end: a narrow box behind its last character).
    QRect characterRect(TextPos pos);
    // The position nearest to a point; a point right of a row that goes on in the next row
    // stays before the row's last character.
    TextPos hitTest(QPoint point);
    // The character under a point (the last of its row when the point lies beyond).
    TextPos characterAt(QPoint point);
    std::vector<QRect> selectionRects(TextPos from, TextPos to);
    void draw(QPainter *painter, const QRect &clip, TextPos from, TextPos to, const NoteColors &colors);

    // Spans of x [left, right) in a row, in the order of x.
    using Spans = std::vector<std::pair<qreal, qreal>>;

    // An input method's text being composed, shown at a place of the text with its formats
    // (their starts count from the composed text's start) and its own caret (< 0: hidden).
    // Every place asked for is one of the text; the composed text stands between two of them.
    void setPreedit(TextPos at, const QString &text, const QList<QTextLayout::FormatRange> &formats, int caret);
    void clearPreedit();
    bool hasPreedit() const { return !m_preedit.text.isEmpty(); }
    const QString &preeditText() const { return m_preedit.text; }
    bool preeditCaretShown() const { return !hasPreedit() || m_preedit.caret >= 0; }

    // The shown rows.
    TextPos rowStart(TextPos pos);
    // The end of the row; on a row that goes on in the next one, before its last character.
    TextPos rowEnd(TextPos pos);
    // The columns of the row that holds a position: its first and the one behind its last
    // character, trailing blanks included, so that the line's next row starts there. Without
    // word wrap the whole line.
    std::pair<int, int> rowColumns(TextPos pos);
    // The x of a position within its row, for Up and Down.
    int xOf(TextPos pos);
    // The position at x in the row above or below; false on the first or last row.
    bool rowAbove(TextPos pos, int x, TextPos *out);
    bool rowBelow(TextPos pos, int x, TextPos *out);
    bool onFirstRow(TextPos pos);
    // Whether the row is the last one (an empty last line not counted), and whether the row
    // below is empty or missing.
    bool onLastRow(TextPos pos);
    bool nextRowEmpty(TextPos pos);
    // All rows of the text, an empty last line not counted. Lays out the whole text.
    int displayRowCount();

    // A line longer than this is laid out in pieces, cut after a blank near a piece's end and
    // never inside a character (a surrogate pair, a base and its marks). With word wrap a piece
    // then ends where the row that crosses that place ends, so that the rows run on over the
    // pieces as over one line.
    static constexpr int PieceLength = 10000;
    // How far past a piece's end its text runs when it is laid out, so that the row that crosses
    // the end is laid out whole (a row longer than that is laid out again with twice as much).
    static constexpr int RowReach = 256;
    // A run without a break opportunity longer than this wraps anywhere; a row breaks before a
    // word no longer than it, so an edit as near behind a piece's start may change the last row
    // of the piece before.
    static constexpr int LongRun = 1000;
    // The pieces of a line as (start, length), as cut before any is laid out.
    static std::vector<std::pair<int, int>> pieceRanges(QStringView line);
    // A check for tests: the pieces of every line looked at follow each other without a gap, none
    // is empty, together they cover the line, and none starts inside a character. Empty when
    // they do, else what is wrong where.
    QString piecesFault() const;

private:
    struct Piece {
        int start = 0;
        int length = 0;
        std::unique_ptr<QTextLayout> layout;
        int rows = 1;          // with word wrap: exact once laid out, else estimated
        qreal width = -1;      // without word wrap: exact once laid out, else estimated; < 0 unknown
        bool rightToLeft = false; // holds text that runs right to left: a row's x then goes both ways
        // With word wrap: the piece ends where its last row ends, as laid out from its start.
        bool endKnown = false;
    };
    struct Box {
        std::vector<Piece> pieces;
        // With word wrap: the leading pieces whose ends are known, so that the next one starts
        // where a row of the whole line would.
        int settled = 0;
    };
    // A row: a line, a piece of it (0 without word wrap) and a row of that piece.
    struct Row {
        int line = 0;
        int piece = 0;
        int index = 0;
    };
    struct Anchor {
        int line = 0;
        int piece = 0;
        int offset = -Margin; // pixels from the top of the piece (or line) to the view's top
    };

    Box &box(int line);
    Piece &pieceAt(int line, int piece) { return box(line).pieces[piece]; }
    int pieceOf(int line, int column);
    // Lays a piece out; with word wrap the pieces before it first, since it starts where their
    // rows end.
    void layOut(int line, int piece);
    void layOutPiece(int line, int piece);
    void settleBefore(int line, int piece);
    // A laid-out piece ends at the end of its last row: the pieces behind start there.
    void endPieceAt(int line, int piece, int length);
    // A piece that starts inside a character starts before it instead.
    void keepCharacterWhole(int line, int piece);
    int unitCount(int line);
    int unitRows(int line, int piece);
    void setLineRows(int line, int rows);
    void recountLine(int line);
    int estimatedRows(qsizetype length) const;
    qreal estimatedWidth(QStringView text);
    qreal pieceWidth(int line, int piece);
    qreal pieceX(int line, int piece);
    void ensureSums();
    qint64 rowsBefore(int line);
    qint64 unitRow(int line, int piece);
    qint64 unitTop(int line, int piece);
    bool nextUnit(int *line, int *piece);
    bool previousUnit(int *line, int *piece);
    // Lays out the pieces that the view shows and keeps the anchor inside the text.
    void prepareView();
    void normalizeAnchor();
    // Whether the last row of the text is in the view.
    bool showsEnd();
    void trimCache();
    qreal availableWidth() const;
    Row rowOf(TextPos pos);
    int rowTop(const Row &row);
    QTextLine textLine(const Row &row, int piece);
    // The position at a content x (margin and horizontal scrolling left out) in a row.
    TextPos positionInRow(const Row &row, qreal x, bool character);
    bool nextRow(Row *row);
    bool previousRow(Row *row);
    void ensureMetrics();
    Row rowAtY(int y);
    bool isLastRowOfLine(const Row &row);
    void invalidateAll();
    void ensureWidest();
    // Where the characters from one column to another of a piece's row stand: one span for text
    // that runs one way, one for each run of a direction where it changes.
    Spans rowSpans(int line, const Piece &piece, const QTextLine &row, int from, int to) const;
    // In a row with text that runs right to left: the grapheme within a few of a column whose
    // glyphs stand at x, and whether they run right to left; -1 where none does.
    int graphemeAtX(int line, const Piece &piece, const QTextLine &row, int near, qreal x, bool *rightToLeft) const;
    // A piece's layout holds the composed text behind its place: a column of the line as an
    // offset in the piece's layout (the composed text's place itself before it, or behind it
    // where a character begins there), and back (an offset inside the composed text gives its
    // place).
    bool holdsPreedit(int line, const Piece &piece) const;
    int toLayout(int line, const Piece &piece, int column, bool behindPreedit = false) const;
    int fromLayout(int line, const Piece &piece, int offset) const;
    void forgetPreeditPiece();
    // The laid-out pieces of the rows in view, from the top, with their x and top: the one walk
    // over the view that drawing and the selection's rectangles share.
    struct ShownPiece {
        int line = 0;
        int piece = 0;
        qreal left = 0;
        qint64 top = 0;
    };
    using ShownPieces = std::vector<ShownPiece>;
    ShownPieces shownPieces();
    // The shown pieces of the lines that a selection touches.
    static std::pair<ShownPieces::const_iterator, ShownPieces::const_iterator>
    selectedPieces(const ShownPieces &shown, TextPos from, TextPos to);
    std::vector<QRect> selectionRects(const ShownPieces &shown, TextPos from, TextPos to);
    // The first position of the top row, and an anchor that puts a position's row at the top,
    // so that a new width, font or wrap keeps the text at the top of the view.
    TextPos topPosition();
    void anchorAt(TextPos pos);

    const NoteText &m_text;
    QFont m_font;
    int m_rowHeight = 16;
    qreal m_averageCharWidth = 7;
    qreal m_latinAdvances[256];
    QHash<char16_t, qreal> m_otherAdvances;
    bool m_wrap = true;
    QSize m_viewport{100, 30};
    std::map<int, Box> m_boxes;
    // With word wrap: the rows of each line, and their running sums.
    std::vector<int> m_lineRows;
    RowSums m_sums;
    bool m_sumsValid = false;
    Anchor m_anchor;
    int m_hOffset = 0;
    qreal m_widest = 0;
    bool m_preparing = false;
    bool m_metricsValid = false;
    bool m_widestValid = false;
    struct Preedit {
        TextPos at;
        QString text;
        QList<QTextLayout::FormatRange> formats;
        int caret = 0;
    };
    Preedit m_preedit;
};

} // namespace controls
