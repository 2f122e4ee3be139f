#pragma once
// The text of a note field: its lines, edited only through replace(). Positions are a line and a
// column, or counted as the class library counts them ("Windows positions", a line break counting
// two, CR LF), or with a line break counting one (the accessibility offsets).

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace controls {

struct TextPos {
    int line = 0;
    int column = 0;
    friend bool operator==(TextPos a, TextPos b) { return a.line == b.line && a.column == b.column; }
    friend bool operator!=(TextPos a, TextPos b) { return !(a == b); }
    friend bool operator<(TextPos a, TextPos b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }
    friend bool operator>(TextPos a, TextPos b) { return b < a; }
    friend bool operator<=(TextPos a, TextPos b) { return !(b < a); }
    friend bool operator>=(TextPos a, TextPos b) { return !(a < b); }
};

// The lines [firstLine, firstLine + linesRemoved) of the text before were replaced by the lines
// [firstLine, firstLine + linesInserted) of the text after; within them, the text from `from` to
// `removedTo` was replaced by the text from `from` to `insertedTo`.
struct TextChange {
    int firstLine = 0;
    int linesRemoved = 0;
    int linesInserted = 0;
    int fromColumn = 0;
    int removedToColumn = 0;
    int insertedToColumn = 0;
    // What went, for the listener's time only: the text of a replace, or every line of the text
    // before a whole new one.
    const QString *removedText = nullptr;
    const QStringList *removedLines = nullptr;
};

class NoteText {
public:
    NoteText();

    // The field's lines: an empty last line is not counted ("a\n" gives {"a"}, "" gives {}).
    QStringList lines() const;
    // Every line, an empty last one too: the text split at its breaks, without a copy.
    const QStringList &allLines() const { return m_lines; }
    // The opposite of lines(): {"a", ""} gives "a\n\n", {} gives "".
    void setLines(QStringList lines);
    // Text with "\n" (or CR LF, CR, U+2028, U+2029) between the lines.
    void setText(const QString &text);
    QString text() const;
    QString text(TextPos from, TextPos to) const;

    int lineCount() const { return int(m_lines.size()); }
    const QString &line(int index) const { return m_lines.at(index); }
    TextPos end() const { return {lineCount() - 1, int(m_lines.last().size())}; }
    // The position inside the text nearest to the given one.
    TextPos clamped(TextPos pos) const;

    // Windows positions; a position between CR and LF stands before the break.
    qsizetype length() const { return m_length; }
    qsizetype position(TextPos pos) const;
    TextPos posAt(qsizetype position) const;
    // Offsets with every line break counting one.
    qsizetype offset(TextPos pos) const { return position(pos) - pos.line; }
    TextPos posAtOffset(qsizetype offset) const;

    // Replaces the text between the two positions; returns what was removed.
    QString replace(TextPos from, TextPos to, const QString &text);
    // The same with the texts as their lines (at least one, none holding a break): a million
    // lines removed or put back are moved as they are, never joined or split.
    QStringList replaceLines(TextPos from, TextPos to, QStringList lines);

    // Told of every change, after it is made.
    void setChangeListener(std::function<void(const TextChange &)> listener) { m_listener = std::move(listener); }

    // Where a text inserted at a position ends.
    static TextPos endOf(TextPos at, const QString &inserted);
    static TextPos endOf(TextPos at, const QStringList &lines);
    // Windows length of a text with "\n" breaks, and of a text as its lines.
    static qsizetype windowsLength(const QString &text) { return text.size() + text.count(QLatin1Char('\n')); }
    static qsizetype windowsLength(const QStringList &lines);
    // The text with every CR LF, CR, U+2028 and U+2029 turned into "\n".
    static QString withPlainBreaks(QString text);

private:
    void takeParts(QStringList parts);
    // Makes m_starts valid up to and including line index.
    void extendStarts(int index) const;
    void changed(const TextChange &change);

    QStringList m_lines;
    qsizetype m_length = 0;
    // Windows position of each line's start, valid up to m_validStarts (inclusive).
    mutable std::vector<qsizetype> m_starts;
    mutable int m_validStarts = 0;
    std::function<void(const TextChange &)> m_listener;
};

} // namespace controls
