// Input methods in the note field: the text being composed is shown at the caret with the
// method's formats and its own caret, as Qt's text fields show it; what the method commits is
// typed through the field's one way for typed text; and the method's questions are answered
// from the caret's line.
#include "NoteField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>

namespace controls {

void NoteField::commitPreedit()
{
    if (!m_layout.hasPreedit())
        return;
    // The method gives what it composed as a commit, if it will; what is left goes.
    if (hasFocus())
        QGuiApplication::inputMethod()->commit();
    if (m_layout.hasPreedit()) {
        m_layout.clearPreedit();
        viewport()->update();
    }
}

void NoteField::inputMethodEvent(QInputMethodEvent *event)
{
    event->accept();
    const bool composing = m_layout.hasPreedit();
    m_layout.clearPreedit();
    const QString &preedit = event->preeditString();
    const QString &commit = event->commitString();
    if (event->replacementLength() > 0 || (event->replacementStart() != 0 && !commit.isEmpty())) {
        // The method replaces text around the caret, counted in the caret's line.
        const int length = int(m_text.line(m_caret.line).size());
        const int from = std::clamp(m_caret.column + event->replacementStart(), 0, length);
        const int to = std::clamp(from + event->replacementLength(), from, length);
        select({m_caret.line, from}, {m_caret.line, to});
    }
    if (!commit.isEmpty())
        typeText(commit);
    else if (hasSelection() && (event->replacementLength() > 0 || (!preedit.isEmpty() && !composing)))
        removeSelection(); // composing begins over a selection, which goes, as in Qt's fields
    QList<QTextLayout::FormatRange> formats;
    int caret = int(preedit.size());
    for (const QInputMethodEvent::Attribute &a : event->attributes()) {
        if (a.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = qvariant_cast<QTextFormat>(a.value).toCharFormat();
            if (format.isValid())
                formats.append({a.start, a.length, format});
        } else if (a.type == QInputMethodEvent::Cursor) {
            caret = a.length > 0 ? a.start : -1;
        } else if (a.type == QInputMethodEvent::Selection && preedit.isEmpty()) {
            // A selection in the caret's line, as the method counts it there.
            const int length = int(m_text.line(m_caret.line).size());
            const int anchor = std::clamp(a.start, 0, length);
            select({m_caret.line, anchor}, {m_caret.line, std::clamp(a.start + a.length, 0, length)});
        }
    }
    if (!preedit.isEmpty())
        m_layout.setPreedit(selectionStart(), preedit, formats, caret);
    restartBlink();
    ensureCaretVisible();
    updateMicroFocus();
}

QVariant NoteField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QString &line = m_text.line(m_caret.line);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return m_layout.caretRect(m_caret);
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return m_caret.column;
    case Qt::ImAnchorPosition:
        return m_anchor.line == m_caret.line ? m_anchor.column : m_caret.column;
    case Qt::ImSurroundingText:
        return line;
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return m_maxLength > 0 ? QVariant(m_maxLength) : QVariant();
    case Qt::ImHints:
        return int(m_wantReturns ? Qt::ImhMultiLine : Qt::ImhNone);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace controls
