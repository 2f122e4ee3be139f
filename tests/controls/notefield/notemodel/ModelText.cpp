/*
 * Implements ModelText, which stores the text as parts split at '\n' and counts each break as two
 * positions, CR and LF. at maps a position back to a line and column, and between and replace work
 * through it. The grapheme, code-point and word moves stay within a line, except that at a line's
 * edge they step over the break as a single move. The helpers read surrogate pairs and combining
 * marks, so a move never splits a pair or leaves a mark behind its base character.
 */
#include "ModelText.h"

namespace notemodel {

namespace {

int codePointLength(const QString &line, int column)
{
    // A lone or reversed surrogate counts as one unit.
    return line.at(column).isHighSurrogate() && column + 1 < line.size() && line.at(column + 1).isLowSurrogate() ? 2 : 1;
}

int codePointStartBefore(const QString &line, int column)
{
    // Steps back over a whole pair, otherwise one unit; column must be at least 1.
    return column >= 2 && line.at(column - 1).isLowSurrogate() && line.at(column - 2).isHighSurrogate() ? column - 2
                                                                                                         : column - 1;
}

char32_t codePointAt(const QString &line, int column)
{
    // column must lie inside the line.
    if (codePointLength(line, column) == 2)
        return QChar::surrogateToUcs4(line.at(column), line.at(column + 1));
    return line.at(column).unicode();
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Characters that stand alone as a grapheme: no mark joins them.
bool isControl(char32_t c)
{
    // ZWNJ and ZWJ are format characters but are left out here, so that marks may join them.
    if (c == 0x200C || c == 0x200D)
        return false;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format
        || category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

// Neither white space nor a separator: part of a word.
bool isWordCharacter(QChar c) { return !c.isSpace() && !isWordSeparator(c); }

// What the word moves take a code unit for: a mark (or a pair's second half) for the character
// it belongs to, unless that stands alone.
QChar wordCharacterAt(const QString &line, int c)
{
    // Walks back over pair halves and marks to the character they belong to, stopping at a mark
    // whose base is a control character. E.g. in "e" followed by U+0301, index 1 gives 'e', so the
    // mark counts as part of the word.
    while (c > 0) {
        if (line.at(c).isLowSurrogate() && line.at(c - 1).isHighSurrogate()) {
            --c;
            continue;
        }
        const int before = codePointStartBefore(line, c);
        if (!isMark(codePointAt(line, c)) || isControl(codePointAt(line, before)))
            break;
        c = before;
    }
    return line.at(c);
}

} // namespace

bool isWordSeparator(QChar c)
{
    static const QString separators = QStringLiteral(".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\");
    return separators.contains(c);
}

// E.g. "a\nb" is 3 units long and counts as 4.
int windowsLength(const QString &text) { return int(text.size() + text.count(QLatin1Char('\n'))); }

QString withPlainBreaks(QString text)
{
    // CR LF is replaced first, so that the pair becomes one break and not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

ModelText ModelText::fromLines(const QStringList &lines)
{
    ModelText t;
    // An empty list leaves the default single empty part.
    if (lines.isEmpty())
        return t;
    t.m_parts = lines;
    // E.g. {"a", ""} becomes the parts {"a", "", ""} (text "a\n\n"), and lines() gives {"a", ""}
    // back.
    if (lines.last().isEmpty())
        t.m_parts << QString();
    return t;
}

ModelText ModelText::fromText(const QString &text)
{
    ModelText t;
    // Empty pieces are kept, so "a\n" gives {"a", ""}.
    t.m_parts = text.split(QLatin1Char('\n'));
    return t;
}

QStringList ModelText::lines() const
{
    QStringList out = m_parts;
    // Only one trailing empty part is dropped, so a text with no characters has no lines.
    if (out.last().isEmpty())
        out.removeLast();
    return out;
}

int ModelText::length() const
{
    // Each break between parts adds 2, e.g. {"ab", "c"} is 2 + 2 + 1 = 5.
    int total = 2 * int(m_parts.size() - 1);
    for (const QString &part : m_parts)
        total += int(part.size());
    return total;
}

int ModelText::position(int line, int column) const
{
    int p = column;
    for (int i = 0; i < line; ++i)
        p += int(m_parts.at(i).size()) + 2;
    return p;
}

LineColumn ModelText::at(int position) const
{
    int start = 0;
    const int last = int(m_parts.size()) - 1;
    for (int l = 0; l <= last; ++l) {
        const int size = int(m_parts.at(l).size());
        if (position <= start + size || l == last)
            return {l, qBound(0, position - start, size)};
        if (position == start + size + 1)
            return {l, size};
        start += size + 2;
    }
    return {last, int(m_parts.last().size())};
}

int ModelText::normalized(int position) const
{
    // E.g. position 3 in {"ab", "c"} becomes 2.
    const LineColumn lc = at(qMax(0, position));
    return this->position(lc.line, lc.column);
}

// True only for the position between a break's CR and LF, e.g. 3 in {"ab", "c"}.
bool ModelText::insideBreak(int position) const
{
    int start = 0;
    for (qsizetype l = 0; l + 1 < m_parts.size(); ++l) {
        start += int(m_parts.at(l).size());
        if (position == start + 1)
            return true;
        if (position <= start)
            return false;
        start += 2;
    }
    return false;
}

QString ModelText::between(int from, int to) const
{
    const LineColumn a = at(from);
    const LineColumn b = at(to);
    if (a.line == b.line)
        return m_parts.at(a.line).mid(a.column, b.column - a.column);
    QString out = m_parts.at(a.line).mid(a.column);
    for (int l = a.line + 1; l < b.line; ++l)
        out += QLatin1Char('\n') + m_parts.at(l);
    out += QLatin1Char('\n') + m_parts.at(b.line).left(b.column);
    return out;
}

// The first inserted piece takes the text before from and the last takes the text after to. E.g.
// {"ab", "c"}, replace(1, 4, "X") gives {"aXc"}.
void ModelText::replace(int from, int to, const QString &text)
{
    const LineColumn a = at(from);
    const LineColumn b = at(to);
    QStringList inserted = text.split(QLatin1Char('\n'));
    inserted.first().prepend(m_parts.at(a.line).left(a.column));
    inserted.last().append(m_parts.at(b.line).mid(b.column));
    QStringList parts = m_parts.mid(0, a.line);
    parts += inserted;
    parts += m_parts.mid(b.line + 1);
    m_parts = parts;
}

int ModelText::nextGrapheme(int position) const
{
    const LineColumn lc = at(position);
    const QString &line = m_parts.at(lc.line);
    // At a line's end the move crosses the break to the next line's start; at the text's end it
    // stays.
    if (lc.column >= line.size())
        return lc.line + 1 < m_parts.size() ? lineStart(lc.line + 1) : position;
    int c = lc.column + codePointLength(line, lc.column);
    // Marks after a control character stand alone and are not taken with it.
    if (!isControl(codePointAt(line, lc.column))) {
        while (c < line.size() && isMark(codePointAt(line, c)))
            c += codePointLength(line, c);
    }
    return this->position(lc.line, c);
}

// At a line's start the move goes back over the break to the previous line's end, or stays at the
// text's start.
int ModelText::previousGrapheme(int position) const
{
    const LineColumn lc = at(position);
    if (lc.column == 0)
        return lc.line > 0 ? lineEnd(lc.line - 1) : position;
    const QString &line = m_parts.at(lc.line);
    int c = codePointStartBefore(line, lc.column);
    // Marks belong to the character before them, unless that stands alone.
    while (c > 0 && isMark(codePointAt(line, c))) {
        const int before = codePointStartBefore(line, c);
        if (isControl(codePointAt(line, before)))
            break;
        c = before;
    }
    return this->position(lc.line, c);
}

// Moves back by a single code point, so a mark can be removed apart from its base character.
int ModelText::previousCodePoint(int position) const
{
    const LineColumn lc = at(position);
    if (lc.column == 0)
        return lc.line > 0 ? lineEnd(lc.line - 1) : position;
    return this->position(lc.line, codePointStartBefore(m_parts.at(lc.line), lc.column));
}

// Takes a run of separators or a run of word characters, then any spaces. E.g. in "ab, cd", from 0
// it goes to 2; from 2 it takes "," and the space and goes to 4. When starting on a space, only
// the spaces are passed.
int ModelText::nextWord(int position) const
{
    const LineColumn lc = at(position);
    const QString &line = m_parts.at(lc.line);
    int c = lc.column;
    if (c >= line.size())
        return lc.line + 1 < m_parts.size() ? lineStart(lc.line + 1) : position;
    if (isWordSeparator(wordCharacterAt(line, c))) {
        while (c < line.size() && isWordSeparator(wordCharacterAt(line, c)))
            ++c;
    } else {
        while (c < line.size() && isWordCharacter(wordCharacterAt(line, c)))
            ++c;
    }
    while (c < line.size() && wordCharacterAt(line, c).isSpace())
        ++c;
    return this->position(lc.line, c);
}

// Passes spaces backwards, then one run of separators or of word characters before them.
int ModelText::previousWord(int position) const
{
    const LineColumn lc = at(position);
    if (lc.column == 0)
        return lc.line > 0 ? lineEnd(lc.line - 1) : position;
    const QString &line = m_parts.at(lc.line);
    int c = lc.column;
    while (c > 0 && wordCharacterAt(line, c - 1).isSpace())
        --c;
    if (c > 0 && isWordSeparator(wordCharacterAt(line, c - 1))) {
        while (c > 0 && isWordSeparator(wordCharacterAt(line, c - 1)))
            --c;
    } else {
        while (c > 0 && isWordCharacter(wordCharacterAt(line, c - 1)))
            --c;
    }
    return this->position(lc.line, c);
}

} // namespace notemodel
