// The reader of the Rich Text Format: one pass over the bytes with a stack of group states; runs
// of plain text are decoded whole.
#include "RtfText.h"

#include "AnsiTextFile.h"
#include "RtfUnits.h"
#include "RtfWords.h"

#include <QHash>
#include <climits>
#include <vector>

namespace platform {

namespace {

using namespace rtfwords;

// Groups nested deeper than this are skipped whole: no writer nests so deep, and the stack of
// states stays small whatever the input.
constexpr qsizetype MaxDepth = 1000;

bool isAsciiLetter(char u) { return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes that end a run of plain text.
bool endsText(char c) { return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n'; }

class Reader {
public:
    Reader(const QByteArray &rtf, RtfContent *content) : m_rtf(rtf), m_content(content) {}

    void run()
    {
        m_stack.push_back(GroupState());
        const qsizetype n = m_rtf.size();
        while (m_pos < n) {
            const char c = m_rtf[m_pos];
            // Plain bytes come in runs: taken into the text whole, or passed over whole in a
            // skipped group (a picture's data, say).
            if (m_deeper == 0 && !endsText(c) && m_skipChars == 0) {
                const Destination destination = state().destination;
                if (destination == Destination::Text || destination == Destination::Skip) {
                    plainRun(destination == Destination::Text);
                    continue;
                }
            }
            ++m_pos;
            if (m_deeper > 0) {
                skipDeep(c);
            } else if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
            } else if (c == '\\') {
                controlSequence();
            } else if (c != '\r' && c != '\n') {
                character(codePageCharacters()[uchar(c)]);
            }
        }
        takeFormat();
        // A break at the very end ends the last line; it starts no line of its own.
        if (!m_line.isEmpty())
            endLine();
        m_content->lines = std::move(m_lines);
    }

private:
    GroupState &state() { return m_stack.back(); }

    // The bytes up to the next one that means more than itself: text decoded in one piece, or
    // nothing in a skipped group.
    void plainRun(bool isText)
    {
        const qsizetype start = m_pos;
        const qsizetype n = m_rtf.size();
        while (m_pos < n && !endsText(m_rtf[m_pos]))
            ++m_pos;
        if (!isText)
            return;
        takeFormat();
        const QString run = decodeAnsi(QByteArray::fromRawData(m_rtf.constData() + start, m_pos - start));
        if (m_line.isEmpty())
            m_line = run;
        else
            m_line += run;
    }

    void skipDeep(char c)
    {
        if (c == '{')
            ++m_deeper;
        else if (c == '}')
            --m_deeper;
        else if (c == '\\' && m_pos < m_rtf.size())
            ++m_pos; // an escaped brace is no brace
    }

    void openGroup()
    {
        if (qsizetype(m_stack.size()) > MaxDepth) {
            m_deeper = 1;
            return;
        }
        m_stack.push_back(m_stack.back());
        if (m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '\\' && m_rtf[m_pos + 1] == '*')
            state().destination = Destination::Skip;
    }

    void closeGroup()
    {
        if (state().destination == Destination::FontTable && !m_fontName.isEmpty())
            storeFont();
        if (m_stack.size() <= 1)
            return;
        // The format of a document without text is the one its group ends with.
        if (m_stack.size() == 2)
            takeFormat();
        m_stack.pop_back();
    }

    void storeFont()
    {
        m_fonts.insert(m_fontNumber, m_fontName.trimmed());
        m_fontName.clear();
    }

    void takeFormat()
    {
        if (m_formatTaken)
            return;
        m_formatTaken = true;
        const GroupState &s = m_stack.back();
        m_content->fontFace = m_fonts.value(s.font >= 0 ? s.font : m_defaultFont);
        m_content->pixelSize = rtfunits::pixelsOfHalfPoints(s.halfPoints);
        m_content->bold = s.bold;
        m_content->italic = s.italic;
        m_content->underline = s.underline;
        m_content->strikeOut = s.strike;
        m_content->color = s.colour > 0 && s.colour < m_colours.size() ? m_colours[s.colour] : QColor();
    }

    void addText(QChar c)
    {
        takeFormat();
        m_line += c;
    }

    void endLine()
    {
        m_lines.append(std::move(m_line));
        m_line = QString();
    }

    // A character as it stands in the text, or from a hex escape (escaped: a ";" is then part
    // of a font name instead of its end).
    void character(QChar c, bool escaped = false)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (state().destination) {
        case Destination::Text:
            addText(c);
            break;
        case Destination::FontTable:
            if (c == QLatin1Char(';') && !escaped)
                storeFont();
            else
                m_fontName += c;
            break;
        case Destination::ColourTable:
            if (c == QLatin1Char(';')) {
                m_colours << (m_colourSet ? QColor(m_red, m_green, m_blue) : QColor());
                m_red = m_green = m_blue = 0;
                m_colourSet = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // A character that a control word stands for.
    void text(QChar c)
    {
        m_skipChars = 0;
        if (state().destination == Destination::Text)
            addText(c);
        else if (state().destination == Destination::FontTable)
            m_fontName += c;
    }

    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        takeFormat();
        endLine();
    }

    void controlSequence()
    {
        const qsizetype n = m_rtf.size();
        if (m_pos >= n)
            return;
        const char c = m_rtf[m_pos];
        if (!isAsciiLetter(c)) {
            ++m_pos;
            if (c == '\'') {
                const int high = m_pos < n ? hexValue(m_rtf[m_pos]) : -1;
                const int low = m_pos + 1 < n ? hexValue(m_rtf[m_pos + 1]) : -1;
                if (high < 0 || low < 0)
                    return; // a damaged escape stands for nothing
                m_pos += 2;
                character(codePageCharacters()[size_t(high * 16 + low)], true);
            } else if (c == '~') {
                text(QChar(0xA0));
            } else if (c == '_') {
                text(QChar(0x2011));
            } else if (c == '*' || c == '-') {
                // A skipped destination was set when its group opened; an optional hyphen shows nothing.
            } else if (c == '\r' || c == '\n') {
                paragraph();
            } else {
                character(codePageCharacters()[uchar(c)], true);
            }
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < n && isAsciiLetter(m_rtf[m_pos]))
            ++m_pos;
        const QLatin1String word(m_rtf.constData() + start, m_pos - start);
        bool negative = false;
        if (m_pos < n && m_rtf[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        bool hasNumber = false;
        qint64 value = 0;
        while (m_pos < n && isDigit(m_rtf[m_pos])) {
            hasNumber = true;
            value = qMin<qint64>(value * 10 + (m_rtf[m_pos] - '0'), INT_MAX);
            ++m_pos;
        }
        if (m_pos < n && m_rtf[m_pos] == ' ')
            ++m_pos;
        controlWord(word, hasNumber, int(negative ? -value : value));
    }

    void controlWord(QLatin1String word, bool hasNumber, int number)
    {
        GroupState &s = state();
        if (s.destination == Destination::ColourTable) {
            const int v = qBound(0, number, 255);
            if (word == QLatin1String("red"))
                m_red = v;
            else if (word == QLatin1String("green"))
                m_green = v;
            else if (word == QLatin1String("blue"))
                m_blue = v;
            else
                return;
            m_colourSet = true;
            return;
        }
        if (s.destination == Destination::Skip || characterOfWord(word, hasNumber, number))
            return;
        if (s.destination == Destination::FontTable) {
            if (word == QLatin1String("f"))
                m_fontNumber = number;
            return;
        }
        if (word == QLatin1String("fonttbl")) {
            s.destination = Destination::FontTable;
            m_fontNumber = -1;
            m_fontName.clear();
        } else if (word == QLatin1String("colortbl")) {
            s.destination = Destination::ColourTable;
        } else if (skippedDestination(word)) {
            s.destination = Destination::Skip;
        } else if (word == QLatin1String("par") || word == QLatin1String("line")) {
            paragraph();
        } else if (word == QLatin1String("deff")) {
            m_defaultFont = number;
        } else {
            applyFormatWord(s, word, hasNumber, number);
        }
    }

    // Words that stand for characters, of the text or of a font name; true when it was one.
    bool characterOfWord(QLatin1String word, bool hasNumber, int number)
    {
        if (word == QLatin1String("tab")) {
            text(QLatin1Char('\t'));
        } else if (word == QLatin1String("u") && hasNumber) {
            text(QChar(char16_t(quint16(number))));
            m_skipChars = state().unicodeSkip;
        } else if (word == QLatin1String("uc")) {
            state().unicodeSkip = qMax(0, number);
        } else if (const char16_t c = specialCharacter(word)) {
            text(QChar(c));
        } else {
            return false;
        }
        return true;
    }

    const QByteArray &m_rtf;
    qsizetype m_pos = 0;
    RtfContent *m_content;
    std::vector<GroupState> m_stack;
    qsizetype m_deeper = 0; // levels of a group opened below the deepest kept
    QString m_line;
    QStringList m_lines;
    int m_skipChars = 0;
    bool m_formatTaken = false;
    QHash<int, QString> m_fonts;
    int m_defaultFont = 0;
    int m_fontNumber = -1;
    QString m_fontName;
    QList<QColor> m_colours;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
    bool m_colourSet = false;
};

} // namespace

bool readRtf(const QByteArray &rtf, RtfContent *content)
{
    if (!rtf.startsWith("{\\rtf"))
        return false;
    *content = RtfContent();
    Reader(rtf, content).run();
    return true;
}

} // namespace platform
