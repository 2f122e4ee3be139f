#pragma once
// What stands in for characters that the ANSI code page (Windows-1252) cannot hold: a text made to
// fit the code page before it is shown, so that what a field shows is what its file keeps.
//
// Each character (a user-perceived one: a base with its marks, a surrogate pair) that does not fit
// gets the closest character of the code page: its composed form where the code page has it
// ("e" + combining acute -> "é"), the letter with a mark the code page has ("ǘ" -> "ü"; a double
// acute counts as a diaeresis, "ő" -> "ö"), the plain letter ("ă" -> "a"), a compatibility form
// ("ﬁ" -> "fi", fullwidth "Ａ" -> "A"), a typographic look-alike ("−" -> "-", "‑" -> "-"); an
// invisible format character (zero-width space, direction marks) is dropped; anything else is "?".

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct AnsiStandIn {
    QString original;
    QString standIn;
    friend bool operator==(const AnsiStandIn &a, const AnsiStandIn &b)
    {
        return a.original == b.original && a.standIn == b.standIn;
    }
};

struct AnsiFit {
    QString text;
    // Each replaced character once, in the order of its first place in the text.
    QList<AnsiStandIn> replaced;
};

// Whether every character of the text fits the code page.
bool fitsAnsi(QStringView text);

// The text with every character outside the code page replaced.
AnsiFit fitToAnsi(const QString &text);

// The same for lines; gives what was replaced (each once) and changes only the lines that need it.
QList<AnsiStandIn> fitLinesToAnsi(QStringList &lines);

// The stand-in of one character (a grapheme cluster) that does not fit.
QString ansiStandIn(const QString &character);

} // namespace platform
