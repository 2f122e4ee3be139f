// The reader of the Rich Text Format: a group stack of character states and a text cursor.
#include "RtfText.h"

#include "AnsiTextFile.h"

#include <QColor>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace platform {

namespace {

// Where ordinary characters go: into the document's text, into a font name, into the colour table,
// or nowhere.
enum class Destination { Text, FontTable, ColourTable, Skip };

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
bool skippedDestination(const QString &word)
{
    static const QStringList words{
        QStringLiteral("stylesheet"), QStringLiteral("info"),      QStringLiteral("pict"),
        QStringLiteral("header"),     QStringLiteral("footer"),    QStringLiteral("headerl"),
        QStringLiteral("headerr"),    QStringLiteral("footerl"),   QStringLiteral("footerr"),
        QStringLiteral("footnote"),   QStringLiteral("object"),    QStringLiteral("listtable"),
        QStringLiteral("listoverridetable"), QStringLiteral("rsidtbl"), QStringLiteral("generator"),
        QStringLiteral("filetbl"),    QStringLiteral("revtbl"),    QStringLiteral("fldinst"),
        QStringLiteral("themedata"),  QStringLiteral("colorschememapping"), QStringLiteral("latentstyles"),
        QStringLiteral("datastore"),  QStringLiteral("xmlnstbl"),  QStringLiteral("pgdsctbl")};
    return words.contains(word);
}

// Characters gather in m_run and are inserted with the current format only in flush. flush is
// called before every change of state, at a group's start and end, at format words, destinations
// and paragraph ends, so each run keeps the format it was read in. m_rtf is a reference, so the
// string must outlive the reader.
class Reader {
public:
    Reader(const QString &rtf, QTextDocument *document) : m_rtf(rtf), m_cursor(document) {}

    void run()
    {
        // A base state that closeGroup never pops, so state() always has an entry even after an
        // unmatched '}'.
        m_stack.push_back(GroupState());
        const qsizetype n = m_rtf.size();
        while (m_pos < n) {
            const QChar c = m_rtf[m_pos++];
            if (c == QLatin1Char('{')) {
                flush();
                m_stack.push_back(m_stack.back());
                // A group opening with "\*" is skipped whole, and groups nested in it copy Skip.
                // The '*' itself then reaches controlSequence, which ignores it.
                if (m_rtf.mid(m_pos, 2) == QLatin1String("\\*"))
                    state().destination = Destination::Skip;
            } else if (c == QLatin1Char('}')) {
                closeGroup();
            } else if (c == QLatin1Char('\\')) {
                controlSequence();
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                continue;
            } else {
                character(c);
            }
        }
        // The last run is inserted, and the last paragraph takes the block format.
        flush();
        m_cursor.setBlockFormat(m_block);
    }

private:
    GroupState &state() { return m_stack.back(); }

    // flush runs before the pop, so the text of the closing group gets that group's format. A font
    // entry that has not been stored yet is stored when its group closes.
    void closeGroup()
    {
        flush();
        if (state().destination == Destination::FontTable && m_fontNumber >= 0 && !m_fontName.isEmpty())
            storeFont();
        if (m_stack.size() > 1)
            m_stack.pop_back();
    }

    // Example: " Times New Roman ;" is stored as "Times New Roman".
    void storeFont()
    {
        QString name = m_fontName.trimmed();
        if (name.endsWith(QLatin1Char(';')))
            name.chop(1);
        m_fonts.insert(m_fontNumber, name.trimmed());
        m_fontName.clear();
    }

    void character(QChar c)
    {
        if (m_skipChars > 0) {
            --m_skipChars;
            return;
        }
        switch (state().destination) {
        case Destination::Text:
            m_run += c;
            break;
        case Destination::FontTable:
            m_fontName += c;
            if (c == QLatin1Char(';'))
                storeFont();
            break;
        case Destination::ColourTable:
            if (c == QLatin1Char(';')) {
                m_colours << (m_colourSet ? m_colour : QColor());
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            break;
        case Destination::Skip:
            break;
        }
    }

    // A character that a control word stands for; it counts as text of the current state.
    void text(QChar c)
    {
        if (state().destination == Destination::Text) {
            m_skipChars = 0;
            m_run += c;
        }
    }

    void controlSequence()
    {
        if (m_pos >= m_rtf.size())
            return;
        const QChar c = m_rtf[m_pos];
        if (!c.isLetter() || c.unicode() > 0x7F) {
            ++m_pos;
            if (c == QLatin1Char('\'')) {
                bool isHex = false;
                const uint byte = m_rtf.mid(m_pos, 2).toUInt(&isHex, 16);
                if (!isHex || m_pos + 2 > m_rtf.size())
                    return; // a damaged escape stands for nothing
                m_pos += 2;
                character(decodeAnsi(QByteArray(1, char(byte))).at(0));
            } else if (c == QLatin1Char('~')) {
                text(QChar(0xA0));
            } else if (c == QLatin1Char('_')) {
                text(QChar(0x2011));
            } else if (c == QLatin1Char('*') || c == QLatin1Char('-')) {
                // A skipped destination was set when its group opened; an optional hyphen shows nothing.
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A backslash before a raw line end ends a paragraph, as \par does.
                paragraph();
            } else {
                // Escaped '\', '{' and '}', and any other symbol, stand for the character itself.
                character(c);
            }
            return;
        }
        // A control word is ASCII letters with an optional, possibly negative number, and one
        // space after it is a delimiter that is consumed. Example: "\fs24 Hi" gives word "fs" and
        // number 24 and leaves m_pos at 'H'; "\b0" has a number, 0, so `on` is false.
        const qsizetype start = m_pos;
        while (m_pos < m_rtf.size() && m_rtf[m_pos].unicode() < 0x80 && m_rtf[m_pos].isLetter())
            ++m_pos;
        const QString word = m_rtf.mid(start, m_pos - start);
        const qsizetype numberStart = m_pos;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == QLatin1Char('-'))
            ++m_pos;
        while (m_pos < m_rtf.size() && m_rtf[m_pos].isDigit())
            ++m_pos;
        bool hasNumber = false;
        const int number = m_rtf.mid(numberStart, m_pos - numberStart).toInt(&hasNumber);
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == QLatin1Char(' '))
            ++m_pos;
        controlWord(word, hasNumber, number);
    }

    // In the font table only \f counts, and it sets the number of the entry being read; the colour
    // table takes only colour components; a skipped group takes nothing.
    void controlWord(const QString &word, bool hasNumber, int number)
    {
        GroupState &s = state();
        const bool on = !hasNumber || number != 0;
        if (s.destination == Destination::FontTable) {
            if (word == QLatin1String("f"))
                m_fontNumber = number;
            return;
        }
        if (s.destination == Destination::ColourTable) {
            if (word == QLatin1String("red") || word == QLatin1String("green") || word == QLatin1String("blue")) {
                // Components are clamped to 0..255.
                const int v = qBound(0, number, 255);
                if (word == QLatin1String("red"))
                    m_colour.setRed(v);
                else if (word == QLatin1String("green"))
                    m_colour.setGreen(v);
                else
                    m_colour.setBlue(v);
                m_colourSet = true;
            }
            return;
        }
        if (s.destination == Destination::Skip)
            return;
        // Font table, colour table and skipped words change only the current group's destination,
        // so closing the group ends them. The text gathered before them is flushed first.
        if (word == QLatin1String("fonttbl")) {
            flush();
            s.destination = Destination::FontTable;
            m_fontNumber = -1;
            m_fontName.clear();
        } else if (word == QLatin1String("colortbl")) {
            flush();
            s.destination = Destination::ColourTable;
        } else if (skippedDestination(word)) {
            flush();
            s.destination = Destination::Skip;
        } else if (word == QLatin1String("par")) {
            paragraph();
        } else if (word == QLatin1String("line")) {
            text(QChar::LineSeparator);
        } else if (word == QLatin1String("tab")) {
            text(QLatin1Char('\t'));
        } else if (word == QLatin1String("u") && hasNumber) {
            text(QChar(char16_t(number < 0 ? number + 65536 : number)));
            m_skipChars = s.unicodeSkip;
        } else if (word == QLatin1String("uc")) {
            // A negative count is treated as 0.
            s.unicodeSkip = qMax(0, number);
        } else if (word == QLatin1String("emdash")) {
            text(QChar(0x2014));
        } else if (word == QLatin1String("endash")) {
            text(QChar(0x2013));
        } else if (word == QLatin1String("lquote")) {
            text(QChar(0x2018));
        } else if (word == QLatin1String("rquote")) {
            text(QChar(0x2019));
        } else if (word == QLatin1String("ldblquote")) {
            text(QChar(0x201C));
        } else if (word == QLatin1String("rdblquote")) {
            text(QChar(0x201D));
        } else if (word == QLatin1String("bullet")) {
            text(QChar(0x2022));
        } else if (word == QLatin1String("pard")) {
            // Alignment words change m_block, which every paragraph shares. It takes effect on the
            // paragraph that paragraph() ends next, and the new paragraph takes it on too.
            m_block.setAlignment(Qt::AlignLeft);
        } else if (word == QLatin1String("ql")) {
            m_block.setAlignment(Qt::AlignLeft);
        } else if (word == QLatin1String("qc")) {
            m_block.setAlignment(Qt::AlignHCenter);
        } else if (word == QLatin1String("qr")) {
            m_block.setAlignment(Qt::AlignRight);
        } else if (word == QLatin1String("qj")) {
            m_block.setAlignment(Qt::AlignJustify);
        } else {
            characterWord(word, hasNumber, number, on);
        }
    }

    // Words that change nothing return before any flush. For a known word, the old state is
    // swapped back in for the flush, so text gathered before the word keeps its old format, and
    // then the new state returns. Example: "a\b b" inserts "a" not bold and then "b" bold.
    void characterWord(const QString &word, bool hasNumber, int number, bool on)
    {
        GroupState before = state();
        GroupState &s = state();
        if (word == QLatin1String("plain")) {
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
            s.colour = number;
        } else {
            return; // words this reader does not know change nothing
        }
        // Text gathered so far keeps the format it was typed in.
        std::swap(before, s);
        flush();
        std::swap(before, s);
    }

    // A chosen font missing from the table sets no family; no font chosen (-1) falls back to entry
    // 0 when the table has it. \fs24 gives 12 points. Bold is set only when on, and a colour index
    // of 0, outside the table or naming an invalid entry sets no foreground.
    QTextCharFormat format() const
    {
        const GroupState &s = m_stack.back();
        QTextCharFormat f;
        if (m_fonts.contains(s.font))
            f.setFontFamilies(QStringList{m_fonts.value(s.font)});
        else if (s.font < 0 && m_fonts.contains(0))
            f.setFontFamilies(QStringList{m_fonts.value(0)});
        if (s.halfPoints > 0)
            f.setFontPointSize(s.halfPoints / 2.0);
        if (s.bold)
            f.setFontWeight(QFont::Bold);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        f.setFontStrikeOut(s.strike);
        if (s.colour > 0 && s.colour < m_colours.size() && m_colours[s.colour].isValid())
            f.setForeground(m_colours[s.colour]);
        return f;
    }

    void flush()
    {
        if (m_run.isEmpty())
            return;
        m_cursor.insertText(m_run, format());
        m_run.clear();
    }

    // Ignored outside text. The current block takes m_block, and the new block is inserted with
    // the same format.
    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        flush();
        m_cursor.setBlockFormat(m_block);
        m_cursor.insertBlock(m_block);
    }

    const QString &m_rtf;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::vector<GroupState> m_stack;
    QString m_run;
    int m_skipChars = 0;
    QTextBlockFormat m_block;
    QHash<int, QString> m_fonts;
    // The number of the font table entry being read; -1 until \f is seen there, and an entry is
    // stored only once it is 0 or more.
    int m_fontNumber = -1;
    QString m_fontName;
    // Colour table entries in order, so \cfN reads entry N.
    QList<QColor> m_colours;
    // The entry being built; after each ';' it returns to black with m_colourSet false.
    QColor m_colour{0, 0, 0};
    bool m_colourSet = false;
};

} // namespace

// Leaves the document untouched and returns false unless the text starts with "{\rtf"; otherwise
// the document is cleared and read.
bool readRtf(const QString &rtf, QTextDocument *document)
{
    if (!rtf.startsWith(QLatin1String("{\\rtf")))
        return false;
    document->clear();
    Reader(rtf, document).run();
    return true;
}

} // namespace platform
