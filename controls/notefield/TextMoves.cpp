#include "TextMoves.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace platform::textmoves {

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
    if (isWordSeparator(line.at(column))) {
        while (column < size && isWordSeparator(line.at(column)))
            ++column;
    } else {
        while (column < size && isWordCharacter(line.at(column)))
            ++column;
    }
    while (column < size && isBlank(line.at(column)))
        ++column;
    return column;
}

int previousWordColumn(const QString &line, int column)
{
    column = std::min(column, int(line.size()));
    while (column > 0 && isBlank(line.at(column - 1)))
        --column;
    if (column > 0 && isWordSeparator(line.at(column - 1))) {
        while (column > 0 && isWordSeparator(line.at(column - 1)))
            --column;
    } else {
        while (column > 0 && isWordCharacter(line.at(column - 1)))
            --column;
    }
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
    const Window w = windowAround(line, at, WordReach);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, line.constData() + w.start, w.end - w.start);
    finder.setPosition(at + 1 - w.start);
    if (!finder.isAtBoundary())
        finder.toNextBoundary();
    const qsizetype endInWindow = finder.position();
    finder.setPosition(at + 1 - w.start);
    const qsizetype startInWindow = finder.toPreviousBoundary();
    int first = w.start + int(std::max<qsizetype>(0, startInWindow));
    int last = endInWindow < 0 ? w.end : w.start + int(endInWindow);
    return {std::min(first, at), std::max(last, nextGrapheme(line, at))};
}

} // namespace platform::textmoves
