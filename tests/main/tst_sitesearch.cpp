/*
 * Tests the site search: conversion between line/column pairs and flat text positions, the case
 * folding shared by the field search and the file pre-scan, the order in which hits come within
 * one site, and the pass that runs from the open site through sites 1 to 20 and back. FakeSites
 * plays the window. Its enterSite pre-scans the composed bytes of an in-memory site and, only on a
 * match, makes it the loaded site whose fields fieldLines then serves. SearchState carries the
 * progress between calls of searchStep and searchFields, so tests that start a pass call
 * resetForNewText first. allSteps drives several steps as the window would.
 */
#include "AnsiTextFile.h"
#include "LinePositions.h"
#include "SiteFile.h"
#include "SiteSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace sitesearch;

namespace {

// Builds a site with every heading empty, every page unnamed and every text field without lines.
// It is sized by the sitefile counts, so tests can assign any heading, page name or field by
// index.
sitefile::SiteContent emptySite()
{
    sitefile::SiteContent site;
    for (int i = 0; i < sitefile::HeadingCount; ++i)
        site.headings << QString();
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << sitefile::unnamedPage();
    for (int i = 0; i < sitefile::TextFieldCount; ++i)
        site.fields << QStringList();
    return site;
}

// Gives the bytes the site would have on disk: the composed lines joined with CR LF. The pre-scan
// therefore sees the marker lines too.
QByteArray fileBytes(const sitefile::SiteContent &site)
{
    return platform::joinLinesCrLf(sitefile::compose(site));
}

// Twenty sites in memory, entered the way the window does: pre-scan the file, load on a match.
class FakeSites : public SiteAccess {
public:
    // Sites are numbered from 1 but stored from index 0, so every lookup subtracts one.
    explicit FakeSites(const QString &text) : searchText(text)
    {
        for (int i = 0; i < SiteCount; ++i)
            sites << emptySite();
    }
    // Records every site entered, in order, then answers from a pre-scan of that site's composed
    // bytes. Only a match moves loaded, so a site without a match never serves its fields.
    bool enterSite(int site) override
    {
        entered << site;
        const bool match = bytesHoldText(fileBytes(sites.at(site - 1)), searchText);
        if (match)
            loaded = site;
        return match;
    }
    QStringList fieldLines(const QString &fieldName) override
    {
        // Serves the fields of the loaded site, not of the last one entered; with the default of
        // 1, site 1 is the open one.
        return fieldLinesOf(sites.at(loaded - 1), fieldName);
    }

    // Must equal the text handed to searchStep, because enterSite pre-scans with this copy; a test
    // that changes the text sets both.
    QString searchText;
    QList<sitefile::SiteContent> sites;
    // Tests compare this list to learn which sites a pass visited and in what order.
    QList<int> entered;
    int loaded = 1;
};

// The outcome of one step; site 0 with line and pos -1 marks a step that gave no hit.
struct Found {
    int site;
    QString field;
    int line;
    int pos;
};

// Runs steps calls of searchStep as the window would. After a hit, the hit's site becomes the open
// one; enterSite has already loaded it. When a step gives nothing, the pass has ended, so the open
// and loaded site go back to st.SearchStartSite before the next step.
QList<Found> allSteps(SearchState &st, FakeSites &sites, int currentSite, int steps)
{
    QList<Found> out;
    for (int i = 0; i < steps; ++i) {
        const std::optional<SearchHit> hit = searchStep(st, sites.searchText, currentSite, sites);
        if (!hit) {
            out << Found{0, QString(), -1, -1};
            currentSite = st.SearchStartSite;
            sites.loaded = currentSite;
            continue;
        }
        out << Found{hit->site, hit->fieldName, hit->line, hit->pos};
        currentSite = hit->site;
    }
    return out;
}

} // namespace

class TestSiteSearch : public QObject {
    Q_OBJECT
private slots:
    void positions_data();
    void positions();
    void caseFolding_data();
    void caseFolding();
    void hitsOnOneLine_data();
    void hitsOnOneLine();
    void hitSelectionAndPage();
    void searchOrderWithinASite();
    void preScanFiles();
    void passWrapsFrom20To1();
    void pageNameOnlyLoadsButGivesNoHit();
    void passEndsAndStartsAgain();
    void newTextStartsAFreshPass();
};

void TestSiteSearch::positions_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("position");

    const QStringList three{"abc", "", "de"};
    QTest::newRow("start") << three << 0 << 0 << 0;
    QTest::newRow("end of first line") << three << 0 << 3 << 3;
    QTest::newRow("empty second line") << three << 1 << 0 << 5;
    QTest::newRow("third line") << three << 2 << 1 << 8;
    QTest::newRow("end of text") << three << 2 << 2 << 9;
    QTest::newRow("no lines") << QStringList() << 0 << 0 << 0;
}

void TestSiteSearch::positions()
{
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, position);
    QCOMPARE(linepos::positionOf(lines, line, column), position);
    // Checks the inverse too, so each row must be a position on which both functions agree.
    QCOMPARE(linepos::lineColumnOf(lines, position), (linepos::LineColumn{line, column}));
}

// Only ASCII letters fold: abc finds ABC and aBc, while ä, Ä, é and É match only themselves, so
// Mädchen finds only the lower-case word of its line.
void TestSiteSearch::caseFolding_data()
{
    QTest::addColumn<QString>("searchText");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("found");
    QTest::newRow("abc finds ABC") << "abc" << "xABCx" << true;
    QTest::newRow("abc finds aBc") << "abc" << "aBc" << true;
    QTest::newRow("ABC finds abc") << "ABC" << "abc" << true;
    QTest::newRow("ä does not find Ä") << QStringLiteral("ä") << QStringLiteral("Ä") << false;
    QTest::newRow("Ä does not find ä") << QStringLiteral("Ä") << QStringLiteral("ä") << false;
    QTest::newRow("ä finds ä") << QStringLiteral("Mädchen") << QStringLiteral("MÄDCHEN mädchen") << true;
    QTest::newRow("é does not find É") << QStringLiteral("é") << QStringLiteral("É") << false;
    QTest::newRow("a blank") << " " << "a b" << true;
    // caseFolding puts a second line "b" after the row's line, so this row shows that a match
    // cannot span the break between them.
    QTest::newRow("not across a line break") << "ab" << "a" << false;
    QTest::newRow("outside the code page") << QStringLiteral("€ ő") << QStringLiteral("€ ?") << false;
}

// The field search and the file pre-scan fold letters the same way.
void TestSiteSearch::caseFolding()
{
    QFETCH(QString, searchText);
    QFETCH(QString, line);
    QFETCH(bool, found);

    sitefile::SiteContent site = emptySite();
    // Rich1 gets the row's line and a second line "b". The same site is then searched field by
    // field and as file bytes, and both results must agree with the row.
    site.fields[0] = {line, QStringLiteral("b")};
    SearchState st;
    st.SiteHasMatch = true;
    QCOMPARE(searchFields(st, searchText, site).has_value(), found);
    QCOMPARE(bytesHoldText(fileBytes(site), searchText), found);
}

void TestSiteSearch::hitsOnOneLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QList<int>>("hits"); // line * 1,000,000 + pos of each step, 0 when the site gives none

    QTest::newRow("two on one line, then the next line")
        << QStringList{"abc x ABC", "y abc"} << QList<int>{1, 7, 1000003, 0};
    QTest::newRow("three on one line") << QStringList{"abc abc abc"} << QList<int>{1, 5, 9, 0};
    QTest::newRow("overlapping hits") << QStringList{"abcabcabc"} << QList<int>{1, 4, 7, 0};
    // However far apart on a line, every hit comes in its turn: the user sees each of them.
    const QString x250(250, QLatin1Char('x'));
    // "abc" plus 250 x puts the second abc at index 253, pos 254; one more x in the next row moves
    // it to pos 255.
    QTest::newRow("within 255 behind the first hit")
        << QStringList{QStringLiteral("abc") + x250 + QStringLiteral("abc")} << QList<int>{1, 254, 0};
    QTest::newRow("farther behind the first hit")
        << QStringList{QStringLiteral("abc") + x250 + QStringLiteral("xabc"), QStringLiteral("abc")}
        << QList<int>{1, 255, 1000001, 0};
    // The third abc starts after 6 + 249 characters, at pos 256, and still follows the hit at pos
    // 4.
    QTest::newRow("behind a second hit near the first")
        << QStringList{QStringLiteral("abcabc") + QString(249, QLatin1Char('x')) + QStringLiteral("abc")}
        << QList<int>{1, 4, 256, 0};
    const QString x9999(9999, QLatin1Char('x'));
    // The second abc follows "abc", 9999 x and a blank, at pos 10004. The last follows five more
    // characters and 19998 x, at pos 30006.
    QTest::newRow("a line of 30,000 characters")
        << QStringList{QStringLiteral("abc") + x9999 + QStringLiteral(" abc ") + x9999 + x9999 + QStringLiteral("abc")}
        << QList<int>{1, 10004, 30006, 0};
    QTest::newRow("a hit at the very end of the line")
        << QStringList{QStringLiteral("abc x abc")} << QList<int>{1, 7, 0};
}

void TestSiteSearch::hitsOnOneLine()
{
    QFETCH(QStringList, lines);
    QFETCH(QList<int>, hits);

    sitefile::SiteContent site = emptySite();
    site.fields[6] = lines; // Rich7
    SearchState st;
    // Each call resumes behind the previous hit through st, so the loop walks the hits in order
    // until the site gives none.
    resetForNewText(st);
    st.SiteHasMatch = true;
    for (int expected : hits) {
        const std::optional<SearchHit> hit = searchFields(st, QStringLiteral("abc"), site);
        QCOMPARE(hit ? hit->line * 1000000 + hit->pos : 0, expected);
        if (hit)
            QCOMPARE(hit->fieldName, QStringLiteral("Rich7"));
    }
}

void TestSiteSearch::hitSelectionAndPage()
{
    sitefile::SiteContent site = emptySite();
    // Rich13 is field index 12; the hit is on its third line.
    site.fields[12] = {"eins", "", "drei Ziel"}; // Rich13
    SearchState st;
    st.SiteHasMatch = true;
    st.SearchSite = 7;
    const std::optional<SearchHit> hit = searchFields(st, QStringLiteral("ziel"), site);
    QVERIFY(hit);
    QCOMPARE(hit->fieldName, QStringLiteral("Rich13"));
    QCOMPARE(hit->field, 29);
    QCOMPARE(hit->page, 3);
    QCOMPARE(hit->line, 2);
    QCOMPARE(hit->pos, 6);
    QCOMPARE(hit->selStart, 4 + 2 + 0 + 2 + 5);
    QCOMPARE(hit->selLength, 4);
    // The hit takes its site from st.SearchSite. It records itself in LastHitSite, LastHitField
    // and FindResume, so the next call resumes behind it.
    QCOMPARE(hit->site, 7);
    QCOMPARE(st.LastHitSite, 7);
    QCOMPARE(st.LastHitField, 29);
    QVERIFY(st.FindResume);
}

void TestSiteSearch::searchOrderWithinASite()
{
    // The title of page 3 comes before a text field of page 1 only by page; within a page the
    // heading de2 comes before Rich1, and Rich1 before de3.
    sitefile::SiteContent site = emptySite();
    site.headings[7] = QStringLiteral("t");  // de8, page 3
    site.fields[0] = {QStringLiteral("t")};   // Rich1
    site.headings[2] = QStringLiteral("t");  // de3
    site.headings[1] = QStringLiteral("t");  // de2
    site.fields[23] = {QStringLiteral("t")};  // Rich24, last
    SearchState st;
    st.SiteHasMatch = true;
    QStringList order;
    // Searching "T" finds each lower-case t by ASCII folding. The loop stops at the first call
    // without a hit, so order holds each field once, in search order.
    while (const std::optional<SearchHit> hit = searchFields(st, QStringLiteral("T"), site))
        order << hit->fieldName;
    QCOMPARE(order, (QStringList{"de2", "Rich1", "de3", "de8", "Rich24"}));
}

void TestSiteSearch::preScanFiles()
{
    QTemporaryDir dir;
    sitefile::SiteContent site = emptySite();
    site.fields[3] = {QStringLiteral("Einkauf: Brot und Käse")};
    const QString path = dir.filePath(QStringLiteral("03 Site.QIV"));
    QVERIFY(platform::writeAnsiLines(path, sitefile::compose(site)));

    // Umlauts are not folded in the pre-scan either, so käse matches and KÄSE does not.
    QCOMPARE(preScanSiteFile(path, QStringLiteral("käse")), PreScan::Hit);
    QCOMPARE(preScanSiteFile(path, QStringLiteral("KÄSE")), PreScan::NoHit);
    QCOMPARE(preScanSiteFile(path, QStringLiteral("Milch")), PreScan::NoHit);
    // The marker lines are part of the file too.
    QCOMPARE(preScanSiteFile(path, QStringLiteral("end of desc")), PreScan::Hit);
    // A missing file and a folder in the file's place both give Unreadable, not NoHit.
    QCOMPARE(preScanSiteFile(dir.filePath(QStringLiteral("04 Site.QIV")), QStringLiteral("Brot")),
             PreScan::Unreadable);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("05 Site.QIV")));
    QCOMPARE(preScanSiteFile(dir.filePath(QStringLiteral("05 Site.QIV")), QStringLiteral("Brot")),
             PreScan::Unreadable);
}

void TestSiteSearch::passWrapsFrom20To1()
{
    QCOMPARE(nextSite(20), 1);
    QCOMPARE(nextSite(1), 2);
    QCOMPARE(nextSite(19), 20);

    FakeSites sites(QStringLiteral("nirgends"));
    sites.loaded = 20;
    SearchState st;
    resetForNewText(st);
    // Starting on site 20 with a text found nowhere, the pass enters sites 1 to 19 and ends
    // without entering 20 itself. The state then points back at the start site and no longer
    // resumes.
    QVERIFY(!searchStep(st, sites.searchText, 20, sites));
    QList<int> expected;
    for (int n = 1; n <= 19; ++n)
        expected << n;
    QCOMPARE(sites.entered, expected);
    QCOMPARE(st.SearchSite, 20);
    QCOMPARE(st.SearchStartSite, 20);
    QVERIFY(!st.FindResume);
}

void TestSiteSearch::pageNameOnlyLoadsButGivesNoHit()
{
    FakeSites sites(QStringLiteral("Garten"));
    // Site 3 holds the text only as a page name. Its byte pre-scan matches, so it is entered and
    // loaded, but no field holds the text and the pass goes on to site 5.
    sites.sites[2].pageNames[4] = QStringLiteral("Garten");           // site 3: a page name only
    sites.sites[4].fields[11] = {QStringLiteral("x"), QStringLiteral("Gartenzaun")}; // site 5: Rich12
    SearchState st;
    resetForNewText(st);
    const std::optional<SearchHit> hit = searchStep(st, sites.searchText, 1, sites);
    QVERIFY(hit);
    QCOMPARE(hit->site, 5);
    QCOMPARE(hit->fieldName, QStringLiteral("Rich12"));
    QCOMPARE(hit->page, 3);
    QCOMPARE(hit->line, 1);
    // The pass starts with the site after the open one, so site 1 is not entered.
    QCOMPARE(sites.entered, (QList<int>{2, 3, 4, 5}));
    QCOMPARE(sites.loaded, 5);
}

void TestSiteSearch::passEndsAndStartsAgain()
{
    // Hits lie in Rich24 of site 19 and twice in de1 of site 1, at pos 1 and 4; starting from 17,
    // they come in that order.
    FakeSites sites(QStringLiteral("ab"));
    sites.sites[0].headings[0] = QStringLiteral("ab ab");
    sites.sites[18].fields[23] = {QStringLiteral("AB")};
    sites.loaded = 17;
    SearchState st;
    resetForNewText(st);
    QList<Found> steps = allSteps(st, sites, 17, 4);
    QCOMPARE(steps[0].site, 19);
    QCOMPARE(steps[0].field, QStringLiteral("Rich24"));
    QCOMPARE(steps[1].site, 1);
    QCOMPARE(steps[1].pos, 1);
    QCOMPARE(steps[2].site, 1);
    QCOMPARE(steps[2].pos, 4);
    // The fourth step finds nothing more before the pass returns to site 17, so the pass ends and
    // the last hit line is cleared.
    QCOMPARE(steps[3].site, 0); // the pass from site 17 has ended
    QCOMPARE(st.SearchSite, 17);
    QCOMPARE(st.LastHitLine, -1);
    // allSteps has set the open site back to 17, so this step begins a new pass that finds site 19
    // first.
    steps = allSteps(st, sites, 17, 1);
    QCOMPARE(steps[0].site, 19); // and the next step starts it again
}

void TestSiteSearch::newTextStartsAFreshPass()
{
    // After a hit on line 0 of de1, a new text searches the open site from its first field.
    FakeSites sites(QStringLiteral("a"));
    sites.sites[0].headings[0] = QStringLiteral("a");
    sites.sites[0].fields[0] = {QStringLiteral("b")};
    SearchState st;
    resetForNewText(st);
    // Site 1 is open, so its fields are searched without entering any site; entered stays empty
    // through both searches.
    QVERIFY(searchStep(st, QStringLiteral("a"), 1, sites));
    QCOMPARE(st.LastHitLine, 0);
    resetForNewText(st);
    QCOMPARE(st.LastHitLine, -1);
    sites.searchText = QStringLiteral("b");
    const std::optional<SearchHit> hit = searchStep(st, QStringLiteral("b"), 1, sites);
    QVERIFY(hit);
    QCOMPARE(hit->fieldName, QStringLiteral("Rich1"));
    QVERIFY(sites.entered.isEmpty());
}

// No widget is created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSiteSearch)
#include "tst_sitesearch.moc"
