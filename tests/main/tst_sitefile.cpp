/*
 * Tests the fixed line layout of a site file. compose writes headings, page names, a version line,
 * two flag lines, a description end marker, then 24 text fields separated by numbered markers, and
 * an end marker. cutFields reads the fields back by searching for those markers, and the cutting
 * rule tests show how it handles missing, misplaced and repeated markers. textLineCount derives
 * the text line count from the file length alone, siteFileName builds the zero-padded file path,
 * and missingFileLines gives the lines used for a site that has no file.
 */
#include "SiteFile.h"

#include <QTest>

using namespace sitefile;

namespace {

// Fills every list to its full count, with blank headings, unnamed pages and empty fields, so
// compose produces the smallest complete file.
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
    // The count is the file length minus those 63 fixed lines: 63 gives "0".
    QCOMPARE(sitefile::textLineCount(lines.size()), QStringLiteral("0"));
}

// The fields hold 3 + 1 + 1 = 5 text lines, so the file grows from 63 to 68 lines. The empty
// middle line of field 0 must survive the round trip.
void TestSiteFile::composeAndCutRoundTrip()
{
    SiteContent site = emptySite();
    site.headings[0] = QStringLiteral("Titel");
    site.pageNames[2] = QStringLiteral("Küche");
    site.calendarShown = true;
    site.standardDesign = false;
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

// The 38 description lines put the markers at the same positions as in a real file, with the
// description end at index 38.
void TestSiteFile::cuttingRule_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("field");
    QTest::addColumn<QStringList>("expected");

    QStringList description;
    for (int i = 0; i < 38; ++i)
        description << QStringLiteral("d%1").arg(i);
    const QStringList lowerMarkers = description
        + QStringList{"@@@end of desc@@@", "one", "____1", "two", "@@@End Of File@@@"};
    QTest::newRow("lower-case markers, field 1") << lowerMarkers << 1 << QStringList{"one"};
    QTest::newRow("lower-case markers, field 2 ends at a later marker") << lowerMarkers << 2 << QStringList();
    QTest::newRow("field 24 after a missing separator starts at line 0")
        << lowerMarkers << 24 << lowerMarkers.mid(0, 42);

    const QStringList noDesc = description + QStringList{"one", "____1"};
    QTest::newRow("missing opening marker starts at line 0") << noDesc << 1 << (description + QStringList{"one"});
    QTest::newRow("missing closing marker is empty") << (description + QStringList{"@@@END OF DESC@@@", "x"}) << 1
                                                     << QStringList();
    // Field 2 opens after the first "____1" at index 40 and closes at "____2", so the second
    // "____1" stays inside the field as text.
    QTest::newRow("first match wins")
        << (description + QStringList{"@@@END OF DESC@@@", "a", "____1", "____1", "b", "____2"}) << 2
        << QStringList{"____1", "b"};
    // Here the only "____2" comes before "____1", and field 2 comes out empty.
    QTest::newRow("closing marker before opening marker")
        << (QStringList{"____2", "x", "____1"} + description) << 2 << QStringList();
}

void TestSiteFile::cuttingRule()
{
    QFETCH(QStringList, lines);
    QFETCH(int, field);
    QFETCH(QStringList, expected);
    // Field numbers in the data start at 1, while cutFields returns a list indexed from 0.
    QCOMPARE(cutFields(lines).at(field - 1), expected);
}

// The site number is padded to two digits and placed after the given folder, which keeps its
// trailing slash.
void TestSiteFile::fileNames_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << "1" << "/p/01 Site.QIV";
    QTest::newRow("9") << "9" << "/p/09 Site.QIV";
    QTest::newRow("10") << "10" << "/p/10 Site.QIV";
    QTest::newRow("12") << "12" << "/p/12 Site.QIV";
    QTest::newRow("20") << "20" << "/p/20 Site.QIV";
}

void TestSiteFile::fileNames()
{
    QFETCH(QString, site);
    QFETCH(QString, name);
    QCOMPARE(siteFileName(QStringLiteral("/p/"), site), name);
}

// 41 lines, 35 of them "1" and six " - " page names at 28 to 33. The data row "provisional file"
// shows that textLineCount(41) counts as no text.
void TestSiteFile::missingFileLines()
{
    const QStringList lines = sitefile::missingFileLines();
    QCOMPARE(lines.size(), 41);
    QCOMPARE(lines.count(QStringLiteral("1")), 35);
    QCOMPARE(lines.mid(28, 6), QStringList(6, QStringLiteral(" - ")));
}

QTEST_APPLESS_MAIN(TestSiteFile)
#include "tst_sitefile.moc"
