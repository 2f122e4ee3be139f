/*
 * A plain-text edit field that keeps its text as lines, can put off building a long text while
 * hidden, and converts positions between Qt's count (one character per paragraph break) and a
 * count with two characters per break. setLines either builds the document at once or keeps the
 * lines in m_pending with m_hasPending set. materialize builds the document from them and is
 * called first by the methods that need the real document, while lines, firstLine, appendLines,
 * clearUndo and canUndo answer from the pending list. m_quiet holds back the changed signal while
 * the document is filled. Length limits count a break as two characters.
 */
#include "RichEdit.h"

#include "FieldLayout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>
#include <QTextDocument>
#include <QAbstractTextDocumentLayout>

namespace platform {

namespace {

// Lines a field shows directly; longer texts wait until the field is shown.
constexpr qsizetype DeferAbove = 200;
// Lines in one paragraph of a grouped view: few enough that a paragraph lays out at once.
constexpr qsizetype LinesPerGroup = 64;

// The three characters taken as line ends: the Unicode paragraph and line separators that a
// document's raw text holds for block and soft breaks, and a plain '\n'.
bool isBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

// Example: {"a", ""} gives "a\n\n", which linesOfRawText reads back as {"a", ""}; without the
// extra break, "a\n" would read back as {"a"}.
QString textOfLines(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    // A last line that is empty needs its own break, or it would vanish on the next read.
    if (!lines.isEmpty() && lines.last().isEmpty())
        text += QLatin1Char('\n');
    return text;
}

} // namespace

// Keeps every 64th '\n' as a paragraph break and turns the other breaks into line separators, so
// each paragraph holds 64 lines. At the 64th break, ++inGroup reaches 64, the first test fails,
// the second resets the count and the '\n' stays. linesOfRawText splits on both kinds, so the
// lines read back unchanged.
static QString groupedTextOfLines(const QStringList &lines)
{
    QString text = textOfLines(lines);
    qsizetype inGroup = 0;
    for (QChar &c : text) {
        if (c == QLatin1Char('\n') && ++inGroup < LinesPerGroup)
            c = QChar::LineSeparator;
        else if (c == QLatin1Char('\n'))
            inGroup = 0;
    }
    return text;
}

QStringList linesOfRawText(const QString &raw)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (isBreak(raw.at(i))) {
            lines << raw.mid(start, i - start);
            start = i + 1;
        }
    }
    if (start < raw.size())
        lines << raw.mid(start);
    return lines;
}

RichEdit::RichEdit(QWidget *parent) : QTextEdit(parent)
{
    document()->setDocumentLayout(new FieldLayout(document()));
    setAcceptRichText(false);
    setTabChangesFocus(false);
    // Every document change is passed on as changed(this) unless a quiet rebuild is under way.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_quiet)
            emit changed(this);
    });
}

QString RichEdit::rawText() const
{
    materialize();
    return document()->toRawText();
}

// Pending lines are returned as stored, without building the document; otherwise the raw text is
// split on both break kinds, so grouped line separators count as line ends too.
QStringList RichEdit::lines() const
{
    if (m_hasPending)
        return m_pending;
    return linesOfRawText(document()->toRawText());
}

qsizetype RichEdit::lineCount() const { return lines().size(); }

// Only a hidden field with more than 200 lines is deferred: the document is emptied quietly and
// changed is then emitted once here. A visible field, or a text of 200 lines or fewer, is built
// now, and setPlainText's textChanged emits changed.
void RichEdit::setLines(const QStringList &newLines)
{
    if (!isVisible() && newLines.size() > DeferAbove) {
        m_quiet = true;
        setPlainText(QString());
        m_quiet = false;
        m_pending = newLines;
        m_hasPending = true;
        emit changed(this);
        return;
    }
    // The pending lines are dropped first, so that lines() and firstLine() read the new document.
    m_hasPending = false;
    m_pending.clear();
    setPlainText(textOf(newLines));
}

QString RichEdit::textOf(const QStringList &lines) const
{
    return m_groupedLines ? groupedTextOfLines(lines) : textOfLines(lines);
}

// Const because read-only callers such as rawText and selStart call it. It returns at once when
// nothing is pending, so repeated calls cost nothing.
void RichEdit::materialize() const
{
    if (!m_hasPending)
        return;
    auto *self = const_cast<RichEdit *>(this);
    const QString text = textOf(m_pending);
    self->m_pending.clear();
    self->m_hasPending = false;
    // Building the document is no change of the text.
    self->m_quiet = true;
    self->setPlainText(text);
    self->m_quiet = false;
}

QTextDocument *RichEdit::fullDocument()
{
    materialize();
    return document();
}

// Builds the text before the base class shows the field, so that the first paint already has the
// lines.
void RichEdit::showEvent(QShowEvent *event)
{
    materialize();
    QTextEdit::showEvent(event);
}

// In a grouped view the first paragraph holds up to 64 lines joined by line separators, so only
// the part before the first separator is the first line.
QString RichEdit::firstLine() const
{
    if (m_hasPending)
        return m_pending.value(0);
    return document()->firstBlock().text().section(QChar::LineSeparator, 0, 0);
}

// Goes through the full line list and setLines, so a large hidden field stays deferred. Example:
// an empty field given "" becomes {""}, is cleared below, and ends as an empty text.
void RichEdit::replaceFirstLine(const QString &text)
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

void RichEdit::appendLines(const QStringList &more)
{
    if (more.isEmpty())
        return;
    // A name that holds a line separator becomes lines of its own, as the field would show it.
    const QStringList added = linesOfRawText(textOfLines(more));
    if (m_hasPending) {
        // A hidden field's lines are not built yet and have no history to keep.
        m_pending += added;
        emit changed(this);
        return;
    }
    // Inserted behind the last line as one undo step; the caret and the history stay.
    const QString raw = document()->toRawText();
    QString text = added.join(QLatin1Char('\n'));
    // A raw text that ends in a break already ends its last line; any other text needs a break
    // before the first added line.
    if (!raw.isEmpty() && !isBreak(raw.back()))
        text.prepend(QLatin1Char('\n'));
    // A trailing empty line gets its own break, as in textOfLines.
    if (!added.isEmpty() && added.last().isEmpty())
        text += QLatin1Char('\n');
    // The selection is saved because inserting through another cursor can move the widget's caret,
    // as happens when it sits at the end.
    const QTextCursor caret = textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // An edit block of its own, so that it never merges with the typing before it.
    end.beginEditBlock();
    end.insertText(text);
    end.endEditBlock();
    // Puts the caret back at its old anchor and position only when the insertion moved it.
    if (textCursor().anchor() != anchor || textCursor().position() != position) {
        QTextCursor kept(document());
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(kept);
    }
}

// Drops any pending lines and empties the document. The widget font is set to the face, without
// bold, italic, underline or strike-out, and a pixelSize of zero or less keeps the current size.
// The first paragraph is made left-aligned, and the character format is set so that typed text
// gets the face and the colour.
void RichEdit::clearAll(const QString &fontFace, int pixelSize, const QColor &textColor)
{
    m_hasPending = false;
    m_pending.clear();
    QFont face = font();
    face.setFamilies({fontFace});
    if (pixelSize > 0)
        face.setPixelSize(pixelSize);
    face.setBold(false);
    face.setItalic(false);
    face.setUnderline(false);
    face.setStrikeOut(false);
    setFont(face);
    setPlainText(QString());
    QTextCursor cursor(document());
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(block);
    QTextCharFormat format;
    format.setFont(face);
    format.setForeground(textColor);
    setCurrentCharFormat(format);
}

qsizetype RichEdit::textLength() const
{
    const QString raw = rawText();
    qsizetype breaks = 0;
    for (QChar c : raw) {
        if (isBreak(c))
            ++breaks;
    }
    return raw.size() + breaks;
}

void RichEdit::setWordWrap(bool wrap)
{
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

// A deferred field is built later with no history, so there is nothing to clear.
void RichEdit::clearUndo()
{
    if (m_hasPending)
        return; // built later without any history
    document()->clearUndoRedoStacks();
}

bool RichEdit::canUndo() const { return !m_hasPending && document()->isUndoAvailable(); }

// How many of `inserted` characters fit under m_maxLength when the selection is replaced; a limit
// of zero or less means no limit. Example: limit 10, length 9, 2 characters selected: 7 remain, so
// 3 fit, and qBound caps this at `inserted` and raises a negative room to 0.
qsizetype RichEdit::room(qsizetype inserted) const
{
    if (m_maxLength <= 0)
        return inserted;
    const QTextCursor cursor = textCursor();
    const qsizetype after = textLength() - (cursor.selectionEnd() - cursor.selectionStart());
    return qBound<qsizetype>(0, m_maxLength - after, inserted);
}

// Builds the text first, so that the key acts on the real document. A Return counts as two
// characters. Printable text typed without Ctrl or Alt is refused with a beep unless all of it
// fits; all other keys go to the base class.
void RichEdit::keyPressEvent(QKeyEvent *event)
{
    materialize();
    const bool isReturn = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReturn && !m_wantReturns) {
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool inserts = isReturn || (!text.isEmpty() && text.at(0).isPrint());
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && room(isReturn ? 2 : text.size()) < (isReturn ? 2 : text.size())) {
        QApplication::beep();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool RichEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

// "\r\n" is replaced before the lone '\r', so a CRLF pair becomes one break, not two. A field that
// takes no returns keeps only the first line.
void RichEdit::insertFromMimeData(const QMimeData *source)
{
    materialize();
    if (!source->hasText())
        return;
    QString text = source->text();
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Unicode line and paragraph separators are stored as ordinary line breaks, so that
    // positions in the field count them as every other break.
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    if (!m_wantReturns)
        text = text.section(QLatin1Char('\n'), 0, 0);
    if (m_maxLength > 0) {
        // Cut the pasted text to what fits, counting a line break as two characters.
        qsizetype fits = room(text.size() + text.count(QLatin1Char('\n')));
        qsizetype keep = 0;
        for (qsizetype used = 0; keep < text.size(); ++keep) {
            used += text.at(keep) == QLatin1Char('\n') ? 2 : 1;
            if (used > fits)
                break;
        }
        text.truncate(keep);
    }
    textCursor().insertText(text);
}

} // namespace platform

namespace platform {

// Adds one for each paragraph before the position, so that every paragraph break counts as two.
// Example: paragraphs "ab" and "cd": Qt position 3, before 'c', lies in paragraph 1 and becomes 4.
// A position past the end adds blockCount() - 1.
int RichEdit::toWindowsPosition(int qtPosition) const
{
    // Qt counts a paragraph break as one character.
    const QTextBlock block = document()->findBlock(qtPosition);
    return qtPosition + (block.isValid() ? block.blockNumber() : document()->blockCount() - 1);
}

// Walks the paragraphs, taking off each one's text length plus two for its break. Example: "ab"
// and "cd": position 4 leaves 0 at the second paragraph and gives 3; position 3 leaves -1 and
// gives 2, the end of "ab". A negative position is treated as 0, and a position past the end is
// clamped in the last paragraph.
int RichEdit::toQtPosition(int position) const
{
    int remaining = qMax(0, position);
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        if (remaining <= length || !block.next().isValid())
            return block.position() + qMin(remaining, length);
        remaining -= length + 2;
        if (remaining < 0)
            return block.position() + length; // between CR and LF
    }
    return 0;
}

int RichEdit::selStart() const
{
    materialize();
    return toWindowsPosition(textCursor().selectionStart());
}

// Both ends are converted, so the length counts each selected break as two.
int RichEdit::selLength() const
{
    materialize();
    const QTextCursor cursor = textCursor();
    return toWindowsPosition(cursor.selectionEnd()) - toWindowsPosition(cursor.selectionStart());
}

// A length of zero or less only places the caret at start.
void RichEdit::setSelection(int start, int length)
{
    materialize();
    QTextCursor cursor(document());
    cursor.setPosition(toQtPosition(start));
    if (length > 0)
        cursor.setPosition(toQtPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

// Returns the paragraph's wrapped display lines, cut from its text by each line's start and
// length. A paragraph with no layout or no lines gives its whole text as one line, so the list is
// never empty.
QStringList RichEdit::displayLinesOf(const QTextBlock &block) const
{
    // Asking for a paragraph's place lays it out.
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    const int count = layout ? layout->lineCount() : 0;
    if (count == 0)
        return {block.text()};
    QStringList out;
    for (int i = 0; i < count; ++i) {
        const QTextLine line = layout->lineAt(i);
        out << block.text().mid(line.textStart(), line.textLength());
    }
    return out;
}

// Dropping one trailing empty display line keeps the empty line after a final break from counting;
// an empty document gives an empty list.
QStringList RichEdit::displayLines() const
{
    materialize();
    QStringList out;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        out += displayLinesOf(block);
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

int RichEdit::displayLineCount() const { return displayLines().size(); }

// Finds the caret's display line within its paragraph. If more display lines follow in that
// paragraph, the caret is not on the last line, and nextEmpty tells whether the next one is empty.
// Otherwise the next paragraph decides. With no next paragraph, `where` is returned as initialised
// apart from onFirst. onLast is set only when the next paragraph is the final one and is a single
// empty display line.
RichEdit::CaretLines RichEdit::caretLines() const
{
    materialize();
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QStringList own = displayLinesOf(block);
    int line = 0;
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine inBlock = layout->lineForTextPosition(cursor.positionInBlock());
        if (inBlock.isValid())
            line = inBlock.lineNumber();
    }
    CaretLines where;
    where.onFirst = line == 0 && block == document()->firstBlock();
    if (line + 1 < own.size()) {
        where.onLast = false;
        where.nextEmpty = own.at(line + 1).isEmpty();
        return where;
    }
    const QTextBlock next = block.next();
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
    // The base class handles the click first, so the word is already selected when doubleClicked
    // is emitted.
    QTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked(this);
}

} // namespace platform
