// The comparison of the field with the model after every action.
#include "FieldRun.h"

#include "SiteFile.h"

#include <QClipboard>
#include <QGuiApplication>

namespace notemodel {

namespace {

// T must be a type QString::arg accepts, which is why callers cast to qlonglong or int.
template <typename T>
QString differs(const char *what, const T &field, const T &model)
{
    return QStringLiteral("%1: field %2, model %3").arg(QLatin1String(what)).arg(field).arg(model);
}

} // namespace

// A piece of text with its breaks, tabs and other invisible characters written out.
QString shown(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.isPrint() && c != QChar::Nbsp)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

// Maps each line through sitefile::storedLine, so the comparison is of what storing would keep.
QStringList siteFileLines(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << sitefile::storedLine(line);
    return out;
}

QString firstDifference(const QString &field, const QString &model)
{
    qsizetype i = 0;
    // i stops at the first differing index, or at the shorter length when one text is a prefix of
    // the other.
    while (i < field.size() && i < model.size() && field.at(i) == model.at(i))
        ++i;
    const qsizetype line = model.left(i).count(QLatin1Char('\n'));
    // For model "ab\ncd" and i 4: one break lies before i, so the line is 1; the last break before
    // i is at 2, so the column is 4 - 3 = 1.
    const qsizetype column = i - (i > 0 ? model.lastIndexOf(QLatin1Char('\n'), i - 1) + 1 : 0);
    // The excerpt starts up to 20 characters before the difference and runs 50 characters.
    const qsizetype from = qMax<qsizetype>(0, i - 20);
    return QStringLiteral("lengths %1 and %2 (characters), first difference at line %3 column %4: field %5, model %6")
        .arg(field.size())
        .arg(model.size())
        .arg(line)
        .arg(column)
        .arg(shown(field.mid(from, 50)), shown(model.mid(from, 50)));
}

QString FieldRun::check() const
{
    // Checks run in order and only the first mismatch is reported, so the text is compared before
    // the lines, selection, clipboard, undo, caret rows and layout.
    const QString text = m_field->storedText();
    const QString expected = m_model.text.text();
    if (text != expected)
        return QStringLiteral("text: ") + firstDifference(text, expected);
    const QStringList lines = m_field->lines();
    const QStringList expectedLines = m_model.text.lines();
    if (lines != expectedLines)
        return QStringLiteral("lines(): %1 lines, model %2; ").arg(lines.size()).arg(expectedLines.size())
            + firstDifference(lines.join(QLatin1Char('\n')), expectedLines.join(QLatin1Char('\n')));
    if (siteFileLines(lines) != siteFileLines(expectedLines))
        return QStringLiteral("the lines the site file would store differ");
    if (m_field->textLength() != m_model.text.length())
        return differs("textLength", qlonglong(m_field->textLength()), qlonglong(m_model.text.length()));
    const Selection &sel = m_model.sel;
    if (m_field->selStart() != sel.start() || m_field->selLength() != sel.length())
        return QStringLiteral("selection: field %1+%2, model %3+%4")
            .arg(m_field->selStart())
            .arg(m_field->selLength())
            .arg(sel.start())
            .arg(sel.length());
    if (m_field->caretPosition() != sel.caret)
        return differs("caret", m_field->caretPosition(), sel.caret);
    if (m_field->selectedText() != m_model.selectedText())
        return QStringLiteral("selectedText: ") + firstDifference(m_field->selectedText(), m_model.selectedText());
    const QString clipboard = QGuiApplication::clipboard()->text();
    if (clipboard != m_model.clipboard)
        return QStringLiteral("clipboard: ") + firstDifference(clipboard, m_model.clipboard);
    if (m_field->canUndo() != m_model.canUndo())
        return differs("canUndo", int(m_field->canUndo()), int(m_model.canUndo()));
    // Without wrap, each line is one row, so the model can derive the caret's row flags.
    if (!m_field->wordWrap()) {
        // One row a line: where the caret stands among the rows is known from the text.
        const controls::NoteField::CaretLines rows = m_field->caretLines();
        const QStringList &parts = m_model.text.parts();
        const int line = m_model.text.at(sel.caret).line;
        const bool onFirst = line == 0;
        const bool onLast = line + 1 >= expectedLines.size();
        // nextEmpty is true on the last part or when the following part is empty.
        const bool nextEmpty = line + 1 >= parts.size() || parts.at(line + 1).isEmpty();
        if (rows.onFirst != onFirst || rows.onLast != onLast || rows.nextEmpty != nextEmpty)
            return QStringLiteral("caretLines on line %1 of %2: field %3%4%5, model %6%7%8 (first, last, next empty)")
                .arg(line)
                .arg(parts.size())
                .arg(int(rows.onFirst))
                .arg(int(rows.onLast))
                .arg(int(rows.nextEmpty))
                .arg(int(onFirst))
                .arg(int(onLast))
                .arg(int(nextEmpty));
    }
    // An empty fault string means the layout found its pieces consistent.
    if (const QString fault = m_field->layout().piecesFault(); !fault.isEmpty())
        return QStringLiteral("the layout's pieces: ") + fault;
    return {};
}

// m_changes counts the change events since the caller reset it. Any text change needs at least one
// event, and an action that does not edit must send none even if the text is unchanged. With edits
// true, only the first rule applies.
QString FieldRun::checkChangeEvents(const ModelText &before, bool edits) const
{
    if (m_model.text != before && m_changes == 0)
        return QStringLiteral("the text changed without a change event");
    if (!edits && m_changes > 0)
        return QStringLiteral("%1 change events for an action that edits nothing").arg(m_changes);
    return {};
}

} // namespace notemodel
