#pragma once
// The texts that model runs start from: they cross the field's internal boundaries (groups of
// 64 lines, lines held in pieces of 10,000 characters) and hold every character of the code page.

#include <QStringList>

namespace notemodel {

// empty, short200, codepage, pieces, case1, letters25k, huge, rich6, heading, bidi
QStringList startNames();
// The lines of a named start; ok is false for an unknown name.
QStringList startLines(const QString &name, bool *ok = nullptr);

// Words of eight letters, each followed by a blank, cut to the length.
QString wordsLine(int length);
// Letters without a blank.
QString lettersLine(int length);

} // namespace notemodel
