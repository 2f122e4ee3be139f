#include "RichEdit.h"

#include "FieldTextLayout.h"
#include "LineChunks.h"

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

bool isBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QLatin1Char('\n');
}

QString textOfLines(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    // A last line that is empty needs its own break, or it would vanish on the next read.
    if (!lines.isEmpty() && lines.last().isEmpty())
        text += QLatin1Char('\n');
    return text;
}

} // namespace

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
    document()->setDocumentLayout(new FieldTextLayout(document()));
    setAcceptRichText(false);
    setTabChangesFocus(false);
    // Each paragraph's line count holds its stored lines, so that positions counted in lines
    // are found without reading the text before them.
    connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        if (!m_filling)
            recountLines(from, from + added);
    });
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_quiet)
            emit changed(this);
    });
}

QStringList RichEdit::lines() const
{
    if (m_hasPending)
        return m_pending;
    return linesOfRawText(storedText());
}

qsizetype RichEdit::lineCount() const { return lines().size(); }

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
    m_hasPending = false;
    m_pending.clear();
    fill(newLines);
}

void RichEdit::materialize() const
{
    if (!m_hasPending)
        return;
    auto *self = const_cast<RichEdit *>(this);
    const QStringList lines = std::move(self->m_pending);
    self->m_pending.clear();
    self->m_hasPending = false;
    // Building the document is no change of the text.
    self->m_quiet = true;
    self->fill(lines);
    self->m_quiet = false;
}

QTextDocument *RichEdit::fullDocument()
{
    materialize();
    return document();
}

void RichEdit::showEvent(QShowEvent *event)
{
    materialize();
    QTextEdit::showEvent(event);
}

QString RichEdit::firstLine() const
{
    if (m_hasPending)
        return m_pending.value(0);
    const QTextBlock first = document()->firstBlock();
    if (continuesLine(first.next()))
        return lines().value(0);
    return first.text().section(QChar::LineSeparator, 0, 0);
}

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
    // Only the end of the text is read to see whether it ends with a break.
    const int characters = document()->characterCount() - 1;
    const QString tail = characters > 0 ? textBetween(characters - 1, characters) : QString();
    QString text = added.join(QLatin1Char('\n'));
    if (characters > 0 && (tail.isEmpty() || !isBreak(tail.back())))
        text.prepend(QLatin1Char('\n'));
    if (!added.isEmpty() && added.last().isEmpty())
        text += QLatin1Char('\n');
    const QTextCursor caret = textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    // An edit block of its own, so that it never merges with the typing before it.
    end.beginEditBlock();
    insertLines(end, text);
    end.endEditBlock();
    if (textCursor().anchor() != anchor || textCursor().position() != position) {
        QTextCursor kept(document());
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(kept);
    }
}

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
    clearText();
    QTextCursor cursor(document());
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(block);
    QTextCharFormat format;
    format.setFont(face);
    format.setForeground(textColor);
    setCurrentCharFormat(format);
}

void RichEdit::clearText()
{
    QTextDocument *doc = document();
    if (!doc->isEmpty()) {
        setPlainText(QString());
        return;
    }
    // A site's load empties every field more than once; an empty text set again would be laid
    // out and announced each time, so an empty field only forgets its history.
    doc->clearUndoRedoStacks();
    doc->setModified(false);
    if (!m_quiet)
        emit changed(this);
}

qsizetype RichEdit::textLength() const
{
    // The end's position as positions are counted: the paragraphs' line counts hold the
    // breaks, so the text before the last paragraph is never read.
    materialize();
    return toWindowsPosition(document()->characterCount() - 1);
}

void RichEdit::setWordWrap(bool wrap)
{
    setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichEdit::clearUndo()
{
    if (m_hasPending)
        return; // built later without any history
    document()->clearUndoRedoStacks();
}

bool RichEdit::canUndo() const { return !m_hasPending && document()->isUndoAvailable(); }

qsizetype RichEdit::room(qsizetype inserted) const
{
    if (m_maxLength <= 0)
        return inserted;
    const QTextCursor cursor = textCursor();
    const qsizetype after = textLength() - (cursor.selectionEnd() - cursor.selectionStart());
    return qBound<qsizetype>(0, m_maxLength - after, inserted);
}

void RichEdit::keyPressEvent(QKeyEvent *event)
{
    materialize();
    stepOverJoin(event);
    if (moveAlongPieces(event)) {
        event->accept();
        return;
    }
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
    if (isReturn && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A typed line break starts a line of its own, even inside a piece of a long line.
        QTextCursor cursor = textCursor();
        cursor.beginEditBlock();
        insertLines(cursor, QStringLiteral("\n"));
        cursor.endEditBlock();
        setTextCursor(cursor);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool RichEdit::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText();
}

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
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    insertLines(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

} // namespace platform
