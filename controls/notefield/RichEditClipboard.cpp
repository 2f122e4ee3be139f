// Cut, copy and paste of the note field: plain text with "\n" between the lines.
#include "RichEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace platform {

QString RichEdit::pasteable(const QString &text) const
{
    QString plain = NoteText::withPlainBreaks(text);
    if (!m_wantReturns)
        plain = plain.section(QLatin1Char('\n'), 0, 0);
    if (m_maxLength > 0) {
        // Cut to what fits, a line break counting two.
        const qsizetype fits = std::max<qsizetype>(0, room());
        qsizetype keep = 0;
        for (qsizetype used = 0; keep < plain.size(); ++keep) {
            used += plain.at(keep) == QLatin1Char('\n') ? 2 : 1;
            if (used > fits)
                break;
        }
        // A character of two code units that does not fit whole is left out.
        if (keep > 0 && keep < plain.size() && plain.at(keep - 1).isHighSurrogate() && plain.at(keep).isLowSurrogate())
            --keep;
        plain.truncate(keep);
    }
    return plain;
}

void RichEdit::copy()
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void RichEdit::cut()
{
    if (!hasSelection())
        return;
    copy();
    removeSelection();
}

void RichEdit::paste()
{
    commitPreedit();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    const QString text = pasteable(data->text());
    if (text.isEmpty() && !hasSelection())
        return;
    insertText(text);
}

} // namespace platform
