#pragma once
// Where the caret goes on the keys that move it by characters and words, and which word a double
// click selects. Only the characters near the position are looked at, whatever a line's length.

#include "NoteText.h"

#include <utility>

namespace controls::textmoves {

// The separators of the word moves; white space is QChar::isSpace.
bool isWordSeparator(QChar c);

// The grapheme boundary after / before a column of a line (the line's end / start at most).
int nextGrapheme(const QString &line, int column);
int previousGrapheme(const QString &line, int column);
// The start of the grapheme that holds a column (the column itself where one begins).
int graphemeStart(const QString &line, int column);
// The code point before a column: a surrogate pair counts whole.
int previousCodePoint(const QString &line, int column);

// Word moves inside a line: from a column before the line's end / after its start.
int nextWordColumn(const QString &line, int column);
int previousWordColumn(const QString &line, int column);
// Word moves through the text: at a line's end the start of the next line, at a line's start
// the end of the one before; at the text's ends nothing moves.
TextPos nextWord(const NoteText &text, TextPos pos);
TextPos previousWord(const NoteText &text, TextPos pos);
// One grapheme forward or back through the text, over a line break at a line's ends.
TextPos nextCharacter(const NoteText &text, TextPos pos);
TextPos previousCharacter(const NoteText &text, TextPos pos);

// The columns [first, second) of the word that holds the character at a column (the last one for a
// column behind it): the word segment there, or the run of
// white space or of separators there.
std::pair<int, int> wordAt(const QString &line, int column);

} // namespace controls::textmoves
