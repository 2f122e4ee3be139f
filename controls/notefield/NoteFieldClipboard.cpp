// Cut, copy and paste of the note field: plain text with "\n" between the lines; and what comes
// in made to fit the field (its breaks, its code page, its maximum length).
#include "NoteField.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTextBoundaryFinder>

namespace controls {

namespace {

// The selection as the X selection holds it: its lines taken as they are (the strings are
// shared, not copied), joined into a text only when another program asks for it.
class SelectedLines : public QMimeData {
public:
    SelectedLines(QStringList lines, int fromColumn, int toColumn)
        : m_lines(std::move(lines)), m_from(fromColumn), m_to(toColumn)
    {
    }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString &format) const override { return format == QLatin1String("text/plain"); }

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override
    {
        if (format != QLatin1String("text/plain") || m_lines.isEmpty())
            return {};
        if (m_lines.size() == 1)
            return m_lines.constFirst().mid(m_from, m_to - m_from);
        QString text = m_lines.constFirst().mid(m_from);
        for (qsizetype i = 1; i + 1 < m_lines.size(); ++i) {
            text += QLatin1Char('\n');
            text += m_lines.at(i);
        }
        text += QLatin1Char('\n');
        text += QStringView(m_lines.constLast()).left(m_to);
        return text;
    }

private:
    QStringList m_lines;
    int m_from;
    int m_to;
};

} // namespace

void NoteField::copyToSelectionClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!hasSelection() || !clipboard->supportsSelection())
        return;
    const TextPos from = selectionStart();
    const TextPos to = selectionEnd();
    const QStringList lines = m_text.allLines().mid(from.line, to.line - from.line + 1);
    clipboard->setMimeData(new SelectedLines(lines, from.column, to.column), QClipboard::Selection);
}

QString NoteField::fitted(const QString &text, QList<platform::AnsiStandIn> *replaced) const
{
    if (!m_ansiOnly)
        return text;
    platform::AnsiFit fit = platform::fitToAnsi(text);
    if (replaced)
        *replaced += fit.replaced;
    return fit.text;
}

QStringList NoteField::fittedLines(QStringList lines, QList<platform::AnsiStandIn> *replaced) const
{
    if (m_ansiOnly)
        *replaced += platform::fitLinesToAnsi(lines);
    return lines;
}

void NoteField::announceReplaced(const QList<platform::AnsiStandIn> &replaced, Input input)
{
    if (!replaced.isEmpty())
        emit charactersReplaced(this, replaced, input);
}

QString NoteField::pasteable(const QString &text, QList<platform::AnsiStandIn> *replaced) const
{
    QString plain = NoteText::withPlainBreaks(text);
    if (!m_wantReturns)
        plain = plain.section(QLatin1Char('\n'), 0, 0);
    if (m_maxLength > 0) {
        // Cut to what fits, whole characters only, each counted as the field will hold it (a
        // line break counting two).
        const qsizetype fits = std::max<qsizetype>(0, room());
        qsizetype used = 0;
        qsizetype keep = 0;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, plain);
        while (keep < plain.size()) {
            qsizetype next = characters.toNextBoundary();
            if (next <= keep)
                next = plain.size();
            const QString character = plain.mid(keep, next - keep);
            used += NoteText::windowsLength(m_ansiOnly && !platform::fitsAnsi(character) ? platform::ansiStandIn(character) : character);
            if (used > fits)
                break;
            keep = next;
        }
        plain.truncate(keep);
    }
    return fitted(plain, replaced);
}

void NoteField::insertInput(const QString &text, Input input)
{
    QList<platform::AnsiStandIn> replaced;
    const QString pasted = pasteable(text, &replaced);
    if (!pasted.isEmpty() || hasSelection()) {
        edit(selectionStart(), selectionEnd(), pasted, NoteHistory::Kind::Other);
        ensureCaretVisible();
    }
    announceReplaced(replaced, input);
}

void NoteField::copy()
{
    if (hasSelection())
        QGuiApplication::clipboard()->setText(selectedText());
}

void NoteField::cut()
{
    if (!hasSelection())
        return;
    copy();
    removeSelection();
}

void NoteField::paste()
{
    commitPreedit();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return;
    insertInput(data->text(), Input::Pasted);
}

} // namespace controls
