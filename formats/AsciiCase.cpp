/*
 * Upper-cases only a to z, both in text and in raw bytes, and builds a case-blind search on that
 * fold; every other character, accented letters included, compares exactly.
 */
#include "AsciiCase.h"

namespace asciicase {

QString upperAsciiOnly(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    }
    return out;
}

void upperAsciiOnlyInPlace(QByteArray &bytes)
{
    char *p = bytes.data();
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Read as unsigned, so bytes above 127, such as ANSI umlauts, fall outside a to z and stay
        // unchanged.
        const unsigned char c = static_cast<unsigned char>(p[i]);
        if (c >= 'a' && c <= 'z')
            p[i] = static_cast<char>(c - 32);
    }
}

qsizetype indexOf(const QString &haystack, const QString &needle, qsizetype from)
{
    // Checked first because QString::indexOf would find an empty needle at from.
    if (needle.isEmpty())
        return -1;
    return upperAsciiOnly(haystack).indexOf(upperAsciiOnly(needle), from);
}

} // namespace asciicase
