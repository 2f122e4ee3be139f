// The note field's text, selection and undo, as the programs call them.
#include "NoteField.h"
#include "NoteAccessible.h"

#include <utility>

namespace controls {

NoteField::NoteField(QWidget *parent) : QAbstractScrollArea(parent), m_layout(m_text)
{
    // The factory is installed before anything else so that assistive technology meets every field
    // with the note field's own interface.
    installNoteAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    m_layout.setFont(font());
    m_layout.setViewportSize(viewport()->size());
    // Every replace of m_text passes through this listener. The layout hears of the change first,
    // then the last press is forgotten because the text moved under the pointer, and then
    // assistive technology is told.
    m_text.setChangeListener([this](const TextChange &change) {
        m_layout.textChanged(change);
        forgetPress();
        announceTextChange(change);
    });
}

NoteField::~NoteField() = default;

// An invalid colour means no colour was set, so the palette's text colour is used.
QColor NoteField::textColor() const { return m_textColor.isValid() ? m_textColor : palette().color(QPalette::Text); }

void NoteField::setLines(const QStringList &lines)
{
    commitPreedit();
    QList<platform::AnsiStandIn> replaced;
    // With ANSI only set, the lines are fitted before they are stored, and every replaced
    // character is collected for the announcement at the end.
    m_text.setLines(fittedLines(lines, &replaced));
    m_layout.reset();
    forgetPress();
    m_history.clear();
    // The default position is the start of the text.
    m_anchor = m_caret = {};
    m_desiredX = -1;
    m_pendingVisible = false;
    announceCaret();
    announceChange();
    refresh();
    // This comes after refresh, so those who hear of the replaced characters see the new text
    // already shown.
    announceReplaced(replaced, Input::Program);
}

QString NoteField::firstLine() const { return m_text.line(0); }

// This goes through setLines, so the history is emptied as for any whole load.
void NoteField::replaceFirstLine(const QString &text)
{
    QStringList all = lines();
    if (all.isEmpty())
        all << text;
    else
        all[0] = text;
    // An empty heading is an empty text, not one empty line with its break.
    if (all.size() == 1 && all.first().isEmpty())
        all.clear();
    setLines(all);
}

void NoteField::clearAll(const QString &fontFace, int pixelSize, const QColor &textColor)
{
    commitPreedit();
    QFont face = font();
    face.setFamilies({fontFace});
    if (pixelSize > 0)
        face.setPixelSize(pixelSize);
    face.setBold(false);
    face.setItalic(false);
    face.setUnderline(false);
    face.setStrikeOut(false);
    setFont(face);
    m_textColor = textColor;
    // One empty line is the empty text, so the font and the colour change but the text is not
    // replaced.
    if (m_text.lineCount() == 1 && m_text.line(0).isEmpty()) {
        // A site's load empties every field more than once: an empty field only forgets its history.
        m_history.clear();
        m_anchor = m_caret = {};
        announceCaret();
        announceChange();
        viewport()->update();
        return;
    }
    setLines({});
}

void NoteField::appendLines(const QStringList &more)
{
    if (more.isEmpty())
        return;
    commitPreedit();
    QList<platform::AnsiStandIn> replaced;
    NoteText added;
    added.setLines(fittedLines(more, &replaced));
    QString text = added.text();
    const TextPos end = m_text.end();
    // Behind the last line: a text that does not end with a break gets one first.
    if (end.column > 0)
        text.prepend(QLatin1Char('\n'));
    const TextSelection kept{m_anchor, m_caret};
    {
        const EditTransaction group = editGroup();
        edit(end, end, text, NoteHistory::Kind::Other);
        // edit put the caret behind the new text. The selection is restored inside the group, so
        // the group's close announces it at its kept place.
        m_anchor = kept.anchor;
        m_caret = kept.caret;
    }
    refresh();
    announceReplaced(replaced, Input::Program);
}

int NoteField::selStart() const { return int(m_text.position(selectionStart())); }

// Both ends are counted as the class library counts them, so a selected break adds two.
int NoteField::selLength() const { return int(m_text.position(selectionEnd()) - m_text.position(selectionStart())); }

void NoteField::select(TextPos anchor, TextPos caret)
{
    commitPreedit();
    m_anchor = m_text.clamped(anchor);
    m_caret = m_text.clamped(caret);
    m_history.breakMerge();
    m_desiredX = -1;
    restartBlink();
    ensureCaretVisible();
    announceCaret();
}

void NoteField::setSelection(int start, int length)
{
    // The sum is taken as qsizetype so that start + length cannot overflow int.
    select(m_text.posAt(start), m_text.posAt(qsizetype(start) + length));
}

void NoteField::edit(TextPos from, TextPos to, const QString &inserted, NoteHistory::Kind kind)
{
    // Both ends are clamped and put in order, so callers may pass a range past the end or a
    // reversed one.
    from = m_text.clamped(from);
    to = m_text.clamped(to);
    if (to < from)
        std::swap(from, to);
    const QString text = NoteText::withPlainBreaks(inserted);
    // Replacing nothing by nothing records no undo step and announces no change.
    if (from == to && text.isEmpty())
        return;
    const TextSelection before{m_anchor, m_caret};
    // split always gives at least one line: "ab" gives {"ab"} and "a\nb" gives {"a","b"}. The
    // removed lines are kept so the step can be undone.
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QStringList removed = m_text.replaceLines(from, to, lines);
    m_anchor = m_caret = NoteText::endOf(from, lines);
    m_history.record({from, removed, lines}, before, {m_anchor, m_caret}, kind);
    m_desiredX = -1;
    // Inside an edit group the caret is told where the group leaves it.
    if (!m_history.inGroup())
        announceCaret();
    announceChange();
}

void NoteField::announceChange()
{
    // Inside a group this only sets a flag, and the group's close emits changed once.
    if (m_history.inGroup()) {
        m_groupChanged = true;
        return;
    }
    emit changed(this);
}

void NoteField::replaceText(int start, int length, const QString &given)
{
    commitPreedit();
    QList<platform::AnsiStandIn> replaced;
    const QString text = fitted(given, &replaced);
    const TextPos from = m_text.posAt(start);
    const TextPos to = m_text.posAt(qsizetype(start) + length);
    // The caret and the selection keep their places in the text around the replaced range.
    const TextPos end = NoteText::endOf(std::min(from, to), NoteText::withPlainBreaks(text));
    // For example, replacing {0,2} to {0,5} by "xy" gives an end of {0,4}. A caret at {0,7} moves
    // to {0,6}, a caret at {3,1} stays at {3,1}, and any place inside the range goes to {0,4}.
    const auto moved = [&](TextPos p) {
        const TextPos low = std::min(from, to);
        const TextPos high = std::max(from, to);
        if (p < low)
            return p;
        if (p < high || p == low)
            return end;
        if (p.line == high.line)
            return TextPos{end.line, end.column + p.column - high.column};
        return TextPos{p.line + end.line - high.line, p.column};
    };
    const TextPos anchor = moved(m_anchor);
    const TextPos caret = moved(m_caret);
    {
        const EditTransaction group = editGroup();
        edit(from, to, text, NoteHistory::Kind::Other);
        m_anchor = anchor;
        m_caret = caret;
    }
    refresh();
    announceReplaced(replaced, Input::Program);
}

EditTransaction NoteField::editGroup()
{
    // The history reads the selection through the first function. The second runs when the group
    // closes: it announces the caret and emits changed only if an edit inside the group changed
    // the text, clearing the flag for the next group.
    return EditTransaction(
        m_history, [this] { return TextSelection{m_anchor, m_caret}; },
        [this] {
            announceCaret();
            if (std::exchange(m_groupChanged, false))
                emit changed(this);
        });
}

void NoteField::insertText(const QString &given)
{
    commitPreedit();
    QList<platform::AnsiStandIn> replaced;
    const QString text = fitted(given, &replaced);
    edit(selectionStart(), selectionEnd(), text, NoteHistory::Kind::Other);
    ensureCaretVisible();
    announceReplaced(replaced, Input::Program);
}

void NoteField::removeSelection()
{
    commitPreedit();
    if (!hasSelection())
        return;
    edit(selectionStart(), selectionEnd(), QString(), NoteHistory::Kind::Other);
    ensureCaretVisible();
}

void NoteField::afterUndoOrRedo(bool done, const TextSelection &selection)
{
    // When there was no step to undo or redo, nothing changes and nothing is announced.
    if (!done)
        return;
    // The stored selection is clamped so that it lies within the text as restored.
    m_anchor = m_text.clamped(selection.anchor);
    m_caret = m_text.clamped(selection.caret);
    m_desiredX = -1;
    announceCaret();
    announceChange();
    ensureCaretVisible();
}

void NoteField::undo()
{
    commitPreedit();
    TextSelection selection;
    // The history changes m_text itself, so the layout and assistive technology hear of it through
    // the change listener.
    const bool done = m_history.undo(m_text, &selection);
    afterUndoOrRedo(done, selection);
}

void NoteField::redo()
{
    commitPreedit();
    TextSelection selection;
    const bool done = m_history.redo(m_text, &selection);
    afterUndoOrRedo(done, selection);
}

void NoteField::selectAll()
{
    commitPreedit();
    m_anchor = {};
    m_caret = m_text.end();
    m_history.breakMerge();
    // Up and Down start again from the caret's new place.
    m_desiredX = -1;
    announceCaret();
    // On platforms with a selection clipboard, the whole text becomes its contents.
    copyToSelectionClipboard();
    viewport()->update();
}

void NoteField::setWordWrap(bool wrap)
{
    if (wrap == m_layout.wordWrap())
        return;
    m_layout.setWordWrap(wrap);
    // A wrapped text never needs a horizontal scroll bar.
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    refresh();
}

int NoteField::displayLineCount()
{
    // The viewport size is passed first, so the count matches the width shown now.
    m_layout.setViewportSize(viewport()->size());
    return m_layout.displayRowCount();
}

NoteField::Row NoteField::rowAt(int position)
{
    m_layout.setViewportSize(viewport()->size());
    const TextPos pos = m_text.posAt(position);
    // The columns are within the line and become positions by adding the line's start. For
    // example, a line starting at 10 with row columns 4 to 9 gives {14, 19}.
    const auto [first, last] = m_layout.rowColumns(pos);
    const int lineStart = int(m_text.position({pos.line, 0}));
    return {lineStart + first, lineStart + last};
}

NoteField::CaretLines NoteField::caretLines()
{
    m_layout.setViewportSize(viewport()->size());
    // Each of the three answers comes from the layout at the current viewport size.
    return {m_layout.onFirstRow(m_caret), m_layout.onLastRow(m_caret), m_layout.nextRowEmpty(m_caret)};
}

QRect NoteField::cursorRect() const { return m_layout.caretRect(m_caret); }

void NoteField::ensureCursorVisible() { ensureCaretVisible(); }

} // namespace controls
