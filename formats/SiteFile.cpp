/*
 * Builds and reads the line layout of a site file. compose writes 38 description lines, the
 * end-of-description marker, the text fields with numbered separators between them and the
 * end-of-file marker, and sends typed lines through storedLine. cutSite reads the layout back with
 * markerOf, the same case-blind marker test, and reports any file that departs from it.
 * previewFieldLines is a plainer cut used by the print preview, and missingFileLines gives a short
 * provisional file.
 */
#include "SiteFile.h"

#include "AsciiCase.h"
#include "ProgramVersion.h"

#include <QHash>

namespace sitefile {

QString versionText() { return QStringLiteral("V " QIV_VERSION); }
QString endOfDescMarker() { return QStringLiteral("@@@END OF DESC@@@"); }
QString endOfFileMarker() { return QStringLiteral("@@@END OF FILE@@@"); }
QString fieldSeparator(int k) { return QStringLiteral("____") + QString::number(k); }
QString unnamedPage() { return QStringLiteral(" - "); }

QString siteFilePrefix(const QString &currentSite)
{
    bool ok = false;
    const int n = currentSite.trimmed().toInt(&ok);
    // Any trimmed number below 10, a negative one too, gets a "0", and text that is not a number
    // gets none; "7" makes siteFileName end in "07 Site.QIV".
    return ok && n < 10 ? QStringLiteral("0") : QString();
}

QString siteFileName(const QString &programDir, const QString &currentSite)
{
    return programDir + siteFilePrefix(currentSite) + currentSite + QStringLiteral(" Site.QIV");
}

QStringList compose(const SiteContent &site)
{
    // There are 63 fixed lines: 39 up to and including the end-of-description marker, 23
    // separators and the end marker. Every field line is added to that, so the list is sized once.
    qsizetype total = EmptySiteLineCount;
    for (const QStringList &field : site.fields)
        total += field.size();
    QStringList out;
    out.reserve(total);
    for (int i = 0; i < HeadingCount; ++i)
        out << storedLine(site.headings.value(i));
    for (int i = 0; i < PageCount; ++i)
        out << storedLine(site.pageNames.value(i));
    // These four lines do not go through storedLine. The design line is inverted, so "0" means the
    // standard design.
    out << versionText() << site.savedAt << (site.calendarShown ? QStringLiteral("1") : QStringLiteral("0"))
        << (site.standardDesign ? QStringLiteral("0") : QStringLiteral("1")) << endOfDescMarker();
    for (int k = 1; k <= TextFieldCount; ++k) {
        for (const QString &line : site.fields.value(k - 1))
            out << storedLine(line);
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

namespace {

// The 25 markers in file order: 0 the end of the description, 1 to 23 the separators, 24 the
// end of the file; looked up by their upper-case text.
const QHash<QString, int> &markerTable()
{
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        t.insert(endOfDescMarker().toUpper(), 0);
        for (int k = 1; k < TextFieldCount; ++k)
            t.insert(fieldSeparator(k).toUpper(), k);
        t.insert(endOfFileMarker().toUpper(), TextFieldCount);
        return t;
    }();
    return table;
}

QString markerText(int m)
{
    if (m == 0)
        return endOfDescMarker();
    return m == TextFieldCount ? endOfFileMarker() : fieldSeparator(m);
}

// The marker a line equals, letter case ignored, or -1.
int markerOf(const QString &line)
{
    // Marker texts are 5 ("____1") to 17 characters (the @@@ markers) long, so lines of any other
    // length are turned away before the lookup.
    if (line.size() < 5 || line.size() > 17)
        return -1;
    const auto it = markerTable().constFind(line.toUpper());
    if (it == markerTable().constEnd() || line.compare(markerText(it.value()), Qt::CaseInsensitive) != 0)
        return -1;
    return it.value();
}

} // namespace

bool looksLikeMarker(const QString &line) { return markerOf(line) >= 0; }

// A typed "____3" is stored as "____3 ", which no longer equals any marker, so cutSite keeps it as
// text.
QString storedLine(const QString &line) { return looksLikeMarker(line) ? line + QLatin1Char(' ') : line; }

CutSite cutSite(const QStringList &lines)
{
    constexpr int markerCount = TextFieldCount + 1;
    const int n = int(lines.size());
    // Where each marker text stands, in file order.
    QList<QList<int>> places(markerCount);
    for (int i = 0; i < n; ++i) {
        const int m = markerOf(lines.at(i));
        if (m >= 0)
            places[m] << i;
    }
    auto firstAfter = [&](int m, int after) {
        for (int i : places.at(m)) {
            if (i > after)
                return i;
        }
        return -1;
    };

    CutSite cut;
    // The description block ends at line 38 in every file as written.
    int desc = firstAfter(0, DescriptionLineCount - 1);
    if (desc < 0)
        desc = firstAfter(0, -1);
    // An empty site of 63 lines has the marker at 38, separators at 39 to 61 and the end marker at
    // 62. Every run is then empty and damaged stays false.
    cut.damaged = desc != DescriptionLineCount;
    const int bodyStart = desc >= 0 ? desc + 1 : DescriptionLineCount;

    // Chosen marker lines, each the first of its kind after the one before.
    QList<int> chosenAt(n > bodyStart ? n - bodyStart : 0, -1);
    int pos = bodyStart - 1;
    for (int m = 1; m < markerCount; ++m) {
        const int at = firstAfter(m, pos);
        // pos stays put, so the next marker is sought from the same place and the field before the
        // gap runs on to it.
        if (at < 0) {
            cut.damaged = true;
            continue;
        }
        chosenAt[at - bodyStart] = m;
        pos = at;
    }

    cut.fields = QList<QStringList>(TextFieldCount);
    int field = 0;
    int runStart = bodyStart;
    // Lines after the end marker (field 24) go into the last field. += merges runs: with "____5"
    // missing, the lines of fields 5 and 6 both land in fields[4], and fields[5] stays empty.
    auto closeRun = [&](int end) {
        if (end > runStart)
            cut.fields[qMin(field, TextFieldCount - 1)] += lines.mid(runStart, end - runStart);
    };
    for (int i = bodyStart; i < n; ++i) {
        const int m = chosenAt.at(i - bodyStart);
        if (m < 0)
            continue;
        closeRun(i);
        field = m;
        runStart = i + 1;
    }
    closeRun(n);
    // Lines after the end marker, or marker texts that were not taken as markers.
    if (field >= TextFieldCount && runStart < n)
        cut.damaged = true;
    // A marker text that occurs twice damages the file even when the chosen markers stand in
    // order.
    for (int m = 0; m < markerCount && !cut.damaged; ++m) {
        if (places.at(m).size() > 1)
            cut.damaged = true;
    }
    return cut;
}

QList<QStringList> cutFields(const QStringList &lines) { return cutSite(lines).fields; }

namespace {

qsizetype firstPreviewMarker(const QStringList &lines, const QString &marker)
{
    const QString upperMarker = asciicase::upperAsciiOnly(marker);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.size() == upperMarker.size() && asciicase::upperAsciiOnly(line) == upperMarker)
            return i;
    }
    return -1;
}

QStringList previewRun(const QStringList &lines, const QString &opening, const QString &closing)
{
    const qsizetype from = firstPreviewMarker(lines, opening);
    const qsizetype to = firstPreviewMarker(lines, closing);
    if (to < 0 || to <= from)
        return {};
    return lines.mid(from + 1, to - from - 1);
}

} // namespace

QStringList previewFieldLines(const QStringList &lines, int k)
{
    if (k == 1)
        return previewRun(lines, endOfDescMarker(), fieldSeparator(1));
    QStringList run = previewRun(lines, fieldSeparator(k - 1), fieldSeparator(k));
    // compose writes no "____24", so for a written file the first run is empty and field 24 is the
    // run from "____23" to the end marker.
    if (k == TextFieldCount)
        run += previewRun(lines, fieldSeparator(TextFieldCount - 1), endOfFileMarker());
    return run;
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
    for (int i = FirstPageNameLine; i < FirstPageNameLine + PageCount; ++i)
        lines[i] = unnamedPage();
    return lines;
}

} // namespace sitefile
