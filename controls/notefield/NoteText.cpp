/*
 * Holds a note's text as a list of lines that is never empty, where an empty last entry stands for
 * a trailing break. It converts between line-and-column positions, Windows positions (a break
 * counting two) and offsets (a break counting one). setText, setLines and replace all lead into
 * takeParts or replaceLines, which keep m_length current and tell the listener through changed().
 * Line starts are cached in m_starts and worked out lazily up to m_validStarts. Every edit lowers
 * that mark to the first line it touched, so later lookups recompute only from there.
 */
#include "NoteText.h"

#include <algorithm>
#include <utility>

namespace controls {

namespace {

// The four characters treated as line breaks: LF, CR, U+2028 and U+2029.
bool isBreak(char16_t c) { return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029; }

bool holdsBreak(const QString &text)
{
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // Most characters are far from every break: one comparison passes them.
        if (c <= u'\r' || (c & 0xFFFE) == 0x2028) {
            if (isBreak(c))
                return true;
        }
    }
    return false;
}

} // namespace

// The empty text is one empty line; m_starts[0] is 0 here and is never written again.
NoteText::NoteText() : m_lines{QString()}, m_starts{0} {}

QString NoteText::withPlainBreaks(QString text)
{
    if (!holdsBreak(text))
        return text;
    // CR LF must become one LF before lone CRs are turned, or each pair would give two breaks with
    // an empty line between.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    for (QChar &c : text) {
        if (isBreak(c.unicode()))
            c = QLatin1Char('\n');
    }
    return text;
}

QStringList NoteText::lines() const
{
    // Read through constLast(): last() detaches, which copies the whole list.
    QStringList out = m_lines;
    if (out.constLast().isEmpty())
        out.removeLast();
    return out;
}

void NoteText::setLines(QStringList lines)
{
    // {} becomes {""}, and {"a",""} becomes {"a","",""}, whose added entry is the break after the
    // empty line; {"a"} stays and gives "a".
    if (lines.isEmpty() || lines.constLast().isEmpty())
        lines.append(QString());
    takeParts(std::move(lines));
}

void NoteText::setText(const QString &text)
{
    // split yields at least one part, so m_lines never becomes empty; "a\r\nb" gives {"a","b"}.
    takeParts(withPlainBreaks(text).split(QLatin1Char('\n')));
}

void NoteText::takeParts(QStringList parts)
{
    const int before = lineCount();
    // A line that holds a break of its own becomes several, so that every break is between lines.
    bool split = false;
    for (const QString &line : parts) {
        if (holdsBreak(line)) {
            split = true;
            break;
        }
    }
    if (split)
        parts = withPlainBreaks(parts.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
    const QStringList old = std::exchange(m_lines, std::move(parts));
    // Each break between lines counts two: {"ab","c"} gives 2 + 2 + 1 = 5.
    m_length = 2 * (m_lines.size() - 1);
    for (const QString &line : std::as_const(m_lines))
        m_length += line.size();
    // Every line may have moved, so only the first start, 0, is kept.
    m_starts.assign(1, 0);
    m_validStarts = 0;
    // The whole text counts as replaced, and old lives only until this returns, so the listener
    // must copy what it keeps.
    changed({0, before, lineCount(), 0, 0, int(m_lines.constLast().size()), nullptr, &old});
}

QString NoteText::text() const { return m_lines.join(QLatin1Char('\n')); }

QString NoteText::text(TextPos from, TextPos to) const
{
    from = clamped(from);
    to = clamped(to);
    if (to < from)
        std::swap(from, to);
    if (from.line == to.line)
        return m_lines.at(from.line).mid(from.column, to.column - from.column);
    QString out;
    // The Windows distance counts each break twice, so it is at least the size of the result.
    out.reserve(position(to) - position(from));
    out += QStringView(m_lines.at(from.line)).mid(from.column);
    for (int i = from.line + 1; i < to.line; ++i) {
        out += QLatin1Char('\n');
        out += m_lines.at(i);
    }
    out += QLatin1Char('\n');
    out += QStringView(m_lines.at(to.line)).left(to.column);
    return out;
}

TextPos NoteText::clamped(TextPos pos) const
{
    pos.line = std::clamp(pos.line, 0, lineCount() - 1);
    pos.column = std::clamp(pos.column, 0, int(m_lines.at(pos.line).size()));
    return pos;
}

void NoteText::extendStarts(int index) const
{
    if (index <= m_validStarts)
        return;
    // The vector only grows; entries past m_validStarts are stale and are overwritten before they
    // are read.
    if (m_starts.size() < std::size_t(lineCount()))
        m_starts.resize(lineCount());
    for (int i = m_validStarts + 1; i <= index; ++i)
        m_starts[i] = m_starts[i - 1] + m_lines.at(i - 1).size() + 2;
    m_validStarts = index;
}

qsizetype NoteText::position(TextPos pos) const
{
    pos = clamped(pos);
    extendStarts(pos.line);
    // With starts 0 and 4, position {1,1} gives 5.
    return m_starts[pos.line] + pos.column;
}

TextPos NoteText::posAt(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, m_length);
    // Starts are worked out only as far as the position needs.
    while (m_validStarts < lineCount() - 1 && m_starts[m_validStarts] <= position)
        extendStarts(std::min(lineCount() - 1, m_validStarts + 1024));
    const auto first = m_starts.begin();
    // m_starts[0] is 0 and never above position, so line is at least 0: the last line whose start
    // is not beyond position.
    const auto found = std::upper_bound(first, first + m_validStarts + 1, position);
    const int line = int(found - first) - 1;
    // A position between CR and LF is cut back to the line's end: in {"ab","c"} position 3 gives
    // {0,2}.
    const qsizetype column = std::min<qsizetype>(position - m_starts[line], m_lines.at(line).size());
    return {line, int(column)};
}

TextPos NoteText::posAtOffset(qsizetype offset) const
{
    // The largest offset is the character count plus one per break: {"ab","c"} gives 5 - 1 = 4.
    offset = std::clamp<qsizetype>(offset, 0, m_length - (lineCount() - 1));
    // Line i starts at offset m_starts[i] - i, one less for each break before it.
    while (m_validStarts < lineCount() - 1 && m_starts[m_validStarts] - m_validStarts <= offset)
        extendStarts(std::min(lineCount() - 1, m_validStarts + 1024));
    int low = 0;
    int high = m_validStarts;
    while (low < high) {
        // Rounding the middle up keeps low moving when high is one above it, so the search ends on
        // the last line whose start offset is at most offset.
        const int middle = (low + high + 1) / 2;
        if (m_starts[middle] - middle <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    // In {"ab","c"} the lines start at offsets 0 and 3, so offset 3 gives {1,0} and offset 2 gives
    // {0,2}.
    const qsizetype column = std::min<qsizetype>(offset - (m_starts[low] - low), m_lines.at(low).size());
    return {low, int(column)};
}

TextPos NoteText::endOf(TextPos at, const QString &inserted)
{
    const qsizetype lastBreak = inserted.lastIndexOf(QLatin1Char('\n'));
    if (lastBreak < 0)
        return {at.line, at.column + int(inserted.size())};
    // At {2,5}, "x\nyz" ends at {3,2}: each break moves one line down, and the column counts only
    // what follows the last.
    return {at.line + int(inserted.count(QLatin1Char('\n'))), int(inserted.size() - lastBreak - 1)};
}

TextPos NoteText::endOf(TextPos at, const QStringList &lines)
{
    // An empty list counts as one empty line and leaves the position as it is.
    if (lines.size() <= 1)
        return {at.line, at.column + int(lines.value(0).size())};
    return {at.line + int(lines.size()) - 1, int(lines.constLast().size())};
}

qsizetype NoteText::windowsLength(const QStringList &lines)
{
    qsizetype length = 2 * std::max<qsizetype>(0, lines.size() - 1);
    for (const QString &line : lines)
        length += line.size();
    return length;
}

QString NoteText::replace(TextPos from, TextPos to, const QString &inserted)
{
    return replaceLines(from, to, withPlainBreaks(inserted).split(QLatin1Char('\n'))).join(QLatin1Char('\n'));
}

QStringList NoteText::replaceLines(TextPos from, TextPos to, QStringList parts)
{
    if (parts.isEmpty())
        parts.append(QString());
    from = clamped(from);
    to = clamped(to);
    if (to < from)
        std::swap(from, to);
    QStringList removed;
    if (from.line == to.line) {
        removed.append(m_lines.at(from.line).mid(from.column, to.column - from.column));
    } else {
        removed.reserve(to.line - from.line + 1);
        removed.append(m_lines.at(from.line).mid(from.column));
        // The lines in between go whole, as they are.
        for (int i = from.line + 1; i < to.line; ++i)
            removed.append(std::move(m_lines[i]));
        removed.append(m_lines.at(to.line).left(to.column));
    }
    const TextPos insertedEnd = endOf(from, parts);
    const qsizetype insertedLength = windowsLength(parts);
    const int newCount = int(parts.size());
    if (newCount == 1 && from.line == to.line) {
        m_lines[from.line].replace(from.column, to.column - from.column, parts.constFirst());
    } else {
        const QString head = m_lines.at(from.line).left(from.column);
        const QString tail = m_lines.at(to.line).mid(to.column);
        const int oldCount = to.line - from.line + 1;
        // One move of the lines behind, however many lines come or go.
        if (newCount > oldCount)
            m_lines.insert(from.line + 1, newCount - oldCount, QString());
        else if (newCount < oldCount)
            m_lines.remove(from.line + 1, oldCount - newCount);
        for (int i = 0; i < newCount; ++i)
            m_lines[from.line + i] = std::move(parts[i]);
        // Replacing columns 1 to 2 of {"abc"} with {"x","y"} gives {"ax","yc"} and insertedEnd
        // {1,1}.
        m_lines[from.line].prepend(head);
        m_lines[from.line + newCount - 1].append(tail);
    }
    // Removed breaks count two, as inserted ones do, so m_length stays the Windows length.
    m_length += insertedLength - windowsLength(removed);
    // Lines before from.line are untouched, so their cached starts stay valid.
    m_validStarts = std::min(m_validStarts, from.line);
    // The listener has the removed lines for its time only; they are joined only if it asks.
    changed({from.line, to.line - from.line + 1, newCount, from.column, to.column, insertedEnd.column, nullptr, &removed});
    return removed;
}

void NoteText::changed(const TextChange &change)
{
    if (m_listener)
        m_listener(change);
}

} // namespace controls
