/*
 * Lookups for the reader's control words: destinations whose groups are skipped, words that stand
 * for single characters, format words applied to a group's state, hex digits, and a table of the
 * code page's 256 characters built once by decoding every byte.
 */
#include "RtfWords.h"

#include "AnsiTextFile.h"

namespace platform::rtfwords {

bool skippedDestination(QLatin1String word)
{
    // The match is exact and case-sensitive, so "Info" or "pictx" is not skipped.
    static const char *const words[] = {
        "stylesheet", "info",     "pict",        "header",   "footer",   "headerl",
        "headerr",    "footerl",  "footerr",     "footnote", "object",   "listtable",
        "listoverridetable",      "rsidtbl",     "generator", "filetbl", "revtbl",
        "fldinst",    "themedata", "colorschememapping",    "latentstyles", "datastore",
        "xmlnstbl",   "pgdsctbl"};
    for (const char *w : words) {
        if (word == QLatin1String(w))
            return true;
    }
    return false;
}

char16_t specialCharacter(QLatin1String word)
{
    static const struct {
        const char *word;
        char16_t character;
    } specials[] = {{"emdash", 0x2014}, {"endash", 0x2013},   {"lquote", 0x2018}, {"rquote", 0x2019},
                    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"bullet", 0x2022}};
    for (const auto &special : specials) {
        if (word == QLatin1String(special.word))
            return special.character;
    }
    // 0 is no listed character, so the caller can take it as "not a character word".
    return 0;
}

void applyFormatWord(GroupState &s, QLatin1String word, bool hasNumber, int number)
{
    // A word without a number, or with any nonzero one, turns its flag on: "b" and "b1" set bold,
    // "b0" clears it.
    const bool on = !hasNumber || number != 0;
    if (word == QLatin1String("plain")) {
        // Only the format fields go back to their defaults; the destination and unicodeSkip of the
        // group stay as they were.
        const GroupState fresh;
        s.bold = s.italic = s.underline = s.strike = false;
        s.halfPoints = fresh.halfPoints;
        s.font = fresh.font;
        s.colour = fresh.colour;
    } else if (word == QLatin1String("b")) {
        s.bold = on;
    } else if (word == QLatin1String("i")) {
        s.italic = on;
    } else if (word == QLatin1String("ul")) {
        s.underline = on;
    } else if (word == QLatin1String("ulnone")) {
        s.underline = false;
    } else if (word == QLatin1String("strike")) {
        s.strike = on;
    } else if (word == QLatin1String("fs") && hasNumber) {
        s.halfPoints = number;
    } else if (word == QLatin1String("f") && hasNumber) {
        s.font = number;
    } else if (word == QLatin1String("cf") && hasNumber) {
        // The index is kept as given; the reader later turns 0 or an index past its colour table
        // into no colour.
        s.colour = number;
    }
}

int hexValue(char u)
{
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

const std::array<QChar, 256> &codePageCharacters()
{
    // The static is initialised on the first call only, and that initialisation is thread-safe in
    // C++11.
    static const std::array<QChar, 256> table = [] {
        QByteArray bytes(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            bytes[i] = char(i);
        const QString text = decodeAnsi(bytes);
        std::array<QChar, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = text.at(i);
        return t;
    }();
    return table;
}

} // namespace platform::rtfwords
