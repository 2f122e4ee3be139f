/*
 * Checks the site file format: compose turns a SiteContent into lines, and cutFields and cutSite
 * cut the text fields back out. previewFieldLines cuts one field by the print preview's own rules.
 * A composed file holds the headings, the page names and a few setting lines, then the description
 * end marker, then the fields. The fields are parted by ____1 to ____23 and closed by the
 * end-of-file marker. The tests pin the line counts, the cutting rules on damaged files, how
 * storedLine shields typed marker texts, the site file names and the lines given for a missing
 * file.
 */
#include "SiteFile.h"

#include <QTest>

using namespace sitefile;

namespace {

// A site with every heading blank, every page unnamed and every field without lines, the smallest
// file compose can give.
SiteContent emptySite()
{
    SiteContent site;
    for (int i = 0; i < HeadingCount; ++i)
        site.headings << QString();
    for (int i = 0; i < PageCount; ++i)
        site.pageNames << unnamedPage();
    for (int i = 0; i < TextFieldCount; ++i)
        site.fields << QStringList();
    return site;
}

} // namespace

class TestSiteFile : public QObject {
    Q_OBJECT
private slots:
    void emptySiteHas63Lines();
    void composeAndCutRoundTrip();
    void textLineCount_data();
    void textLineCount();
    void cuttingRule_data();
    void cuttingRule();
    void damagedFilesKeepEveryLine_data();
    void damagedFilesKeepEveryLine();
    void typedMarkersKeepTheSite_data();
    void typedMarkersKeepTheSite();
    void windowAndPreviewCuts_data();
    void windowAndPreviewCuts();
    void fileNames_data();
    void fileNames();
    void missingFileLines();
};

void TestSiteFile::emptySiteHas63Lines()
{
    const QStringList lines = compose(emptySite());
    QCOMPARE(lines.size(), 63);
    QCOMPARE(lines.at(34), QStringLiteral("V 1.55"));
    QCOMPARE(lines.at(36), QStringLiteral("0"));
    QCOMPARE(lines.at(37), QStringLiteral("0"));
    QCOMPARE(lines.at(38), QStringLiteral("@@@END OF DESC@@@"));
    QCOMPARE(lines.at(39), QStringLiteral("____1"));
    QCOMPARE(lines.at(61), QStringLiteral("____23"));
    QCOMPARE(lines.last(), QStringLiteral("@@@END OF FILE@@@"));
    QCOMPARE(sitefile::textLineCount(lines.size()), QStringLiteral("0"));
}

void TestSiteFile::composeAndCutRoundTrip()
{
    // Three lines in field 1, one each in fields 12 and 24, give 63 + 5 = 68 lines.
    SiteContent site = emptySite();
    site.headings[0] = QStringLiteral("Titel");
    site.pageNames[2] = QStringLiteral("Küche");
    site.calendarShown = true;
    site.standardDesign = false;
    // The empty middle line must come back as an empty line of field 1, not vanish from it.
    site.fields[0] = {QStringLiteral("a"), QString(), QStringLiteral("b")};
    site.fields[11] = {QStringLiteral("x")};
    site.fields[23] = {QStringLiteral("last")};
    const QStringList lines = compose(site);
    QCOMPARE(lines.size(), 68);
    QCOMPARE(sitefile::textLineCount(lines.size()), QStringLiteral("5"));
    QCOMPARE(lines.at(0), QStringLiteral("Titel"));
    QCOMPARE(lines.at(30), QStringLiteral("Küche"));
    QCOMPARE(lines.at(36), QStringLiteral("1"));
    QCOMPARE(lines.at(37), QStringLiteral("1"));
    const QList<QStringList> fields = cutFields(lines);
    QCOMPARE(fields.size(), 24);
    for (int k = 0; k < 24; ++k)
        QCOMPARE(fields.at(k), site.fields.at(k));
}

// textLineCount gives the file's line count less the empty site's 63 as text; sizes of 63 or less,
// such as 41 or 0, give "0".
void TestSiteFile::textLineCount_data()
{
    QTest::addColumn<int>("fileLines");
    QTest::addColumn<QString>("count");
    QTest::newRow("empty site") << 63 << "0";
    QTest::newRow("five lines") << 68 << "5";
    QTest::newRow("provisional file") << 41 << "0";
    QTest::newRow("no file") << 0 << "0";
}

void TestSiteFile::textLineCount()
{
    QFETCH(int, fileLines);
    QFETCH(QString, count);
    QCOMPARE(sitefile::textLineCount(fileLines), count);
}

// Each row cuts one field, counted from 1, out of lines that begin with 38 description lines, so
// index 38 is where field 1 starts when its opening marker is missing.
void TestSiteFile::cuttingRule_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("expected");

    QStringList description;
    for (int i = 0; i < 38; ++i)
        description << QStringLiteral("d%1").arg(i);
    // Markers match in any letter case, so these lower- and mixed-case markers still cut the
    // fields.
    const QStringList lowerMarkers = description
        + QStringList{"@@@end of desc@@@", "one", "____1", "two", "@@@End Of File@@@"};
    QTest::newRow("lower-case markers, field 1") << lowerMarkers << 1 << QStringList{"one"};
    // A damaged file loses no line: a field whose closing marker is missing runs on to the next
    // marker found.
    QTest::newRow("field 2 runs on to a later marker") << lowerMarkers << 2 << QStringList{"two"};
    // Field 24 opens at ____23, which is missing here, so it gets no lines although the end marker
    // is present.
    QTest::newRow("field 24 after missing separators is empty") << lowerMarkers << 24 << QStringList();

    const QStringList noDesc = description + QStringList{"one", "____1"};
    QTest::newRow("missing opening marker: field 1 starts after the description")
        << noDesc << 1 << QStringList{"one"};
    QTest::newRow("missing closing marker runs to the end") << (description + QStringList{"@@@END OF DESC@@@", "x"})
                                                            << 1 << QStringList{"x"};
    // Field 2 opens at the first ____1; the second ____1 is then a plain line of field 2, up to
    // ____2.
    QTest::newRow("first match wins")
        << (description + QStringList{"@@@END OF DESC@@@", "a", "____1", "____1", "b", "____2"}) << 2
        << QStringList{"____1", "b"};
    // Field 2's closing marker stands before its opening one, and the field comes out empty.
    QTest::newRow("closing marker before opening marker")
        << (QStringList{"____2", "x", "____1"} + description) << 2 << QStringList();
}

void TestSiteFile::cuttingRule()
{
    QFETCH(QStringList, lines);
    QFETCH(int, field);
    QFETCH(QStringList, expected);
    QCOMPARE(cutFields(lines).at(field - 1), expected);
}

void TestSiteFile::damagedFilesKeepEveryLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("damaged");

    // A full file with two lines in every field, f1a and f1b to f24a and f24b; each row below
    // damages it and must be reported as damaged while keeping every f-line.
    SiteContent full;
    for (int i = 0; i < HeadingCount; ++i)
        full.headings << QStringLiteral("h%1").arg(i);
    for (int i = 0; i < PageCount; ++i)
        full.pageNames << QStringLiteral("p%1").arg(i);
    for (int k = 1; k <= TextFieldCount; ++k)
        full.fields << QStringList{QStringLiteral("f%1a").arg(k), QStringLiteral("f%1b").arg(k)};
    const QStringList whole = compose(full);
    const int field10 = whole.indexOf(QStringLiteral("f10a"));

    QTest::newRow("whole file") << whole << false;
    QTest::newRow("cut inside field 10") << whole.mid(0, field10 + 1) << true;
    QTest::newRow("cut after field 10's lines") << whole.mid(0, field10 + 2) << true;
    // Indices 0 to 38 keep the description and its end marker, with no field separator at all.
    QTest::newRow("cut right after the description") << whole.mid(0, 39) << true;
    QTest::newRow("end marker lost") << whole.mid(0, whole.size() - 1) << true;
    QTest::newRow("lines after the end marker") << (whole + QStringList{"after", "end"}) << true;
    QStringList noSeparator5 = whole;
    noSeparator5.removeAll(QStringLiteral("____5"));
    QTest::newRow("one separator missing") << noSeparator5 << true;
    QStringList noDesc = whole;
    // Index 38 is the description end marker.
    noDesc.removeAt(38);
    QTest::newRow("end of description missing") << noDesc << true;
    // Written before typed markers were stored safely: a separator inside field 3.
    QStringList typed = whole;
    // Both inserts go right after f3a, so the end marker text ends up before ____10 inside field
    // 3.
    typed.insert(typed.indexOf(QStringLiteral("f3a")) + 1, QStringLiteral("____10"));
    typed.insert(typed.indexOf(QStringLiteral("f3a")) + 1, QStringLiteral("@@@end of file@@@"));
    QTest::newRow("stray marker texts in a field") << typed << true;
}

void TestSiteFile::damagedFilesKeepEveryLine()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, damaged);
    const CutSite cut = cutSite(lines);
    QCOMPARE(cut.damaged, damaged);
    QCOMPARE(cut.fields.size(), TextFieldCount);
    // Every text line of the file, in file order, with only the markers taken out.
    QStringList expected;
    // Text lines are picked by their leading f, plus the two lines added after the end marker, so
    // expected holds every non-marker line after the description in file order.
    for (int i = DescriptionLineCount; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.startsWith(QLatin1Char('f')) || line == QLatin1String("after") || line == QLatin1String("end"))
            expected << line;
    }
    QStringList loaded;
    for (const QStringList &field : cut.fields)
        loaded += field;
    // The marker texts inserted into field 3 come back as lines of fields, so they are removed
    // before comparing.
    loaded.removeAll(QStringLiteral("____10"));
    loaded.removeAll(QStringLiteral("@@@end of file@@@"));
    QCOMPARE(loaded, expected);
    // Saved again, the fields give a whole file that reads back to the same fields.
    SiteContent again;
    // Only the fields are set, and composing them still gives an undamaged file.
    again.fields = cut.fields;
    const CutSite reread = cutSite(compose(again));
    QVERIFY(!reread.damaged);
    // Lines equal to a marker come back with storedLine's trailing blank, so the expected fields
    // are mapped through storedLine first.
    QList<QStringList> stored = cut.fields;
    for (QStringList &field : stored) {
        for (QString &line : field)
            line = storedLine(line);
    }
    QCOMPARE(reread.fields, stored);
}

void TestSiteFile::typedMarkersKeepTheSite_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("end of description") << "@@@END OF DESC@@@";
    QTest::newRow("end of description, lower case") << "@@@end of desc@@@";
    QTest::newRow("first separator") << "____1";
    QTest::newRow("last separator") << "____23";
    QTest::newRow("end of file, mixed case") << "@@@End Of File@@@";
}

void TestSiteFile::typedMarkersKeepTheSite()
{
    QFETCH(QString, typed);
    // The typed marker text goes into a heading, a page name and the first and last lines of the
    // fields; every other field gets one line of its own.
    SiteContent site = emptySite();
    site.headings[1] = typed;
    site.pageNames[3] = typed;
    for (int k = 0; k < TextFieldCount; ++k)
        site.fields[k] = {QStringLiteral("field %1").arg(k + 1)};
    site.fields[0] = {typed, QStringLiteral("after")};
    site.fields[23] = {QStringLiteral("before"), typed};
    const QStringList lines = compose(site);
    // The typed line is stored with a trailing blank; nothing else changes.
    const QString stored = typed + QLatin1Char(' ');
    // 63 base lines, two lines in field 1, one in each of fields 2 to 23 and two in field 24.
    QCOMPARE(lines.size(), 63 + 2 + 22 + 2);
    QCOMPARE(lines.at(1), stored);
    QCOMPARE(lines.at(31), stored);
    const CutSite cut = cutSite(lines);
    QVERIFY(!cut.damaged);
    QCOMPARE(cut.fields.at(0), (QStringList{stored, QStringLiteral("after")}));
    QCOMPARE(cut.fields.at(23), (QStringList{QStringLiteral("before"), stored}));
    for (int k = 1; k < 23; ++k)
        QCOMPARE(cut.fields.at(k), site.fields.at(k));
    // Saving what was loaded gives the same file: it never grows.
    SiteContent again = site;
    // Loaded texts already end in the blank, and storedLine adds no second one, so the file
    // composed again is identical.
    again.headings[1] = lines.at(1);
    again.pageNames[3] = lines.at(31);
    again.fields = cut.fields;
    QCOMPARE(compose(again), lines);
    // A line that only looks like a marker is left alone.
    QCOMPARE(storedLine(QStringLiteral("____24")), QStringLiteral("____24"));
    QCOMPARE(storedLine(QStringLiteral("____01")), QStringLiteral("____01"));
    QCOMPARE(storedLine(QStringLiteral("@@@END OF DESC@@@ ")), QStringLiteral("@@@END OF DESC@@@ "));
}

// The window and the print preview cut a site file by rules of their own; a file as written
// reads the same through both, a damaged one need not.
void TestSiteFile::windowAndPreviewCuts_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("window");
    QTest::addColumn<QStringList>("preview");

    SiteContent full = emptySite();
    for (int i = 0; i < HeadingCount; ++i)
        full.headings[i] = QStringLiteral("h%1").arg(i);
    for (int k = 1; k <= TextFieldCount; ++k)
        full.fields[k - 1] = {QStringLiteral("f%1a").arg(k), QStringLiteral("f%1b").arg(k)};
    const QStringList whole = compose(full);
    const QStringList field1{"f1a", "f1b"};

    // A file as composed gives the same field through both cuts.
    QTest::newRow("as written") << whole << 5 << QStringList{"f5a", "f5b"} << QStringList{"f5a", "f5b"};

    QStringList early = whole;
    early[2] = QStringLiteral("@@@end of desc@@@");
    QTest::newRow("description marker among the headings")
        << early << 1 << field1 << early.mid(3, early.indexOf("____1") - 3);

    QStringList no5 = whole;
    no5.removeAll(QStringLiteral("____5"));
    // Without ____5 the window runs field 5 on to ____6 and leaves field 6 empty; the preview
    // gives field 5 nothing and field 6 every line from the file's start up to ____6.
    QTest::newRow("separator 5 missing, field 5")
        << no5 << 5 << QStringList{"f5a", "f5b", "f6a", "f6b"} << QStringList();
    QTest::newRow("separator 5 missing, field 6") << no5 << 6 << QStringList() << no5.mid(0, no5.indexOf("____6"));

    SiteContent typed = full;
    typed.fields[23] = {QStringLiteral("f24a"), QStringLiteral("____24"), QStringLiteral("f24b")};
    // storedLine leaves ____24 unchanged since it names no separator, so the window keeps it as
    // text of field 24.
    QTest::newRow("a typed ____24 in field 24")
        << compose(typed) << 24 << QStringList{"f24a", "____24", "f24b"}
        << QStringList{"f24a", "f24a", "____24", "f24b"};

    // The window compares letter case as the system does, where the long s is an s; the
    // preview folds a to z only.
    QStringList longS = whole;
    // Index DescriptionLineCount holds the description end marker; only the window matches it with
    // the long s, so the preview runs field 1 from the file's start.
    longS[DescriptionLineCount] = QStringLiteral("@@@END OF DE\u017FC@@@");
    QTest::newRow("long s in the description marker")
        << longS << 1 << field1 << longS.mid(0, longS.indexOf("____1"));
}

void TestSiteFile::windowAndPreviewCuts()
{
    QFETCH(QStringList, lines);
    QFETCH(int, field);
    QFETCH(QStringList, window);
    QFETCH(QStringList, preview);
    QCOMPARE(cutFields(lines).at(field - 1), window);
    QCOMPARE(previewFieldLines(lines, field), preview);
}

void TestSiteFile::fileNames_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("name");
    // A site number below ten gets a 0 put in front of its text as given, so the no-break spaces
    // around 5 stay in the name.
    QTest::newRow("1") << "1" << "/p/01 Site.QIV";
    QTest::newRow("9") << "9" << "/p/09 Site.QIV";
    QTest::newRow("10") << "10" << "/p/10 Site.QIV";
    QTest::newRow("12") << "12" << "/p/12 Site.QIV";
    QTest::newRow("20") << "20" << "/p/20 Site.QIV";
    QTest::newRow("5 between no-break spaces") << "\u00a05\u00a0" << "/p/0\u00a05\u00a0 Site.QIV";
}

void TestSiteFile::fileNames()
{
    QFETCH(QString, site);
    QFETCH(QString, name);
    QCOMPARE(siteFileName(QStringLiteral("/p/"), site), name);
}

void TestSiteFile::missingFileLines()
{
    const QStringList lines = sitefile::missingFileLines();
    QCOMPARE(lines.size(), 41);
    QCOMPARE(lines.count(QStringLiteral("1")), 35);
    QCOMPARE(lines.mid(28, 6), QStringList(6, QStringLiteral(" - ")));
}

QTEST_APPLESS_MAIN(TestSiteFile)
#include "tst_sitefile.moc"
