#pragma once
// Rich Text Format out and in, for one field's text with its character and paragraph
// formatting: font face and size, bold, italic, underline, strike-out, colour, alignment.
// The document is written in the Windows-1252 code page: characters of the code page above
// 0x7F as \'hh escapes, every other character as \uN with "?" for readers without Unicode.
// The reader takes what this writer writes and the common subset of other writers; groups
// it does not know are skipped whole.

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace platform {

// The document as lines of 7-bit text; a line break inside RTF carries no meaning.
QStringList rtfLines(const QTextDocument &document);

// Replaces the document's content. Returns false when the text is not RTF at all.
bool readRtf(const QString &rtf, QTextDocument *document);

// Writes through the atomic writer; on failure the target is untouched and error says why.
bool writeRtfFile(const QString &path, const QTextDocument &document, QString *error = nullptr);
// Reads a file that writeRtfFile or another writer made; false with a reason when it cannot.
bool readRtfFile(const QString &path, QTextDocument *document, QString *error = nullptr);

} // namespace platform
