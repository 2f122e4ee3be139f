#pragma once
// The words of the Rich Text Format that the reader knows, apart from its pass over the bytes:
// the state a group carries and the format words that change it, the destinations whose groups
// are skipped, the words that stand for characters, and the bytes of hex escapes.

#include <QChar>
#include <QString>

#include <array>

namespace platform::rtfwords {

enum class Destination : quint8 { Text, FontTable, ColourTable, Skip };

// Where a group's text goes and the format it has there; a group starts with its parent's.
struct GroupState {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int halfPoints = 0;
    int font = -1;
    int colour = 0;
    int unicodeSkip = 1;
};

// Groups whose content is never text of the document.
bool skippedDestination(QLatin1String word);

// The character that a word such as "emdash" stands for, or 0 for any other word.
char16_t specialCharacter(QLatin1String word);

// A word of the text's format ("b", "fs24", "plain", ...) applied to the state; words this
// reader does not know change nothing.
void applyFormatWord(GroupState &state, QLatin1String word, bool hasNumber, int number);

// The value of a hex digit, or -1.
int hexValue(char c);

// The characters of the code page's 256 bytes, for hex escapes.
const std::array<QChar, 256> &codePageCharacters();

} // namespace platform::rtfwords
