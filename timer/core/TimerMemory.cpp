#include "TimerMemory.h"

namespace kesto {

namespace {
QStringList withLine0(QStringList lines, const QString &line0)
{
    if (lines.isEmpty())
        lines.append(line0);
    else
        lines[0] = line0;
    return lines;
}
} // namespace

QStringList noteLinesFromFile(const QStringList &fileLines)
{
    return withLine0(fileLines, QString::fromLatin1(NoteHeading));
}

QString mediaPathFromFile(const QStringList &fileLines)
{
    return fileLines.value(0);
}

QStringList fileLinesFromNote(const QStringList &noteLines, const QString &mediaPath)
{
    return withLine0(noteLines, mediaPath);
}

QString noteText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

QStringList noteLines(const QString &text)
{
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n')).replace(QChar::LineSeparator, QLatin1Char('\n'));
    QStringList lines = plain.split(QLatin1Char('\n'));
    // Only the piece left by a final break is dropped, and an empty text gives no lines.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace kesto
