#pragma once
// The lines of a site file for tests: 28 headings, 6 page names, the four description lines,
// then the 24 text fields between their markers.

#include <QMap>
#include <QStringList>

struct SiteLines {
    QMap<int, QString> headings; // 1 to 28
    QMap<int, QString> pageNames; // 1 to 6
    QMap<int, QStringList> fields; // 1 to 24

    QStringList lines() const
    {
        QStringList out;
        for (int i = 1; i <= 28; ++i)
            out << headings.value(i);
        for (int i = 1; i <= 6; ++i)
            out << pageNames.value(i, QStringLiteral(" - "));
        out << QStringLiteral("V 1.55") << QStringLiteral("14.12.2026 10:00:00") << QStringLiteral("0")
            << QStringLiteral("0") << QStringLiteral("@@@END OF DESC@@@");
        for (int k = 1; k <= 24; ++k) {
            out += fields.value(k);
            if (k < 24)
                out << QStringLiteral("____%1").arg(k);
        }
        out << QStringLiteral("@@@END OF FILE@@@");
        return out;
    }
};
