#pragma once
// The text of a note field as the tests expect it: a plain list of lines, with positions as
// the class library counts them (a line break counts as the two characters CR LF), and the
// caret moves that depend on the text alone. Written apart from the field, so that the two
// can be held against each other.

#include <QString>
#include <QStringList>

namespace notemodel {

struct LineColumn {
    int line = 0;
    int column = 0;
};

class ModelText {
public:
    ModelText() = default;
    // The text that setLines gives: an empty last line keeps a break of its own.
    static ModelText fromLines(const QStringList &lines);
    static ModelText fromText(const QString &text);

    // The parts between the breaks; always at least one.
    const QStringList &parts() const { return m_parts; }
    QString text() const { return m_parts.join(QLatin1Char('\n')); }
    // As the field reports them: a last part that is empty is not a line.
    QStringList lines() const;
    int length() const;

    int position(int line, int column) const;
    int lineStart(int line) const { return position(line, 0); }
    int lineEnd(int line) const { return position(line, int(m_parts.at(line).size())); }
    // A position between the CR and the LF of a break stands before the break; one past the
    // end stands at the end.
    LineColumn at(int position) const;
    int normalized(int position) const;
    bool insideBreak(int position) const;

    // The text between two positions, breaks as '\n'.
    QString between(int from, int to) const;
    // Replaces what lies between two positions by text whose breaks are '\n'.
    void replace(int from, int to, const QString &text);

    // Moves from a position: graphemes, code points and words.
    int nextGrapheme(int position) const;
    int previousGrapheme(int position) const;
    int previousCodePoint(int position) const;
    int nextWord(int position) const;
    int previousWord(int position) const;

    bool operator==(const ModelText &o) const { return m_parts == o.m_parts; }
    bool operator!=(const ModelText &o) const { return !(*this == o); }

private:
    QStringList m_parts{QString()};
};

// A text's length as the class library counts it: each '\n' is CR LF.
int windowsLength(const QString &text);

// Breaks of every kind that a paste may bring become '\n'.
QString withPlainBreaks(QString text);

// The word rule's separators.
bool isWordSeparator(QChar c);

} // namespace notemodel
