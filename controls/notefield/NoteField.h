#pragma once
// A note field with the class library's behaviour where the programs rely on it: its text as
// lines (an empty last line is not counted), filled and read in bulk, positions that count a line
// break as two characters (CR LF), a maximum length for what the user types, a field that may
// refuse Return, undo, and one change event for every change of its text.
//
// The text is a plain list of lines (NoteText), changed only through one replace; the layout
// (NoteLayout) answers every question about places. A hidden field lays nothing out.

#include "AnsiStandIns.h"
#include "NoteHistory.h"
#include "NoteLayout.h"
#include "NoteText.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QStringList>
#include <functional>

class QDrag;

namespace controls {

class NoteField : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit NoteField(QWidget *parent = nullptr);
    ~NoteField() override;

    QStringList lines() const { return m_text.lines(); }
    // Replaces the whole text: the history is emptied, the caret goes to the start.
    void setLines(const QStringList &lines);
    // The count of lines() without copying them.
    qsizetype lineCount() const { return m_text.lineCount() - (m_text.end().column == 0 ? 1 : 0); }

    // Headings hold one line; these read and replace it.
    QString firstLine() const;
    void replaceFirstLine(const QString &text);

    // Empties the text and its history; sets the font face and pixel size (no bold, italic,
    // underline or strike-out) and the text colour.
    void clearAll(const QString &fontFace, int pixelSize, const QColor &textColor);

    // Appends the lines after the last line, as one change and one undo step; the caret, the
    // selection and the earlier history stay.
    void appendLines(const QStringList &lines);

    // Number of characters, a line break counting as two (CR LF).
    qsizetype textLength() const { return m_text.length(); }
    // The whole text and the selected text, every line break as "\n".
    QString storedText() const { return m_text.text(); }
    QString selectedText() const { return m_text.text(m_anchor, m_caret); }
    bool hasSelection() const { return m_anchor != m_caret; }

    // Positions as the class library counts them: a line break counts as two characters. A
    // position between CR and LF stands before the break.
    int caretPosition() const { return int(m_text.position(m_caret)); }
    int selStart() const;
    int selLength() const;
    // Selects length characters from start; the caret stands at the end. Brings the caret into
    // view (a hidden field does so when it is shown).
    void setSelection(int start, int length);

    // Replaces length characters from start by the text, as one undo step and one change.
    void replaceText(int start, int length, const QString &text);
    // An edit group of the field: the replaces made while it lives are one undo step and one
    // change.
    [[nodiscard]] EditTransaction editGroup();
    // Inserts the text at the caret in place of the selection, as a paste does.
    void insertText(const QString &text);
    void removeSelection();

    // Where text put into the field came from, for those told of characters replaced in it.
    enum class Input { Typed, Pasted, Program };
    Q_ENUM(Input)
    // The field holds only what the ANSI code page holds: whatever comes in (typed, committed,
    // pasted, dropped or put in by the program) is made to fit it first, and each input that had
    // characters replaced is announced once.
    void setAnsiOnly(bool only) { m_ansiOnly = only; }
    bool ansiOnly() const { return m_ansiOnly; }

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    bool wantReturns() const { return m_wantReturns; }
    void setWantReturns(bool want) { m_wantReturns = want; }
    // Without tabs the Tab key types nothing and goes on to the field's parents.
    bool wantTabs() const { return m_wantTabs; }
    void setWantTabs(bool want) { m_wantTabs = want; }
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_layout.wordWrap(); }

    void clearUndo() { m_history.clear(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }

    // The lines as the field shows them (with word wrap each wrapped row counts); an empty last
    // line is not counted. Lays out the whole text.
    int displayLineCount();

    // The shown row that holds a position, as positions: its first and the one behind its last
    // character. A soft wrap is no break: the line's next row starts where this one ends.
    // Without word wrap a row is a whole line. Only asks the layout; changes nothing.
    struct Row {
        int start = 0;
        int end = 0;
    };
    Row rowAt(int position);

    // Where the caret stands among the shown rows.
    struct CaretLines {
        bool onFirst = true;    // the first shown row
        bool onLast = true;     // the last shown row, an empty last line not counted
        bool nextEmpty = true;  // the shown row below is empty, or there is none
    };
    CaretLines caretLines();

    // The caret in viewport coordinates.
    QRect cursorRect() const;
    void ensureCursorVisible();

    // What the accessibility interface and tests read: the text, its places and the selection.
    const NoteText &text() const { return m_text; }
    NoteLayout &layout() { return m_layout; }
    TextPos caret() const { return m_caret; }
    TextPos anchor() const { return m_anchor; }
    void select(TextPos anchor, TextPos caret);
    QColor textColor() const;

    // How a drag of text out of a field reaches the desktop: QDrag::exec, unless a test stands in
    // for it (the offscreen platform drops every drag at once). Gives back the one it replaces.
    using DragRunner = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions actions, Qt::DropAction preferred)>;
    static DragRunner setDragRunner(DragRunner runner);

    // What an input method is told: the caret's line and place, its rectangle, the selection.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void selectAll();

signals:
    // The change event: every change of the text, typed or programmatic.
    void changed(controls::NoteField *sender);
    // Characters that the code page cannot hold were replaced in one input (each named once).
    void charactersReplaced(controls::NoteField *sender, const QList<platform::AnsiStandIn> &replaced,
                            controls::NoteField::Input input);
    // A double click, after the field has selected the word under the pointer.
    void doubleClicked(controls::NoteField *sender);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    TextPos selectionStart() const { return std::min(m_anchor, m_caret); }
    TextPos selectionEnd() const { return std::max(m_anchor, m_caret); }
    // The one way the text changes: replaces the range, puts the caret behind the new text,
    // records the step and announces the change.
    void edit(TextPos from, TextPos to, const QString &text, NoteHistory::Kind kind);
    void announceChange();
    // Tells assistive technology of a change of the text, and of the caret and the selection
    // where they moved since it was last told.
    void announceTextChange(const TextChange &change);
    void announceCaret();
    // Ends an input method's composing before the text or the caret changes otherwise: the method
    // commits what it composed, if it will; the rest goes.
    void commitPreedit();
    // Types text at the caret within the maximum length; false (with a beep) when it does not fit.
    bool typeText(const QString &text);
    // Text for a paste: breaks made plain, the first line only without Return, characters made
    // to fit the code page (what was replaced into *replaced), cut to what fits.
    QString pasteable(const QString &text, QList<platform::AnsiStandIn> *replaced = nullptr) const;
    // Pastes, drops and the middle button put their text in through this: the input made
    // pasteable, in place of the selection, and the replaced characters announced.
    void insertInput(const QString &text, Input input);
    // Text that comes in fitted to the code page, and the announcement of what was replaced.
    QString fitted(const QString &text, QList<platform::AnsiStandIn> *replaced) const;
    QStringList fittedLines(QStringList lines, QList<platform::AnsiStandIn> *replaced) const;
    void announceReplaced(const QList<platform::AnsiStandIn> &replaced, Input input);
    qsizetype room() const;
    void moveCaret(TextPos pos, bool extend);
    bool handleMoveKey(QKeyEvent *event);
    bool handleEditKey(QKeyEvent *event);
    bool isFieldKey(QKeyEvent *event) const;
    void ensureCaretVisible();
    void syncScrollBars();
    void layOutScrollBars();
    void refresh();
    void restartBlink();
    void copyToSelectionClipboard();
    void afterUndoOrRedo(bool done, const TextSelection &selection);
    void dragScroll(const QPoint &point);
    // Whether a point is where the last left press was, and forgetting that press once the
    // text or the view has changed under the pointer.
    bool atLastPress(QPoint point) const;
    void forgetPress();
    // What a held left button selects as the pointer moves: characters, or after a double or
    // triple click whole words or lines, from the word or line that the click selected.
    enum class SelectUnit { Character, Word, Line };
    void selectUnit(SelectUnit unit, TextPos start, TextPos end);
    void extendSelectionTo(QPoint point);
    bool inSelection(QPoint point);
    void startDrag();
    bool takesDrop(const QDropEvent *event) const;
    void showDropCaret(QPoint point);
    void scrollTowardsDrop();
    void hideDropCaret();

    NoteText m_text;
    NoteHistory m_history;
    NoteLayout m_layout;
    TextPos m_anchor;
    TextPos m_caret;
    int m_maxLength = 0;
    bool m_wantReturns = true;
    bool m_wantTabs = true;
    bool m_ansiOnly = false;
    QColor m_textColor;
    // The x that Up and Down keep over consecutive moves; -1 when none.
    int m_desiredX = -1;
    bool m_pendingVisible = false;
    bool m_syncing = false;
    bool m_layingOutBars = false;
    // The text changed inside the open edit group: announced once when it closes.
    bool m_groupChanged = false;
    bool m_caretShown = true;
    QBasicTimer m_blink;
    QBasicTimer m_dragTimer;
    QPoint m_dragPoint;
    bool m_dragging = false;
    QElapsedTimer m_sinceDoubleClick;
    // The last left press: its point, the position it put the caret at, the character under it.
    struct Press {
        QPoint point;
        TextPos hit;
        TextPos under;
    };
    Press m_press;
    SelectUnit m_selectUnit = SelectUnit::Character;
    TextPos m_unitStart;
    TextPos m_unitEnd;
    // A press inside the selection: a drag once the pointer moves far enough, else a click.
    bool m_mightDrag = false;
    // The field's own drag came down in it.
    bool m_droppedOnSelf = false;
    bool m_dropCaretShown = false;
    TextPos m_dropCaret;
    QPoint m_dropPoint;
    QBasicTimer m_dropScroll;
    QElapsedTimer m_sincePress;
    QPoint m_doubleClickPoint;
    // The caret and the selection as assistive technology was last told, as its offsets.
    struct Announced {
        int caret = 0;
        int start = 0;
        int end = 0;
    };
    Announced m_announced;
};

} // namespace controls
