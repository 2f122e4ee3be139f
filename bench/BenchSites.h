#pragma once
// Site files for benchmarks: headings and page names numbered, the text fields as given.

#include "SiteFile.h"

#include <QStringList>
#include <functional>

inline QStringList siteWith(const std::function<QStringList(int)> &field)
{
    sitefile::SiteContent site;
    for (int i = 0; i < sitefile::HeadingCount; ++i)
        site.headings << QStringLiteral("Heading %1").arg(i + 1);
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << QStringLiteral("Page %1").arg(i + 1);
    for (int k = 0; k < sitefile::TextFieldCount; ++k)
        site.fields << field(k);
    return sitefile::compose(site);
}

// count lines of 60 characters or so for field k, numbered with the given number of digits.
inline QStringList numberedLines(int count, int k, int digits)
{
    QStringList lines;
    lines.reserve(count);
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("%1 %2 lorem ipsum dolor sit amet, consectetur adipisci")
                     .arg(k, 2, 10, QLatin1Char('0'))
                     .arg(i, digits, 10, QLatin1Char('0'));
    return lines;
}
