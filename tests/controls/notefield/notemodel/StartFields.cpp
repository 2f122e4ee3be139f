#include "StartFields.h"

#include "AnsiTextFile.h"

#include <QByteArray>

namespace notemodel {

namespace {

// Every character of the Windows code page but the line breaks and NUL, spread over 130 lines
// of two to five characters that overlap, so that each one stands at a line's start, inside
// and at its end somewhere.
QStringList codePageLines()
{
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r')
            bytes += char(b);
    const QString all = platform::decodeAnsi(bytes);
    const QString twice = all + all;
    QStringList lines;
    for (int i = 0; i < 130; ++i)
        lines << twice.mid(i * 2, 2 + i % 4);
    return lines;
}

QStringList shortLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        if (i % 63 == 0)
            lines << QString(); // empty lines at the edges of the groups of 64
        else if (i % 10 == 1)
            lines << QStringLiteral("Zeile %1: Grüße an www.example.org/x und hans@example.org").arg(i);
        else if (i % 17 == 2)
            lines << QStringLiteral("a.b,c?d!e  f\tg-h %1").arg(i);
        else
            lines << QStringLiteral("line %1").arg(i);
    }
    return lines;
}

} // namespace

QString wordsLine(int length)
{
    QString line;
    line.reserve(length + 9);
    for (int k = 0; line.size() < length; ++k) {
        for (int j = 0; j < 8; ++j)
            line += QChar(u'a' + (k * 7 + j * 3) % 26);
        line += QLatin1Char(' ');
    }
    line.truncate(length);
    return line;
}

QString lettersLine(int length)
{
    QString line(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        line[i] = QChar(u'a' + i % 26);
    return line;
}

QStringList startNames()
{
    return {"empty", "short200", "codepage", "pieces", "case1", "letters25k", "huge", "rich6", "heading"};
}

QStringList startLines(const QString &name, bool *ok)
{
    if (ok)
        *ok = true;
    if (name == QLatin1String("empty"))
        return {};
    if (name == QLatin1String("short200"))
        return shortLines(200);
    if (name == QLatin1String("codepage"))
        return codePageLines();
    if (name == QLatin1String("pieces"))
        return {QStringLiteral("vorher"), wordsLine(9999),  lettersLine(9999),  wordsLine(10000),
                lettersLine(10000),       wordsLine(10001), lettersLine(10001), QStringLiteral("nachher")};
    if (name == QLatin1String("case1"))
        return {QStringLiteral("first"), wordsLine(25000), QStringLiteral("last")};
    if (name == QLatin1String("huge")) {
        // Long lines beside the end of the first group of 64 lines.
        QStringList lines = shortLines(100);
        lines[40] = wordsLine(70000);
        lines[64] = lettersLine(70000);
        return lines;
    }
    if (name == QLatin1String("letters25k"))
        return {QStringLiteral("vorher"), lettersLine(25000), QStringLiteral("nachher")};
    if (name == QLatin1String("rich6")) {
        // One address in the whole field, in the middle of a line of 70,000 characters.
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines << QStringLiteral("Zeile %1").arg(i);
        QString line = lettersLine(70000);
        line.replace(35000, 19, QStringLiteral(" www.example.org/x "));
        lines[100] = line;
        return lines;
    }
    if (name == QLatin1String("heading"))
        return {QStringLiteral("Kopfzeile mit Text")};
    if (ok)
        *ok = false;
    return {};
}

} // namespace notemodel
