#pragma once
// Rich Text Format out and in, for the text of one note field: its lines in the one format
// the field has (font face and size, bold, italic, underline, strike-out, colour).
// The document is written in the Windows-1252 code page: characters of the code page above
// 0x7F as \'hh escapes, every other character as \uN with "?" for readers without Unicode.
// The reader takes what this writer writes and the common subset of other writers: the text
// with its paragraphs and line breaks, and the format of its first text; groups it does not
// know are skipped whole. It reads in one pass, in memory that grows with its input only.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

namespace platform {

struct RtfContent {
    // As a field holds them: a break after every line but the last, and an empty last line
    // for a text that ends with a break.
    QStringList lines;
    QString fontFace;
    // 0 when not given. The format counts in points; a pixel is taken as 1/96 inch.
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Invalid for the reader's own colour.
    QColor color;

    bool operator==(const RtfContent &other) const;
    bool operator!=(const RtfContent &other) const { return !(*this == other); }
};

// The document's bytes as writeRtfFile writes them: 7-bit text in lines that end in CR LF,
// which carry no meaning inside the format.
QByteArray rtfBytes(const RtfContent &content);

// Reads a document from its bytes; false when they are not RTF at all.
bool readRtf(const QByteArray &rtf, RtfContent *content);

// Writes through the atomic writer; on failure the target is untouched and error says why.
bool writeRtfFile(const QString &path, const RtfContent &content, QString *error = nullptr);
// Reads a file that writeRtfFile or another writer made; false with a reason when it cannot.
bool readRtfFile(const QString &path, RtfContent *content, QString *error = nullptr);

} // namespace platform
