#include "StandInMessage.h"

#include <algorithm>

namespace standinmessage {

namespace {

// A character as the box can show it: in quotes, or by its code where it would not be seen.
QString namedCharacter(const QString &character)
{
    // One space, format or control character anywhere makes the whole string shown by code rather
    // than in quotes. For example, a tab becomes "U+0009", since the first code point is written
    // in at least four upper-case hex digits.
    bool visible = !character.isEmpty();
    for (const QChar c : character) {
        if (c.isSpace() || c.category() == QChar::Other_Format || c.category() == QChar::Other_Control)
            visible = false;
    }
    if (visible)
        return QStringLiteral("„") + character + QStringLiteral("“");
    if (character.isEmpty())
        return QStringLiteral("nichts");
    const uint code = character.toUcs4().value(0);
    return QStringLiteral("U+") + QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString text(const QList<platform::AnsiStandIn> &replaced)
{
    // The characters with the same stand-in are named together, in the order they came.
    QList<std::pair<QString, QStringList>> groups;
    int named = 0;
    for (const platform::AnsiStandIn &pair : replaced) {
        if (named == NamedAtMost)
            break;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto &g) { return g.first == pair.standIn; });
        if (group == groups.end())
            group = groups.insert(groups.end(), {pair.standIn, {}});
        group->second << namedCharacter(pair.original);
        ++named;
    }
    QStringList parts;
    for (const auto &[standIn, originals] : std::as_const(groups)) {
        QString names = originals.join(QStringLiteral(", "));
        // The last two names are joined with " und ", so three originals a, b and c read "„a“, „b“
        // und „c“".
        if (originals.size() > 1)
            names = originals.mid(0, originals.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ")
                + originals.last();
        parts << names + QStringLiteral(" durch ") + namedCharacter(standIn);
    }
    QString out = QStringLiteral("Nicht jedes Zeichen lässt sich in der Site-Datei speichern. Ersetzt wurde ")
        + parts.join(QStringLiteral("; "));
    // With 15 replacements, 12 are named and "; dazu 3 weitere Zeichen" is appended.
    if (replaced.size() > named)
        out += QStringLiteral("; dazu %1 weitere Zeichen").arg(replaced.size() - named);
    return out + QLatin1Char('.');
}

} // namespace standinmessage
