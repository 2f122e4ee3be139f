#include "AnsiStandIns.h"
#include "AnsiTextFile.h"

#include <QHash>
#include <QSet>
#include <QTextBoundaryFinder>

namespace platform {

namespace {

// Characters without a decomposition that have a close one in the code page.
const QHash<char32_t, QString> &lookAlikes()
{
    static const QHash<char32_t, QString> table = {
        {0x0110, QStringLiteral("\u00D0")}, // Đ looks like Ð
        {0x0111, QStringLiteral("d")},
        {0x0126, QStringLiteral("H")},
        {0x0127, QStringLiteral("h")},
        {0x0131, QStringLiteral("i")},
        {0x0141, QStringLiteral("L")},
        {0x0142, QStringLiteral("l")},
        {0x0166, QStringLiteral("T")},
        {0x0167, QStringLiteral("t")},
        {0x1E9E, QStringLiteral("\u00DF")}, // capital sharp s
        {0x02B9, QStringLiteral("'")},
        {0x02BA, QStringLiteral("\"")},
        {0x02BC, QStringLiteral("\u2019")},
        {0x2007, QStringLiteral("\u00A0")}, // the no-break spaces stay unbreakable
        {0x202F, QStringLiteral("\u00A0")},
        {0x2010, QStringLiteral("-")},
        {0x2011, QStringLiteral("-")},
        {0x2012, QStringLiteral("\u2013")},
        {0x2015, QStringLiteral("\u2014")},
        {0x2043, QStringLiteral("-")},
        {0x2212, QStringLiteral("-")},
        {0x201B, QStringLiteral("\u2018")},
        {0x201F, QStringLiteral("\u201C")},
        {0x2032, QStringLiteral("'")},
        {0x2033, QStringLiteral("\"")},
        {0x2035, QStringLiteral("`")},
        {0x2027, QStringLiteral("\u00B7")},
        {0x2044, QStringLiteral("/")},
        {0x2215, QStringLiteral("/")},
        {0x2216, QStringLiteral("\\")},
        {0x2217, QStringLiteral("*")},
        {0x2219, QStringLiteral("\u00B7")},
        {0x2223, QStringLiteral("|")},
        {0x2236, QStringLiteral(":")},
        {0x223C, QStringLiteral("~")},
    };
    return table;
}

// Marks that the code page has only in a look-alike form: a double acute reads as a diaeresis.
char32_t markLookAlike(char32_t mark) { return mark == 0x030B ? 0x0308 : mark; }

// A mark without a base: its spacing form.
QString spacingMark(char32_t mark)
{
    switch (mark) {
    case 0x0300: return QStringLiteral("`");
    case 0x0301: return QStringLiteral("\u00B4");
    case 0x0302: return QStringLiteral("^");
    case 0x0303: return QStringLiteral("~");
    case 0x0304: return QStringLiteral("\u00AF");
    case 0x0308: return QStringLiteral("\u00A8");
    case 0x030A: return QStringLiteral("\u00B0");
    case 0x0327: return QStringLiteral("\u00B8");
    default: return QStringLiteral("?");
    }
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

QString ofCodePoint(char32_t c) { return QString::fromUcs4(&c, 1); }

// The stand-in of one character that is not a mark, or nothing where it has none.
QString baseStandIn(char32_t c)
{
    const QString alone = ofCodePoint(c);
    if (fitsAnsi(alone))
        return alone;
    const auto found = lookAlikes().constFind(c);
    if (found != lookAlikes().constEnd())
        return found.value();
    if (QChar::category(c) == QChar::Other_Format)
        return QStringLiteral(""); // invisible: nothing stands in its place
    return QString();
}

// Each replaced character once, in the order in which they came.
class StandInList {
public:
    void add(const AnsiStandIn &pair)
    {
        if (m_seen.contains(pair.original))
            return;
        m_seen.insert(pair.original);
        m_list << pair;
    }
    QList<AnsiStandIn> take() { return std::move(m_list); }

private:
    QSet<QString> m_seen;
    QList<AnsiStandIn> m_list;
};

QString fitted(const QString &text, StandInList &replaced)
{
    QString out;
    out.reserve(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        if (end <= start)
            end = text.size();
        const QStringView character = QStringView(text).mid(start, end - start);
        if (fitsAnsi(character)) {
            out += character;
        } else {
            const QString original = character.toString();
            const QString standIn = ansiStandIn(original);
            out += standIn;
            replaced.add({original, standIn});
        }
        start = end;
    }
    return out;
}

} // namespace

bool fitsAnsi(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && ansiByte(u) < 0)
            return false;
    }
    return true;
}

QString ansiStandIn(const QString &character)
{
    const QString composed = character.normalized(QString::NormalizationForm_C);
    if (fitsAnsi(composed))
        return composed;
    const QList<uint> points = character.toUcs4();
    if (points.size() == 1) {
        const QString single = baseStandIn(points.first());
        if (!single.isNull())
            return single;
    }
    // The compatibility decomposition, split into its base characters and its marks.
    QString bases;
    QList<char32_t> marks;
    bool unknownBase = false;
    for (const uint point : character.normalized(QString::NormalizationForm_KD).toUcs4()) {
        if (isMark(point)) {
            marks << markLookAlike(point);
            continue;
        }
        const QString base = baseStandIn(point);
        if (base.isNull())
            unknownBase = true;
        bases += base;
    }
    if (unknownBase)
        return QStringLiteral("?");
    if (bases.isEmpty())
        return marks.isEmpty() ? QString(QLatin1String("")) : spacingMark(marks.first());
    // A base with one of its marks, where the code page has that letter.
    for (const char32_t mark : std::as_const(marks)) {
        const QString withMark = (bases + ofCodePoint(mark)).normalized(QString::NormalizationForm_C);
        if (bases.size() == 1 && withMark.size() == 1 && fitsAnsi(withMark))
            return withMark;
    }
    return bases;
}

AnsiFit fitToAnsi(const QString &text)
{
    if (fitsAnsi(text))
        return {text, {}};
    StandInList replaced;
    AnsiFit fit;
    fit.text = fitted(text, replaced);
    fit.replaced = replaced.take();
    return fit;
}

QList<AnsiStandIn> fitLinesToAnsi(QStringList &lines)
{
    // Read without a copy: most texts fit, and a list written to is copied whole first.
    const QStringList &read = lines;
    StandInList replaced;
    for (qsizetype i = 0; i < read.size(); ++i) {
        if (!fitsAnsi(read.at(i)))
            lines[i] = fitted(read.at(i), replaced);
    }
    return replaced.take();
}

} // namespace platform
