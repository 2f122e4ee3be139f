/*
 * Builds the named starting texts that model runs load, and reads and writes the one-line run
 * description that refers to them. startLines maps each name from startNames to a list of lines,
 * built from shortLines, codePageLines, wordsLine and lettersLine, and reports unknown names
 * through ok. RunSetup::toString prints start, wrap, max, returns and window as blank-separated
 * key=value items, and RunSetup::parse reads them back. A "max=+N" item is resolved only after
 * every item is read, by measuring the chosen start through ModelText, so it may stand before or
 * after "start=".
 */
#include "StartFields.h"

#include "FieldRun.h"
#include "ModelText.h"

#include "AnsiTextFile.h"

#include <QByteArray>

namespace notemodel {

namespace {

// Every character of the Windows code page but the line breaks and NUL, spread over 130 lines
// of two to five characters that overlap, so that each one stands at a line's start, inside
// and at its end somewhere.
QStringList codePageLines()
{
    // Bytes 1 to 255 without LF and CR: 253 bytes, since NUL is skipped by starting at 1.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r')
            bytes += char(b);
    const QString all = platform::decodeAnsi(bytes);
    // Doubled so that a slice starting near the end of the first copy runs on into the second
    // instead of coming out short.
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
        // Every index divisible by 63 is empty (0, 63, 126 and 189 for 200 lines). This test wins
        // over the others, so i=1 gives the address line and i=2 the punctuation line.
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
    // The loop stops after a whole word of nine characters, so it overshoots by at most eight
    // before the truncate.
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
    // Every slot is written below; a length of 0 gives an empty string.
    QString line(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        line[i] = QChar(u'a' + i % 26);
    return line;
}

QStringList startNames()
{
    return {"empty", "short200", "codepage", "pieces", "case1", "letters25k", "huge", "rich6", "heading", "bidi"};
}

QStringList startLines(const QString &name, bool *ok)
{
    // ok is optional, and it is set to false only when no name matched.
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
        // Both long lines replace short ones, so the start still has 100 lines.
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
        // The inserted text is exactly 19 characters, so the line stays 70,000 long.
        line.replace(35000, 19, QStringLiteral(" www.example.org/x "));
        lines[100] = line;
        return lines;
    }
    if (name == QLatin1String("heading"))
        return {QStringLiteral("Kopfzeile mit Text")};
    if (name == QLatin1String("bidi")) {
        // Hebrew and Arabic beside Latin text and numbers, right-to-left lines alone, and one
        // mixed line long enough for pieces.
        const QStringList kinds{QStringLiteral("abc \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD def"),
                                QStringLiteral("\u05E9\u05DC\u05D5\u05DD 123 \u05E2\u05D5\u05DC\u05DD"),
                                QStringLiteral("\u0645\u0631\u062D\u0628\u0627 world \u0628\u0643"),
                                QStringLiteral("a\u200F(b) \u05D0.\u05D1, c"), QString()};
        QStringList lines;
        for (int i = 0; i < 60; ++i)
            lines << kinds.at(i % kinds.size());
        QString mixed;
        while (mixed.size() < 12000)
            mixed += kinds.at(mixed.size() % 4) + QLatin1Char(' ');
        lines[30] = mixed;
        return lines;
    }
    if (ok)
        *ok = false;
    return {};
}

QString RunSetup::toString() const
{
    // An empty window prints as "-", which parse turns back into an empty string. A relative "+N"
    // maximum is printed as the number it resolved to.
    return QStringLiteral("start=%1 wrap=%2 max=%3 returns=%4 window=%5")
        .arg(start)
        .arg(wordWrap ? 1 : 0)
        .arg(maxLength)
        .arg(wantReturns ? 1 : 0)
        .arg(window.isEmpty() ? QStringLiteral("-") : window);
}

bool RunSetup::parse(const QString &text, RunSetup *setup)
{
    RunSetup s;
    // -1 means no relative maximum was given; "max=+0" gives 0 and still counts.
    int room = -1;
    for (const QString &item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = item.section(QLatin1Char('='), 0, 0);
        // Everything after the first '=', later '=' signs included. An item without '=' has an
        // empty value.
        const QString value = item.section(QLatin1Char('='), 1);
        // An unknown key makes the whole text fail, and setup is left unwritten. wrap is on only
        // for "1"; returns is on for anything but "0", an empty value too. A non-numeric max reads
        // as 0.
        if (key == QLatin1String("start"))
            s.start = value;
        else if (key == QLatin1String("wrap"))
            s.wordWrap = value == QLatin1String("1");
        else if (key == QLatin1String("max") && value.startsWith(QLatin1Char('+')))
            room = value.mid(1).toInt();
        else if (key == QLatin1String("max"))
            s.maxLength = value.toInt();
        else if (key == QLatin1String("returns"))
            s.wantReturns = value != QLatin1String("0");
        else if (key == QLatin1String("window"))
            s.window = value == QLatin1String("-") ? QString() : value;
        else
            return false;
    }
    // "max=+40": room for 40 more characters than the start holds.
    if (room >= 0)
        s.maxLength = ModelText::fromLines(startLines(s.start)).length() + room;
    *setup = s;
    // For "start=heading max=+40" the maximum is 40 above the length ModelText reports for the one
    // line "Kopfzeile mit Text".
    return true;
}

} // namespace notemodel
