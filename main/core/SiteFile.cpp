/*
 * Lays out and takes apart the lines of a site file. compose writes the headings, the page names
 * and a header block closed by the end-of-description marker. It then writes the text fields with
 * a numbered separator between each two, and the end-of-file marker last. cutFields finds those
 * markers again and returns the lines between them as fields.
 */
#include "SiteFile.h"

#include <QHash>

namespace sitefile {

QString versionText() { return QStringLiteral("V 1.55"); }
QString endOfDescMarker() { return QStringLiteral("@@@END OF DESC@@@"); }
QString endOfFileMarker() { return QStringLiteral("@@@END OF FILE@@@"); }
QString fieldSeparator(int k) { return QStringLiteral("____") + QString::number(k); }
QString unnamedPage() { return QStringLiteral(" - "); }

QString siteFilePrefix(const QString &currentSite)
{
    bool ok = false;
    const int n = currentSite.toInt(&ok);
    // Only a number below 10 gets a leading zero: "5" gives "05 Site.QIV", while "12" or a name
    // that is no number stays as it is.
    return ok && n < 10 ? QStringLiteral("0") : QString();
}

QString siteFileName(const QString &programDir, const QString &currentSite)
{
    return programDir + siteFilePrefix(currentSite) + currentSite + QStringLiteral(" Site.QIV");
}

QStringList compose(const SiteContent &site)
{
    qsizetype total = EmptySiteLineCount;
    for (const QStringList &field : site.fields)
        total += field.size();
    QStringList out;
    out.reserve(total);
    for (int i = 0; i < HeadingCount; ++i)
        out << site.headings.value(i);
    for (int i = 0; i < PageCount; ++i)
        out << site.pageNames.value(i);
    // The two flags are written in opposite sense: a shown calendar writes "1", while the standard
    // design writes "0".
    out << versionText() << site.savedAt << (site.calendarShown ? QStringLiteral("1") : QStringLiteral("0"))
        << (site.standardDesign ? QStringLiteral("0") : QStringLiteral("1")) << endOfDescMarker();
    for (int k = 1; k <= TextFieldCount; ++k) {
        out << site.fields.value(k - 1);
        // Separators stand only between fields, so the last field is followed directly by the
        // end-of-file marker.
        if (k < TextFieldCount)
            out << fieldSeparator(k);
    }
    out << endOfFileMarker();
    return out;
}

QString lineAt(const QStringList &lines, int i)
{
    return i >= 0 && i < lines.size() ? lines.at(i) : QString();
}

int findMarker(const QStringList &lines, const QString &marker)
{
    for (int i = 0; i < lines.size(); ++i) {
        // The length check comes before the case-insensitive compare, so a line counts only when
        // it is the whole marker, not when it merely contains it.
        if (lines.at(i).size() == marker.size() && lines.at(i).compare(marker, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QList<QStringList> cutFields(const QStringList &lines)
{
    // Every marker is the first line of the whole file that matches it: one pass finds them all.
    QStringList markers;
    markers << endOfDescMarker();
    for (int k = 1; k < TextFieldCount; ++k)
        markers << fieldSeparator(k);
    markers << endOfFileMarker();
    QHash<QString, int> wanted;
    for (int m = 0; m < markers.size(); ++m)
        wanted.insert(markers.at(m).toUpper(), m);
    QList<int> found(markers.size(), -1);
    qsizetype missing = markers.size();
    for (int i = 0; i < lines.size() && missing > 0; ++i) {
        const QString &line = lines.at(i);
        // A cheap length filter skips most text lines before the costlier upper-casing and hash
        // lookup, so every marker's length must stay within 5 to 17.
        if (line.size() < 5 || line.size() > 17)
            continue;
        const auto it = wanted.constFind(line.toUpper());
        if (it != wanted.constEnd() && found[it.value()] < 0 && line.compare(markers.at(it.value()), Qt::CaseInsensitive) == 0) {
            found[it.value()] = i;
            --missing;
        }
    }
    QList<QStringList> fields;
    fields.reserve(TextFieldCount);
    for (int k = 0; k < TextFieldCount; ++k) {
        const int first = found[k] + 1;
        const int last = found[k + 1] - 1;
        fields << (last >= first ? lines.mid(first, last - first + 1) : QStringList());
    }
    return fields;
}

QString textLineCount(qsizetype fileLineCount)
{
    const qsizetype n = fileLineCount - EmptySiteLineCount;
    return QString::number(n < 0 ? 0 : n);
}

QStringList missingFileLines()
{
    QStringList lines;
    for (int i = 0; i < 41; ++i)
        lines << QStringLiteral("1");
    // The page-name lines must lie within the list built above, since lines[i] needs an existing
    // index.
    for (int i = FirstPageNameLine; i < FirstPageNameLine + PageCount; ++i)
        lines[i] = unnamedPage();
    return lines;
}

} // namespace sitefile
