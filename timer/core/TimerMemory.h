#pragma once
// MediaFile.qiv beside the program: line 0 holds the path of the alarm file, the lines after
// it the to-do note from its second line on. In the window the note's line 0 is the heading.

#include <QString>
#include <QStringList>

namespace kesto {

inline constexpr const char TimerMemoryFileName[] = "MediaFile.qiv";
inline constexpr const char NoteHeading[] = "Kesto-ToDo";

// The note's lines as the window shows them: line 0 replaced by the heading.
QStringList noteLinesFromFile(const QStringList &fileLines);
// The path of the alarm file kept in the file; empty when there is none.
QString mediaPathFromFile(const QStringList &fileLines);
// The file's lines at closing: the note with the path in place of its line 0.
QStringList fileLinesFromNote(const QStringList &noteLines, const QString &mediaPath);

// Between the note's lines and the edit field's text. Each line ends with a line break, as
// the lines of a loaded text file do; a last line left empty is not a line.
QString noteText(const QStringList &lines);
// Takes the field's raw text, whose paragraphs end in U+2029 and whose Shift+Return breaks
// are U+2028: the field's plain text would turn every non-breaking space into a blank.
QStringList noteLines(const QString &text);

} // namespace kesto
