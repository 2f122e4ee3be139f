#pragma once
// A rich-text edit field with the class library's behaviour where the programs rely on it:
// its text as lines (paragraphs; an empty last line is not counted), filled and read in bulk,
// a maximum length, a field that may refuse Return, and one change event for every change of
// its text.
//
// The document keeps many lines in one paragraph, joined by line separators; a line typed with
// Return starts a paragraph. Filling a hidden field only keeps its lines; the document is built when the field is first
// shown or asked for its document, so a large site loads without building every page.

#include <QElapsedTimer>
#include <QStringList>
#include <QTextBlock>
#include <QTextEdit>

namespace platform {

class RichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit RichEdit(QWidget *parent = nullptr);

    QStringList lines() const;
    // Replaces the whole text; the undo history is emptied.
    void setLines(const QStringList &lines);
    qsizetype lineCount() const;

    // Headings hold one line; these read and replace it.
    QString firstLine() const;
    void replaceFirstLine(const QString &text);

    // Empties the text and resets the paragraph alignment, the font face and the attributes
    // of newly typed text.
    void clearAll(const QString &fontFace, int pixelSize, const QColor &textColor);

    // Appends the lines after the last line of the text, as one change and one undo step; the
    // caret, the selection and the earlier undo history stay.
    void appendLines(const QStringList &lines);

    // Number of characters, a line break counting as two (CR LF).
    qsizetype textLength() const;

    // The whole text, every line break as "\n".
    QString storedText() const;
    // The selected text, every line break as "\n".
    QString selectedText() const;
    // The caret, counted as selStart counts, and a cursor at such a position.
    int caretPosition() const;
    QTextCursor cursorAt(int position) const;

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    bool wantReturns() const { return m_wantReturns; }
    void setWantReturns(bool want) { m_wantReturns = want; }

    void setWordWrap(bool wrap);
    bool wordWrap() const { return lineWrapMode() != QTextEdit::NoWrap; }

    void clearUndo();
    bool canUndo() const;

    // Positions as the class library counts them: a line break counts as two characters.
    int selStart() const;
    int selLength() const;
    // Selects length characters from start; the caret stands at the end of the selection.
    void setSelection(int start, int length);

    // The lines as the field shows them (with word wrap each wrapped line counts); an empty
    // last line is not counted. Lays out the whole text.
    int displayLineCount() const;

    // Where the caret stands among the shown lines, worked out from its own paragraph and the
    // next, so that it costs the same in a field of any length.
    struct CaretLines {
        bool onFirst = true;    // the first shown line
        bool onLast = true;     // the last shown line, an empty last line not counted
        bool nextEmpty = true;  // the shown line below is empty, or there is none
    };
    CaretLines caretLines() const;

    // The document with every pending line in it.
    QTextDocument *fullDocument();

signals:
    // The change event: every change of the text, typing and programmatic alike.
    void changed(platform::RichEdit *sender);
    // A double click, after the field has selected the word under the pointer.
    void doubleClicked(platform::RichEdit *sender);

protected:
    void showEvent(QShowEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;

private:
    void materialize() const;
    // How much of an insertion of the given length still fits, after the selection goes.
    qsizetype room(qsizetype inserted) const;
    // Moves the caret over the invisible boundary between two pieces of a long line, so that
    // the key acts on the characters beside it.
    void stepOverJoin(const QKeyEvent *event);
    // The pieces of a long line go on in the row where the one before ends: Home, End, Up and
    // Down go by that row. True when the key was handled.
    bool moveAlongPieces(const QKeyEvent *event);
    bool sharesRowWithPrevious(const QTextBlock &block) const;
    // The shown row of a cursor: from a line of one paragraph to a line of the same or a later.
    struct RowEnds {
        QTextBlock first;
        int firstLine;
        QTextBlock last;
        int lastLine;
    };
    RowEnds rowOf(const QTextCursor &cursor) const;
    QString textBetween(int from, int to) const;
    // Replaces the text with the lines, in paragraphs of many lines, and sets the line counts.
    void fill(const QStringList &lines);
    // Empties the text and its history, as setting an empty text does.
    void clearText();
    void recountLines(int from, int to);
    QStringList displayLines() const;
    // The shown lines of one paragraph.
    QStringList displayLinesOf(const QTextBlock &block) const;
    int toQtPosition(int position) const;
    int toWindowsPosition(int qtPosition) const;

    mutable QStringList m_pending;
    mutable bool m_hasPending = false;
    bool m_quiet = false;
    int m_maxLength = 0;
    bool m_wantReturns = true;
    bool m_filling = false;
    QElapsedTimer m_sinceDoubleClick;
};

// Lines of a text whose line breaks are Qt paragraph or line separators or "\n".
QStringList linesOfRawText(const QString &raw);

// Inserts text whose lines are divided by "\n" at the cursor, replacing its selection; every
// new paragraph starts a line of its own.
void insertLines(QTextCursor &cursor, const QString &text);

} // namespace platform
