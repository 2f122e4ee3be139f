// The writer of the Rich Text Format and the file functions around writer and reader.
#include "RtfText.h"

#include "AnsiTextFile.h"
#include "RtfUnits.h"

namespace platform {

namespace {

void appendEscaped(QString &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator || u == QChar::ParagraphSeparator) {
            out += QLatin1String("\\line ");
        } else if (u >= 0x20 && u < 0x7F && u != ';') {
            out += c;
        } else {
            // A ";" as an escape, so that it never ends a name in the font table.
            const QByteArray ansi = encodeAnsi(QString(c));
            if (ansi.size() == 1 && (ansi[0] != '?' || u == '?'))
                out += QStringLiteral("\\'%1").arg(uchar(ansi[0]), 2, 16, QLatin1Char('0'));
            else // UTF-16 units, signed as the format has them, each with a "?" for old readers
                out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
}

QString formatWords(const RtfContent &content)
{
    QString words = QStringLiteral("\\pard\\f0");
    if (content.pixelSize > 0)
        words += QStringLiteral("\\fs%1").arg(rtfunits::halfPointsOfPixels(content.pixelSize));
    if (content.bold)
        words += QLatin1String("\\b");
    if (content.italic)
        words += QLatin1String("\\i");
    if (content.underline)
        words += QLatin1String("\\ul");
    if (content.strikeOut)
        words += QLatin1String("\\strike");
    if (content.color.isValid())
        words += QLatin1String("\\cf1");
    return words;
}

} // namespace

bool RtfContent::operator==(const RtfContent &other) const
{
    return lines == other.lines && fontFace == other.fontFace && pixelSize == other.pixelSize && bold == other.bold
        && italic == other.italic && underline == other.underline && strikeOut == other.strikeOut
        && color == other.color;
}

QStringList rtfLines(const RtfContent &content)
{
    QString fontTable = QStringLiteral("{\\fonttbl{\\f0\\fnil ");
    appendEscaped(fontTable, content.fontFace);
    fontTable += QLatin1String(";}}");
    QString colourTable = QStringLiteral("{\\colortbl ;");
    if (content.color.isValid()) {
        const QColor &c = content.color;
        colourTable += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    }
    colourTable += QLatin1Char('}');

    QStringList out;
    out.reserve(content.lines.size() + 6);
    out << QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0") << fontTable << colourTable
        << QStringLiteral("\\uc1") << formatWords(content);
    // One paragraph a line; a last line that is empty stands for a break at the end.
    const qsizetype n = content.lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        QString line;
        appendEscaped(line, content.lines[i]);
        if (i + 1 < n || content.lines[i].isEmpty())
            line += QLatin1String("\\par");
        out << line;
    }
    out << QStringLiteral("}");
    return out;
}

bool writeRtfFile(const QString &path, const RtfContent &content, QString *error)
{
    return writeAnsiLines(path, rtfLines(content), error);
}

bool readRtfFile(const QString &path, RtfContent *content, QString *error)
{
    const BytesRead read = readFileBytes(path);
    if (read.status != ReadStatus::Ok) {
        if (error)
            *error = read.error.isEmpty() ? QStringLiteral("file not found") : read.error;
        return false;
    }
    // Line ends carry no meaning inside the format: the text is read whole.
    if (!readRtf(decodeAnsi(read.bytes), content)) {
        if (error)
            *error = QStringLiteral("not a Rich Text Format document");
        return false;
    }
    return true;
}

} // namespace platform
