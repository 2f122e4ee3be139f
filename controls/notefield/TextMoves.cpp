#include "TextMoves.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace controls::textmoves {

namespace {

// How far around a position the boundary finders look.
constexpr int Reach = 64;
constexpr int WordReach = 256;

// A stretch of the line around a column that does not cut a surrogate pair.
struct Window {
    int start;
    int end;
};

Window windowAround(const QString &line, int column, int reach)
{
    int start = std::max(0, column - reach);
    int end = std::min(int(line.size()), column + reach);
    if (start > 0 && line.at(start).isLowSurrogate())
        --start;
    if (end < line.size() && line.at(end).isLowSurrogate())
        ++end;
    return {start, end};
}

int nextCodePoint(const QString &line, int column)
{
    if (column + 1 < line.size() && line.at(column).isHighSurrogate() && line.at(column + 1).isLowSurrogate())
        return column + 2;
    return column + 1;
}

bool isBlank(QChar c) { return c.isSpace(); }
bool isWordCharacter(QChar c) { return !isBlank(c) && !isWordSeparator(c); }

enum class Kind { Blank, Separator, Word };

// Marks, joiners and the second half of a surrogate pair belong to the character before them,
// unless that is a control, which stands alone.
bool extendsCharacter(QChar c) { return c.isMark() || c.isLowSurrogate() || c.unicode() == 0x200D; }
bool standsAlone(QChar c)
{
    const QChar::Category category = c.category();
    return c.unicode() != 0x200C && c.unicode() != 0x200D
        && (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph);
}

// The kind of the character that the code unit at a column belongs to: a mark counts as its base.
Kind kindAt(const QString &line, int column)
{
    while (column > 0 && extendsCharacter(line.at(column)) && (line.at(column).isLowSurrogate() || !standsAlone(line.at(column - 1))))
        --column;
    const QChar c = line.at(column);
    return isBlank(c) ? Kind::Blank : isWordSeparator(c) ? Kind::Separator : Kind::Word;
}

} // namespace

bool isWordSeparator(QChar c)
{
    static const QString separators = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\");
    return c.unicode() < 128 && separators.contains(c);
}

int nextGrapheme(const QString &line, int column)
{
    if (column >= line.size())
        return int(line.size());
    const Window w = windowAround(line, column, Reach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.constData() + w.start, w.end - w.start);
    finder.setPosition(column - w.start);
    const qsizetype next = finder.toNextBoundary();
    // A cluster longer than the window is passed a code point at a time.
    if (next <= 0 || (w.start + next == w.end && w.end < line.size()))
        return nextCodePoint(line, column);
    return w.start + int(next);
}

int previousGrapheme(const QString &line, int column)
{
    if (column <= 0)
        return 0;
    column = std::min(column, int(line.size()));
    const Window w = windowAround(line, column, Reach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line.constData() + w.start, w.end - w.start);
    finder.setPosition(column - w.start);
    const qsizetype previous = finder.toPreviousBoundary();
    if (previous < 0 || (previous == 0 && w.start > 0))
        return previousCodePoint(line, column);
    return w.start + int(previous);
}

int graphemeStart(const QString &line, int column)
{
    if (column <= 0 || column >= line.size())
        return std::clamp(column, 0, int(line.size()));
    return std::min(column, previousGrapheme(line, nextGrapheme(line, column)));
}

int previousCodePoint(const QString &line, int column)
{
    if (column <= 0)
        return 0;
    if (column >= 2 && line.at(column - 1).isLowSurrogate() && line.at(column - 2).isHighSurrogate())
        return column - 2;
    return column - 1;
}

int nextWordColumn(const QString &line, int column)
{
    const int size = int(line.size());
    if (column >= size)
        return size;
    const Kind first = kindAt(line, column) == Kind::Separator ? Kind::Separator : Kind::Word;
    while (column < size && kindAt(line, column) == first)
        ++column;
    while (column < size && kindAt(line, column) == Kind::Blank)
        ++column;
    return column;
}

int previousWordColumn(const QString &line, int column)
{
    column = std::min(column, int(line.size()));
    while (column > 0 && kindAt(line, column - 1) == Kind::Blank)
        --column;
    const Kind first = column > 0 && kindAt(line, column - 1) == Kind::Separator ? Kind::Separator : Kind::Word;
    while (column > 0 && kindAt(line, column - 1) == first)
        --column;
    return column;
}

namespace {

// A move within the line, or over the line break at its end / start.
TextPos forwardThrough(const NoteText &text, TextPos pos, int (*step)(const QString &, int))
{
    pos = text.clamped(pos);
    const QString &line = text.line(pos.line);
    if (pos.column < line.size())
        return {pos.line, step(line, pos.column)};
    return pos.line + 1 < text.lineCount() ? TextPos{pos.line + 1, 0} : pos;
}

TextPos backwardThrough(const NoteText &text, TextPos pos, int (*step)(const QString &, int))
{
    pos = text.clamped(pos);
    if (pos.column > 0)
        return {pos.line, step(text.line(pos.line), pos.column)};
    return pos.line > 0 ? TextPos{pos.line - 1, int(text.line(pos.line - 1).size())} : pos;
}

} // namespace

TextPos nextWord(const NoteText &text, TextPos pos) { return forwardThrough(text, pos, nextWordColumn); }
TextPos previousWord(const NoteText &text, TextPos pos) { return backwardThrough(text, pos, previousWordColumn); }
TextPos nextCharacter(const NoteText &text, TextPos pos) { return forwardThrough(text, pos, nextGrapheme); }
TextPos previousCharacter(const NoteText &text, TextPos pos) { return backwardThrough(text, pos, previousGrapheme); }

std::pair<int, int> wordAt(const QString &line, int column)
{
    const int size = int(line.size());
    if (size == 0)
        return {0, 0};
    // A column behind the line's last character takes that character, one inside a character
    // its start.
    const int at = column >= size ? previousGrapheme(line, size) : graphemeStart(line, std::max(0, column));
    const QChar c = line.at(at);
    if (!isWordCharacter(c)) {
        // The run of blanks, or of separators, around the character, in whole characters: a
        // combining mark on a separator goes with it.
        const bool blank = isBlank(c);
        const auto same = [&](int i) { return blank ? isBlank(line.at(i)) : isWordSeparator(line.at(i)); };
        int first = at;
        while (first > 0) {
            const int before = same(first - 1) ? first - 1 : graphemeStart(line, first - 1);
            if (!same(before))
                break;
            first = before;
        }
        int last = at + 1;
        while (last < size) {
            if (same(last))
                ++last;
            else if (graphemeStart(line, last) < last)
                last = nextGrapheme(line, last);
            else
                break;
        }
        return {first, last};
    }
    // The word's ends are looked for near the character first; a word that reaches the edge of
    // the stretch looked at is looked at again in one twice as wide, so a word of any length is
    // found whole.
    for (int reach = WordReach;; reach *= 2) {
        const Window w = windowAround(line, at, reach);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line.constData() + w.start, w.end - w.start);
        finder.setPosition(at + 1 - w.start);
        if (!finder.isAtBoundary())
            finder.toNextBoundary();
        const qsizetype endInWindow = finder.position();
        finder.setPosition(at + 1 - w.start);
        const qsizetype startInWindow = finder.toPreviousBoundary();
        const int first = w.start + int(std::max<qsizetype>(0, startInWindow));
        const int last = endInWindow < 0 ? w.end : w.start + int(endInWindow);
        const bool cutAtStart = first == w.start && w.start > 0;
        const bool cutAtEnd = last == w.end && w.end < size;
        if (!cutAtStart && !cutAtEnd)
            return {std::min(first, at), std::max(last, nextGrapheme(line, at))};
    }
}

} // namespace controls::textmoves
