#pragma once
// Letter case as the notes compare it: only a to z fold to A to Z; umlauts, accented letters
// and everything else must match exactly.

#include <QByteArray>
#include <QString>

namespace asciicase {

// Upper-cases a to z only; every other character stays as it is.
QString upperAsciiOnly(const QString &text);

// The same on the bytes of an ANSI text, in place.
void upperAsciiOnlyInPlace(QByteArray &bytes);

// 0-based index of the first occurrence of needle in haystack at or after from, a to z
// compared without regard to case; -1 when absent. An empty needle is never found.
qsizetype indexOf(const QString &haystack, const QString &needle, qsizetype from = 0);

} // namespace asciicase
