/*
 * Breaks text lines into pages of fixed-width rows: tabs expand to stops every eight columns, a
 * line longer than the column count wraps into several rows, and a new page starts once the last
 * one holds rowsPerPage rows.
 */
#include "TextPages.h"

#include <QtGlobal>

namespace platform {

namespace {

QString expandTabs(const QString &line)
{
    if (!line.contains(QLatin1Char('\t')))
        return line;
    QString out;
    for (const QChar c : line) {
        // The spaces reach the next multiple of eight: at column 3 a tab adds 5, at column 8 it
        // adds 8.
        if (c == QLatin1Char('\t'))
            out += QString(8 - out.size() % 8, QLatin1Char(' '));
        else
            out += c;
    }
    return out;
}

} // namespace

QList<QStringList> layoutTextPages(const QStringList &lines, int columns, int rowsPerPage)
{
    // Values below 1 become 1, so the wrapping loop always advances.
    columns = qMax(1, columns);
    rowsPerPage = qMax(1, rowsPerPage);
    QList<QStringList> pages;
    auto addRow = [&](const QString &row) {
        if (pages.isEmpty() || pages.last().size() >= rowsPerPage)
            pages.append(QStringList());
        pages.last() << row;
    };
    for (const QString &line : lines) {
        const QString text = expandTabs(line);
        // An empty line still takes a row; the wrapping loop would add none for it.
        if (text.isEmpty()) {
            addRow(text);
            continue;
        }
        for (qsizetype at = 0; at < text.size(); at += columns)
            addRow(text.mid(at, columns));
    }
    return pages;
}

} // namespace platform
