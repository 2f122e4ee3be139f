/*
 * Translates between Qt's document positions and the class library's, where a line separator
 * inside a paragraph counts as two characters and the join between two pieces of a long line
 * counts as none. Caret keys, selection, copying, shown lines and triple clicks treat a row that
 * several pieces share as one line. The position and selection readers and setSelection call
 * materialize() and then convert through toWindowsPosition and toQtPosition. rowOf, built on
 * sharesRowWithPrevious and the paragraphs' layouts, gives the shown row that Home, End and
 * caretLines work on, and textBetween joins pieces without a line break for selectedText and the
 * clipboard.
 */
#include "RichEdit.h"

#include "FieldTextLayout.h"
#include "LineChunks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

namespace platform {

namespace {

// Where a paragraph starts as the class library counts: Qt counts every paragraph end as one
// character, a line break counts two and the end of a piece of a long line none; the
// paragraphs' line counts hold the difference.
int windowsStart(const QTextBlock &block)
{
    return block.position() + block.firstLineNumber() - block.blockNumber();
}

} // namespace

// A position past the document's end falls in no paragraph, so it is clamped to the last
// paragraph's end, before its paragraph separator.
int RichEdit::toWindowsPosition(int qtPosition) const
{
    // A line separator inside the paragraph before the position adds one more.
    QTextBlock block = document()->findBlock(qtPosition);
    if (!block.isValid()) {
        block = document()->lastBlock();
        qtPosition = qMin(qtPosition, block.position() + block.length() - 1);
    }
    const QString before = block.text().left(qtPosition - block.position());
    // Example: a paragraph with windowsStart 10 sits at Qt position 8 and holds a, b, a separator
    // and c. Qt 11 (the c) has one separator before it, so the result is 10 - 8 + 11 + 1 = 14,
    // which comes after a, b, CR and LF.
    return windowsStart(block) - block.position() + qtPosition + int(before.count(QChar::LineSeparator));
}

// Inverse of toWindowsPosition: a binary search finds the paragraph by its windowsStart, then a
// walk over its text uses up the rest of the position, two per line separator and one per other
// character.
int RichEdit::toQtPosition(int position) const
{
    const QTextDocument *doc = document();
    // The last paragraph that starts at or before the position.
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        // The middle rounds up so that low = middle always moves low; rounding down would loop
        // forever once high is low + 1.
        const int middle = (low + high + 1) / 2;
        if (windowsStart(doc->findBlockByNumber(middle)) <= position)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const QString text = block.text();
    // A position before the paragraph, such as a negative one in the first paragraph, is taken as
    // its start.
    int remaining = qMax(0, position - windowsStart(block));
    // Example: windowsStart 0 and text a, b, separator, c. Position 3 leaves 1 after a and b,
    // which is less than the separator's 2, so the result is Qt position 2, before the separator.
    for (int i = 0; i < text.size(); ++i) {
        const int width = text.at(i) == QChar::LineSeparator ? 2 : 1;
        if (remaining < width)
            return block.position() + i; // a position between CR and LF stays before the break
        remaining -= width;
    }
    // A position at or past the end of the text lands at the paragraph's end, before its
    // separator.
    return block.position() + int(text.size());
}

int RichEdit::caretPosition() const
{
    materialize();
    return toWindowsPosition(textCursor().position());
}

// The position is in the class library's count; the returned cursor has no selection and sits at
// the matching Qt position.
QTextCursor RichEdit::cursorAt(int position) const
{
    materialize();
    QTextCursor cursor(document());
    cursor.setPosition(toQtPosition(position));
    return cursor;
}

// When the caret sits at a join between two pieces of one long line, a plain Left or Backspace
// after the join, or Right or Delete before it, moves the caret one Qt position across the
// paragraph end, which the class library counts as no character. Shift extends the selection
// instead of moving the anchor; in every other case the caret is left as it is.
void RichEdit::stepOverJoin(const QKeyEvent *event)
{
    QTextCursor cursor = textCursor();
    const bool afterJoin = cursor.atBlockStart() && continuesLine(cursor.block());
    const bool beforeJoin = cursor.atBlockEnd() && continuesLine(cursor.block().next());
    if (!afterJoin && !beforeJoin)
        return;
    // Plain means no modifier other than Shift or Keypad is held.
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int step = 0;
    if (afterJoin && plain && (event->key() == Qt::Key_Left || (event->key() == Qt::Key_Backspace && !cursor.hasSelection())))
        step = -1;
    else if (beforeJoin && plain && (event->key() == Qt::Key_Right || (event->key() == Qt::Key_Delete && !cursor.hasSelection())))
        step = 1;
    // With a selection and no Shift, the arrow keys are left to other handling; only a
    // Shift-extended selection is moved across the join.
    if (step == 0 || (cursor.hasSelection() && !shift && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete))
        return;
    cursor.setPosition(cursor.position() + step, shift ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
}

// Returns true when it has moved the caret itself for Home, End, Up or Down held with no modifier
// but Shift or Keypad; false leaves the key to other handling.
bool RichEdit::moveAlongPieces(const QKeyEvent *event)
{
    if (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    const int key = event->key();
    if (key != Qt::Key_Home && key != Qt::Key_End && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    QTextCursor cursor = textCursor();
    const auto mode = event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    const auto inRowOfPieces = [](const QTextBlock &block) { return continuesLine(block) || continuesLine(block.next()); };
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        if (!inRowOfPieces(cursor.block()))
            return false;
        // Home and End go to the ends of the shown row, which pieces may share.
        const RowEnds row = rowOf(cursor);
        // A row made of one paragraph is left to the default Home and End.
        if (row.first == row.last)
            return false;
        if (key == Qt::Key_Home) {
            cursor.setPosition(row.first.position() + row.first.layout()->lineAt(row.firstLine).textStart(), mode);
        } else {
            const QTextLine line = row.last.layout()->lineAt(row.lastLine);
            int end = row.last.position() + line.textStart() + line.textLength();
            // The end of a wrapped line stays in that line, before the break.
            if (row.lastLine + 1 < row.last.layout()->lineCount())
                --end;
            cursor.setPosition(end, mode);
        }
        setTextCursor(cursor);
        return true;
    }
    // Up and Down go to the row above or below at the same place, whichever piece lies there.
    const QRect here = cursorRect();
    // A point 2 pixels past the caret rectangle's top or bottom falls in the neighbouring row, at
    // the caret's x.
    const QTextCursor moved = cursorForPosition(
        QPoint(here.left(), key == Qt::Key_Down ? here.bottom() + 2 : here.top() - 2));
    // Nothing is done when the caret would not move, or when neither the caret's paragraph nor the
    // target's is part of a row of pieces.
    if (moved.position() == cursor.position()
        || (!inRowOfPieces(cursor.block()) && !inRowOfPieces(moved.block())))
        return false;
    cursor.setPosition(moved.position(), mode);
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

// Collects the text between two Qt positions: paragraphs are joined with a newline unless the
// later one continues the line, and line separators become newlines. Example: a piece abc followed
// by a piece def that continues it gives abcdef; if def were its own paragraph the result would be
// abc, a newline and def.
QString RichEdit::textBetween(int from, int to) const
{
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(to);
    QString text;
    text.reserve(qMax(0, to - from));
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const int start = qMax(from - block.position(), 0);
        // length() - 1 keeps the paragraph separator out of the text.
        const int end = qMin(to - block.position(), block.length() - 1);
        if (block != first && !continuesLine(block))
            text += QLatin1Char('\n');
        text += block.text().mid(start, end - start);
        if (block == last)
            break;
    }
    return text.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

QString RichEdit::selectedText() const
{
    materialize();
    const QTextCursor cursor = textCursor();
    return textBetween(cursor.selectionStart(), cursor.selectionEnd());
}

QMimeData *RichEdit::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    // overJoin is set when any paragraph boundary inside the selection is a join between pieces.
    bool overJoin = false;
    for (QTextBlock block = first; block != last && !overJoin; block = block.next())
        overJoin = continuesLine(block.next());
    if (!overJoin)
        return QTextEdit::createMimeDataFromSelection();
    // The pieces of a long line are copied as the one line they are.
    auto *data = new QMimeData;
    // Only plain text is offered in that case, with non-breaking spaces turned into ordinary ones.
    data->setText(selectedText().replace(QChar::Nbsp, QLatin1Char(' ')));
    return data;
}

int RichEdit::selStart() const
{
    materialize();
    return toWindowsPosition(textCursor().selectionStart());
}

int RichEdit::selLength() const
{
    materialize();
    const QTextCursor cursor = textCursor();
    // Both ends are converted, so a selected line separator counts as two: a, separator, c spans 3
    // Qt positions and gives 4.
    return toWindowsPosition(cursor.selectionEnd()) - toWindowsPosition(cursor.selectionStart());
}

void RichEdit::setSelection(int start, int length)
{
    materialize();
    QTextCursor cursor(document());
    cursor.setPosition(toQtPosition(start));
    // A length of zero or less leaves a caret at start with no selection; otherwise the anchor is
    // at start and the caret at the end.
    if (length > 0)
        cursor.setPosition(toQtPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QStringList RichEdit::displayLinesOf(const QTextBlock &block) const
{
    // Asking for a paragraph's place lays it out.
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const int count = layout ? layout->lineCount() : 0;
    // Without a layout or lines, the whole text is one line, so the list is never empty;
    // displayLines relies on this when it takes the first entry.
    if (count == 0)
        return {block.text()};
    QStringList out;
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout->lineAt(i);
        QString text = block.text().mid(line.textStart(), line.textLength());
        // A line that ends at a line separator includes it, so it is chopped off the shown text.
        if (text.endsWith(QChar::LineSeparator))
            text.chop(1);
        out << text;
    }
    return out;
}

QStringList RichEdit::displayLines() const
{
    materialize();
    QStringList out;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        // A piece that goes on in the row of the one before adds its first line to that row.
        QStringList lines = displayLinesOf(block);
        // With nothing before it, a paragraph that reports a shared row keeps its lines as they
        // are.
        if (sharesRowWithPrevious(block) && !out.isEmpty())
            out.last() += lines.takeFirst();
        out += lines;
    }
    // A trailing empty line is not counted; caretLines follows the same rule for onLast.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

int RichEdit::displayLineCount() const { return displayLines().size(); }

bool RichEdit::sharesRowWithPrevious(const QTextBlock &block) const
{
    // Only a FieldTextLayout reports shared rows; with any other layout no paragraph shares a row.
    const auto *layout = qobject_cast<const FieldTextLayout *>(document()->documentLayout());
    return layout && layout->continuesRow(block);
}

// Finds the caret's line in its paragraph, then widens the row backwards while its first line is a
// paragraph's first and that paragraph shares the previous row, and forwards the same way over the
// following paragraphs. Line numbers are indices into each paragraph's layout.
RichEdit::RowEnds RichEdit::rowOf(const QTextCursor &cursor) const
{
    QTextBlock block = cursor.block();
    document()->documentLayout()->blockBoundingRect(block);
    int line = 0;
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine inBlock = layout->lineForTextPosition(cursor.positionInBlock());
        if (inBlock.isValid())
            line = inBlock.lineNumber();
    }
    RowEnds row{block, line, block, line};
    const auto lastLineOf = [](const QTextBlock &b) { return qMax(0, b.layout()->lineCount() - 1); };
    while (row.firstLine == 0 && sharesRowWithPrevious(row.first)) {
        row.first = row.first.previous();
        row.firstLine = lastLineOf(row.first);
    }
    while (row.lastLine == lastLineOf(row.last) && sharesRowWithPrevious(row.last.next())) {
        row.last = row.last.next();
        row.lastLine = 0;
    }
    return row;
}

// Reports whether the caret's row is the document's first shown line, whether it is the last, and
// whether the line below is empty. It works on the row that rowOf gives, so a row of pieces counts
// as one line.
RichEdit::CaretLines RichEdit::caretLines() const
{
    materialize();
    // The caret's shown row, which pieces of a long line may share.
    const RowEnds row = rowOf(textCursor());
    CaretLines where;
    where.onFirst = row.firstLine == 0 && row.first == document()->firstBlock();
    const QStringList own = displayLinesOf(row.last);
    // Another line of the same paragraph follows the row, so the caret is not on the last line.
    if (row.lastLine + 1 < own.size()) {
        where.onLast = false;
        where.nextEmpty = own.at(row.lastLine + 1).isEmpty();
        return where;
    }
    const QTextBlock next = row.last.next();
    // With no paragraph below, the fields not set here keep CaretLines' own values.
    if (!next.isValid())
        return where;
    const QStringList below = displayLinesOf(next);
    where.nextEmpty = below.first().isEmpty();
    // An empty last line is not counted as a line of its own.
    where.onLast = !next.next().isValid() && below.size() == 1 && where.nextEmpty;
    return where;
}

void RichEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTextEdit::mouseDoubleClickEvent(event);
    // The timer lets the next press tell a third click from a new one.
    m_sinceDoubleClick.start();
    emit doubleClicked(this);
}

void RichEdit::mousePressEvent(QMouseEvent *event)
{
    // A press counts as a third click only when it is a left press within the double-click
    // interval after a double click.
    const bool third = event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid()
        && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval();
    // Cleared so that a fourth press is not taken for another third click.
    m_sinceDoubleClick.invalidate();
    // Taken before the press, which may scroll to the end of what it selects.
    const int clicked = cursorForPosition(event->position().toPoint()).position();
    QTextEdit::mousePressEvent(event);
    // Only a third click that the base handler turned into a selection is narrowed.
    if (!third || !textCursor().hasSelection())
        return;
    // A third click selects the paragraph; here that is the line, with its break.
    const QTextBlock block = document()->findBlock(clicked);
    const QString text = block.text();
    // A paragraph with no line separator keeps the selection the base handler made.
    if (!text.contains(QChar::LineSeparator))
        return;
    const int at = clicked - block.position();
    // Example: in text a, b, separator, c, d, a click on c (offset 3) gives start 3 and, with no
    // separator after it, end 6, the paragraph length. A click on a gives 0 to 3, which covers a,
    // b and the separator.
    const int start = at > 0 ? int(text.lastIndexOf(QChar::LineSeparator, at - 1)) + 1 : 0;
    const int next = int(text.indexOf(QChar::LineSeparator, at));
    const int end = next < 0 ? int(block.length()) : next + 1;
    QTextCursor cursor(document());
    cursor.setPosition(block.position() + start);
    // The end is held to at most characterCount() - 1, the last position a cursor can take, which
    // the last paragraph's end would pass.
    cursor.setPosition(qMin(block.position() + end, document()->characterCount() - 1), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

} // namespace platform
