#include "AnsiTextFile.h"

#include <QHash>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The characters of the bytes 0x80 to 0x9F; an undefined byte keeps the control character of
// the same value, as Windows does. Every other byte is the character of its own value.
constexpr char16_t HighBytes[0x20] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code page both ways: the table above, and its characters back to their bytes (every other
// character below 0x100 is its own byte). The undefined bytes stand for themselves in the table,
// so their characters find their bytes there too.
struct CodePage {
    QHash<char16_t, uchar> high;

    CodePage()
    {
        for (int b = 0x80; b < 0xA0; ++b)
            high.insert(HighBytes[b - 0x80], uchar(b));
    }

    QString decode(const char *bytes, qsizetype size) const
    {
        // The code page is Latin-1 but for the bytes 0x80 to 0x9F: Qt's fast Latin-1 decoding
        // does the bulk, and only a text with bytes above 0x7F is looked at again.
        QString out = QString::fromLatin1(bytes, size);
        fixHighBytes(out.data(), bytes, size);
        return out;
    }

    // Decodes the bytes onto the end of `out`, without a copy of them in between.
    void appendDecoded(QString &out, const char *bytes, qsizetype size) const
    {
        const qsizetype at = out.size();
        out.append(QLatin1String(bytes, size));
        fixHighBytes(out.data() + at, bytes, size);
    }

    static void fixHighBytes(QChar *decoded, const char *bytes, qsizetype size)
    {
        if (!hasHighBytes(bytes, size))
            return;
        for (qsizetype i = 0; i < size; ++i) {
            const uchar b = uchar(bytes[i]);
            if (b >= 0x80 && b < 0xA0)
                decoded[i] = QChar(HighBytes[b - 0x80]);
        }
    }

    static bool hasHighBytes(const char *bytes, qsizetype size)
    {
        qsizetype i = 0;
        for (; i + 8 <= size; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            if (word & 0x8080808080808080ULL)
                return true;
        }
        for (; i < size; ++i) {
            if (uchar(bytes[i]) >= 0x80)
                return true;
        }
        return false;
    }

    int byteOf(char16_t c) const
    {
        if (c < 0x80 || (c >= 0xA0 && c < 0x100))
            return c;
        const auto it = high.constFind(c);
        return it != high.constEnd() ? it.value() : -1;
    }

    void encodeInto(QByteArray &out, const QString &text) const
    {
        const QChar *s = text.constData();
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const int byte = byteOf(s[i].unicode());
            if (byte >= 0) {
                out.append(char(byte));
                continue;
            }
            // One character outside the code page gives one "?".
            if (s[i].isHighSurrogate() && i + 1 < n && s[i + 1].isLowSurrogate())
                ++i;
            out.append('?');
        }
    }
};

const CodePage &codePage()
{
    static const CodePage page;
    return page;
}

} // namespace

QString decodeAnsi(const QByteArray &bytes)
{
    return codePage().decode(bytes.constData(), bytes.size());
}

int ansiByte(char16_t c) { return codePage().byteOf(c); }

QByteArray encodeAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    codePage().encodeInto(out, text);
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const ushort c = p[i].unicode();
        if (c == '\r' || c == '\n') {
            lines.append(QString(p + start, i - start));
            if (c == '\r' && i + 1 < n && p[i + 1].unicode() == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(QString(p + start, n - start));
    return lines;
}

namespace {

// Splits bytes that come piece by piece at CR, LF and CR LF and decodes each line by itself,
// so that the whole text is never held a second time. A line or a CR LF may span pieces: the
// part of a line read so far is kept decoded, so a line without breaks, however long, is never
// held as bytes beside its text. The list grows with the lines found, never with a guess from
// the file's size.
class LineDecoder {
public:

    void feed(const char *p, qsizetype n)
    {
        qsizetype i = 0;
        if (m_afterCr && n > 0 && p[0] == '\n')
            i = 1;
        m_afterCr = false;
        m_nextLf = m_nextCr = -1;
        qsizetype start = i;
        while (i < n) {
            i = nextBreak(p, i, n);
            if (i == n)
                break;
            take(p + start, i - start);
            if (p[i] == '\r') {
                if (i + 1 == n)
                    m_afterCr = true;
                else if (p[i + 1] == '\n')
                    ++i;
            }
            start = ++i;
        }
        if (start < n) {
            m_page.appendDecoded(m_carry, p + start, n - start);
            m_carrying = true;
        }
    }

    QStringList finish()
    {
        if (m_carrying)
            takeCarry();
        return std::move(m_lines);
    }

private:
    // The first CR or LF at or after `from`, or `n`: the C library's byte search is many
    // times faster than a loop over the bytes.
    qsizetype nextBreak(const char *p, qsizetype from, qsizetype n)
    {
        if (m_nextLf < from)
            m_nextLf = find(p, '\n', from, n);
        if (m_nextCr < from)
            m_nextCr = find(p, '\r', from, n);
        return std::min(m_nextLf, m_nextCr);
    }

    static qsizetype find(const char *p, char c, qsizetype from, qsizetype n)
    {
        const void *hit = std::memchr(p + from, c, size_t(n - from));
        return hit ? static_cast<const char *>(hit) - p : n;
    }

    void take(const char *p, qsizetype n)
    {
        if (!m_carrying) {
            m_lines.append(m_page.decode(p, n));
            return;
        }
        m_page.appendDecoded(m_carry, p, n);
        takeCarry();
    }

    // The line that spanned pieces, without the room that its growth left over.
    void takeCarry()
    {
        m_carry.squeeze();
        m_lines.append(std::move(m_carry));
        m_carry = QString();
        m_carrying = false;
    }

    const CodePage &m_page = codePage();
    // Where the search found the next LF and CR in the current piece.
    qsizetype m_nextLf = -1;
    qsizetype m_nextCr = -1;
    QStringList m_lines;
    QString m_carry;
    bool m_carrying = false;
    bool m_afterCr = false;
};

} // namespace

QByteArray joinLinesCrLf(const QStringList &lines)
{
    qsizetype total = 0;
    for (const QString &line : lines)
        total += line.size() + 2;
    QByteArray out;
    out.reserve(total);
    const CodePage &page = codePage();
    for (const QString &line : lines) {
        page.encodeInto(out, line);
        out.append("\r\n", 2);
    }
    return out;
}

ReadResult readAnsiLines(const QString &path)
{
    ReadResult result;
    LineDecoder decoder;
    result.status = readWholeFilePieces(
        path,
        [&](const char *piece, qsizetype n) {
            decoder.feed(piece, n);
            return true;
        },
        &result.error);
    if (result.status == ReadStatus::Ok)
        result.lines = decoder.finish();
    return result;
}

bool writeAnsiLines(const QString &path, const QStringList &lines, QString *error)
{
    return writeFileBytes(path, joinLinesCrLf(lines), error);
}

bool writeAnsiLinesIfChanged(const QString &path, const QStringList &lines, QString *error)
{
    const QByteArray bytes = joinLinesCrLf(lines);
    return fileHolds(path, bytes) || writeFileBytes(path, bytes, error);
}

} // namespace platform
