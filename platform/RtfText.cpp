/*
 * Writes a QTextDocument as Rich Text Format lines and reads or writes such files through the ANSI
 * file helpers. rtfLines walks every paragraph and its fragments and writes each fragment as a
 * group with its font index, size, style and colour. Along the way it gathers the fonts and
 * colours into tables that are put before the body. Font 0 is the document's default font,
 * matching \deff0, and colour entry 0 is left empty as the automatic colour, as the reader
 * expects. Reading decodes the whole file and hands it to readRtf.
 */
#include "RtfText.h"

#include "AnsiTextFile.h"
#include "LineChunks.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace platform {

namespace {

QString familyOf(const QTextCharFormat &format, const QTextDocument &document)
{
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.first().isEmpty())
            return families.first();
    }
    return document.defaultFont().family();
}

// The flags are tested in this order, so a combination takes the first match, and left or no
// alignment gives \ql.
const char *alignmentWord(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignHCenter)
        return "\\qc";
    if (alignment & Qt::AlignRight)
        return "\\qr";
    if (alignment & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

void appendEscaped(QString &out, const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u == QChar::LineSeparator) {
            out += QLatin1String("\\line ");
        } else if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            const QByteArray ansi = encodeAnsi(QString(c));
            if (ansi.size() == 1 && (ansi[0] != '?' || u == '?'))
                out += QStringLiteral("\\'%1").arg(uchar(ansi[0]), 2, 16, QLatin1Char('0'));
            else // UTF-16 units, signed as the format has them, each with a "?" for old readers
                out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
}

} // namespace

// fonts starts with the default family, so that it is entry 0; the lambdas return the index of an
// existing entry or add a new one.
QStringList rtfLines(const QTextDocument &document)
{
    QStringList fonts{document.defaultFont().family()};
    QList<QColor> colours;
    auto fontIndex = [&](const QString &family) {
        qsizetype i = fonts.indexOf(family);
        if (i < 0) {
            fonts << family;
            i = fonts.size() - 1;
        }
        return i;
    };
    auto colourIndex = [&](const QColor &colour) {
        qsizetype i = colours.indexOf(colour);
        if (i < 0) {
            colours << colour;
            i = colours.size() - 1;
        }
        return i + 1; // entry 0 is the automatic colour
    };

    QStringList body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line = QLatin1String("\\pard") + QLatin1String(alignmentWord(block.blockFormat().alignment()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            // Every fragment names its font, including the default one.
            line += QStringLiteral("{\\f%1").arg(fontIndex(familyOf(format, document)));
            if (format.fontPointSize() > 0)
                line += QStringLiteral("\\fs%1").arg(qRound(format.fontPointSize() * 2));
            if (format.fontWeight() >= QFont::Bold)
                line += QLatin1String("\\b");
            if (format.fontItalic())
                line += QLatin1String("\\i");
            if (format.fontUnderline())
                line += QLatin1String("\\ul");
            if (format.fontStrikeOut())
                line += QLatin1String("\\strike");
            // A colour is written only when a foreground brush is set.
            if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
                line += QStringLiteral("\\cf%1").arg(colourIndex(format.foreground().color()));
            // The space ends the last control word, so text beginning with a letter or digit is
            // not read as part of it.
            line += QLatin1Char(' ');
            appendEscaped(line, fragment.text());
            line += QLatin1Char('}');
        }
        // The pieces of a long line stay one paragraph.
        if (block.next().isValid() && !continuesLine(block.next()))
            line += QLatin1String("\\par");
        body << line;
    }

    QString fontTable = QStringLiteral("{\\fonttbl");
    for (qsizetype i = 0; i < fonts.size(); ++i) {
        fontTable += QStringLiteral("{\\f%1\\fnil ").arg(i);
        appendEscaped(fontTable, fonts[i]);
        fontTable += QLatin1String(";}");
    }
    fontTable += QLatin1Char('}');
    // The table opens with an empty entry, so the first real colour is \cf1.
    QString colourTable = QStringLiteral("{\\colortbl ;");
    for (const QColor &c : colours)
        colourTable += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue());
    colourTable += QLatin1Char('}');

    QStringList out{QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0"), fontTable, colourTable,
                    QStringLiteral("\\uc1")};
    out += body;
    out << QStringLiteral("}");
    return out;
}

bool writeRtfFile(const QString &path, const QTextDocument &document, QString *error)
{
    return writeAnsiLines(path, rtfLines(document), error);
}

// error may be null. A failed read with no message of its own reports "file not found".
bool readRtfFile(const QString &path, QTextDocument *document, QString *error)
{
    const BytesRead read = readFileBytes(path);
    if (read.status != ReadStatus::Ok) {
        if (error)
            *error = read.error.isEmpty() ? QStringLiteral("file not found") : read.error;
        return false;
    }
    // Line ends carry no meaning inside the format: the text is read whole.
    if (!readRtf(decodeAnsi(read.bytes), document)) {
        if (error)
            *error = QStringLiteral("not a Rich Text Format document");
        return false;
    }
    return true;
}

} // namespace platform
