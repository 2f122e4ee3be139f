// The writer of the Rich Text Format and the file functions around writer and reader.
#include "RtfText.h"

#include "AnsiTextFile.h"
#include "RtfUnits.h"

namespace platform {

namespace {

bool plain(char16_t u) { return u >= 0x20 && u < 0x7F && u != '\\' && u != '{' && u != '}' && u != ';'; }

// A line break in a font name is kept as the character it is, not written as a break.
void appendEscaped(QByteArray &out, const QString &text, bool inText = true)
{
    const QChar *s = text.constData();
    const qsizetype n = text.size();
    // Plain characters go straight into the room made for them; the first other one ends that.
    const qsizetype start = out.size();
    out.resize(start + n);
    char *d = out.data() + start;
    qsizetype i = 0;
    while (i < n && plain(s[i].unicode())) {
        d[i] = char(s[i].unicode());
        ++i;
    }
    out.truncate(start + i);
    for (; i < n; ++i) {
        const char16_t u = s[i].unicode();
        if (plain(u)) {
            out += char(u);
        } else if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (inText && (u == QChar::LineSeparator || u == QChar::ParagraphSeparator)) {
            out += "\\line ";
        } else {
            // A ";" as an escape too, so that it never ends a name in the font table.
            const int ansi = ansiByte(u);
            if (ansi >= 0)
                out += "\\'" + QByteArray::number(ansi, 16).rightJustified(2, '0');
            else // UTF-16 units, signed as the format has them, each with a "?" for old readers
                out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
}

QByteArray formatWords(const RtfContent &content)
{
    QByteArray words = "\\pard\\f0";
    if (content.pixelSize > 0)
        words += "\\fs" + QByteArray::number(rtfunits::halfPointsOfPixels(content.pixelSize));
    if (content.bold)
        words += "\\b";
    if (content.italic)
        words += "\\i";
    if (content.underline)
        words += "\\ul";
    if (content.strikeOut)
        words += "\\strike";
    if (content.color.isValid())
        words += "\\cf1";
    return words;
}

} // namespace

bool RtfContent::operator==(const RtfContent &other) const
{
    return lines == other.lines && fontFace == other.fontFace && pixelSize == other.pixelSize && bold == other.bold
        && italic == other.italic && underline == other.underline && strikeOut == other.strikeOut
        && color == other.color;
}

QByteArray rtfBytes(const RtfContent &content)
{
    qsizetype size = 512 + content.fontFace.size() * 8;
    for (const QString &line : content.lines)
        size += line.size() + 6;
    QByteArray out;
    out.reserve(size);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\r\n{\\fonttbl{\\f0\\fnil ";
    appendEscaped(out, content.fontFace, false);
    out += ";}}\r\n{\\colortbl ;";
    if (content.color.isValid()) {
        const QColor &c = content.color;
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ';';
    }
    out += "}\r\n\\uc1\r\n" + formatWords(content) + "\r\n";
    // One paragraph a line; a last line that is empty stands for a break at the end.
    const qsizetype n = content.lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        appendEscaped(out, content.lines[i]);
        if (i + 1 < n || content.lines[i].isEmpty())
            out += "\\par";
        out += "\r\n";
    }
    out += "}\r\n";
    return out;
}

bool writeRtfFile(const QString &path, const RtfContent &content, QString *error)
{
    return writeFileBytes(path, rtfBytes(content), error);
}

bool readRtfFile(const QString &path, RtfContent *content, QString *error)
{
    const BytesRead read = readFileBytes(path);
    if (read.status != ReadStatus::Ok) {
        if (error)
            *error = read.error;
        return false;
    }
    // Line ends carry no meaning inside the format: the text is read whole.
    if (!readRtf(read.bytes, content)) {
        if (error)
            *error = QStringLiteral("Die Datei enthält kein Dokument im Rich Text Format.");
        return false;
    }
    return true;
}

} // namespace platform
