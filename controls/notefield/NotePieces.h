#pragma once
// The pieces and rows of a note field's text, laid out on demand and kept as a cache: the view
// and the painter ask it, and asking may lay a piece out, but never moves what the view shows.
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
#include <QTextLayout>
#include <map>
#include <memory>
#include <vector>

namespace controls {

class NotePieces {
public:
    explicit NotePieces(const NoteText &text);
    ~NotePieces();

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
    // Spans of x [left, right) in a row, in the order of x.
    using Spans = std::vector<std::pair<qreal, qreal>>;
    // Joins spans that touch or overlap, in the order of x.
    static void joinSpans(Spans *spans);

    const NoteText &text() const { return m_text; }
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    bool metricsValid() const { return m_metricsValid; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_wrap; }
    // The width a row may take with word wrap.
    void setAvailableWidth(qreal width);
    qreal availableWidth() const { return m_availableWidth; }
    int rowHeight() const { return m_rowHeight; }
    void ensureMetrics();
    // Every line is estimated again.
    void invalidateAll();
    // Part of the text changed: only its lines are forgotten. A place in the pieces (the view's
    // anchor) follows the lines and pieces that move.
    void textChanged(const TextChange &change, int *placeLine, int *placePiece);

    // A line's pieces, made (estimated) when first asked for.
    Box &box(int line);
    Piece &pieceAt(int line, int piece) { return box(line).pieces[piece]; }
    std::map<int, Box> &boxes() { return m_boxes; }
    int pieceOf(int line, int column);
    // Lays a piece out; with word wrap the pieces before it first, since it starts where their
    // rows end.
    void layOut(int line, int piece);

    // Units: a piece with word wrap, a line without. Their rows, as laid out or estimated.
    int unitCount(int line);
    int unitRows(int line, int piece);
    qint64 rowsBefore(int line);
    qint64 unitRow(int line, int piece);
    qint64 totalRows();
    // With word wrap: the line that holds a row of the text, by the estimates.
    int lineAtRow(qint64 row);
    bool nextUnit(int *line, int *piece);
    bool previousUnit(int *line, int *piece);
    qreal estimatedWidth(QStringView text);
    qreal pieceWidth(int line, int piece);
    qreal pieceX(int line, int piece);
    // The widest line without word wrap, as measured so far; at least the given width.
    qreal widest();
    void widenTo(qreal width);

    Row rowOf(TextPos pos);
    QTextLine textLine(const Row &row, int piece);
    bool isLastRowOfLine(const Row &row);
    bool nextRow(Row *row);
    bool previousRow(Row *row);
    // Where the characters from one column to another of a piece's row stand: one span for text
    // that runs one way, one for each run of a direction where it changes.
    Spans rowSpans(int line, const Piece &piece, const QTextLine &row, int from, int to) const;
    // In a row with text that runs right to left: the grapheme within a few of a column whose
    // glyphs stand at x, and whether they run right to left; -1 where none does.
    int graphemeAtX(int line, const Piece &piece, const QTextLine &row, int near, qreal x, bool *rightToLeft) const;

    // An input method's text being composed, shown at a place of the text with its formats
    // (their starts count from the composed text's start) and its own caret (< 0: hidden).
    // Every place asked for is one of the text; the composed text stands between two of them.
    void setPreedit(TextPos at, const QString &text, const QList<QTextLayout::FormatRange> &formats, int caret);
    void clearPreedit();
    bool hasPreedit() const { return !m_preedit.text.isEmpty(); }
    const QString &preeditText() const { return m_preedit.text; }
    TextPos preeditAt() const { return m_preedit.at; }
    int preeditCaret() const { return m_preedit.caret; }
    // A piece's layout holds the composed text behind its place: a column of the line as an
    // offset in the piece's layout (the composed text's place itself before it, or behind it
    // where a character begins there), and back (an offset inside the composed text gives its
    // place).
    bool holdsPreedit(int line, const Piece &piece) const;
    int toLayout(int line, const Piece &piece, int column, bool behindPreedit = false) const;
    int fromLayout(int line, const Piece &piece, int offset) const;

    // A check for tests: the pieces of every line looked at follow each other without a gap, none
    // is empty, together they cover the line, and none starts inside a character. Empty when
    // they do, else what is wrong where.
    QString piecesFault() const;

private:
    void layOutPiece(int line, int piece);
    void settleBefore(int line, int piece);
    // A laid-out piece ends at the end of its last row: the pieces behind start there.
    void endPieceAt(int line, int piece, int length);
    // A piece that starts inside a character starts before it instead; a place on the line's
    // pieces moves with them.
    void keepCharacterWhole(int line, int piece, int placeLine, int *placePiece);
    void setLineRows(int line, int rows);
    void recountLine(int line);
    int estimatedRows(qsizetype length) const;
    void ensureSums();
    void forgetPreeditPiece();

    const NoteText &m_text;
    QFont m_font;
    int m_rowHeight = 16;
    qreal m_averageCharWidth = 7;
    qreal m_latinAdvances[256];
    QHash<char16_t, qreal> m_otherAdvances;
    bool m_wrap = true;
    qreal m_availableWidth = 92;
    std::map<int, Box> m_boxes;
    // With word wrap: the rows of each line, and their running sums.
    std::vector<int> m_lineRows;
    RowSums m_sums;
    bool m_sumsValid = false;
    qreal m_widest = 0;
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
