// What the print preview shows for a site file, and where its buttons stand.
#include "PrintContent.h"
#include "SiteLines.h"

#include <QtTest>

using namespace printcontent;

namespace {

// The first title line expected for area "Work" and site "3": four blanks, the name, five blanks,
// then the bracketed site number.
const QString titleLine = QStringLiteral("    Work     [Site 3]");
const QString colons = QStringLiteral("   :::::::::::::::::::::::::::::::::");
const QString blank = QStringLiteral(" ");

// Every preview starts with these four lines, even when nothing else is printed.
QStringList titleBlock() { return {titleLine, colons, colons, blank}; }

// The header group of a page as the preview shows it.
QStringList header(int page, const QString &bracket, const QString &name)
{
    // Page 1's header opens with one blank line and later pages with two. Rules enclose the
    // bracket and the page name, which are separated by 56 blanks.
    QStringList lines{blank};
    if (page > 1)
        lines << blank;
    lines << ruleLS() << bracket + QString(56, QLatin1Char(' ')) + name << ruleLS() << blank << blank;
    return lines;
}

QStringList fieldBlock(const QString &title, const QStringList &lines)
{
    // A titled field gets its title and the dotted rule after the underscore rule; an untitled
    // field gets only the underscore rule. Two blank lines always close the block.
    QStringList out{ruleLN()};
    if (!title.isEmpty())
        out << title << ruleLP();
    return out + lines + QStringList{blank, blank};
}

} // namespace

class PrintContentTest : public QObject {
    Q_OBJECT
private slots:
    void ruleLines()
    {
        // The expected rules are 47 underscores and 73 dots. The third rule is 101 characters: 51
        // tildes with single blanks between them.
        QCOMPARE(ruleLN(), QString(47, QLatin1Char('_')));
        QCOMPARE(ruleLP(), QString(73, QLatin1Char('.')));
        QCOMPARE(ruleLS().size(), 101);
        QCOMPARE(ruleLS().count(QLatin1Char('~')), 51);
        QVERIFY(ruleLS().startsWith(QLatin1String("~ ~ ~")));
        QVERIFY(ruleLS().endsWith(QLatin1String("~ ~")));
    }

    void preview_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<bool>("pageHeaders");
        QTest::addColumn<QStringList>("expected");

        // With no field content and no page headers, the preview is only the title block.
        QTest::newRow("all fields empty") << SiteLines().lines() << false << titleBlock();

        SiteLines named;
        for (int p = 1; p <= 6; ++p)
            named.pageNames[p] = QStringLiteral("P%1").arg(p);
        QStringList withHeaders = titleBlock();
        // Bracket spacing differs by page. Page 1 has three blanks on each side of "Page  1"; page
        // 2 has four before and three after; pages 3 to 6 have four on each side.
        withHeaders += header(1, QStringLiteral("[   Page  1   ]"), QStringLiteral("P1"));
        withHeaders += header(2, QStringLiteral("[    Page  2   ]"), QStringLiteral("P2"));
        for (int p = 3; p <= 6; ++p)
            withHeaders += header(p, QStringLiteral("[    Page  %1    ]").arg(p), QStringLiteral("P%1").arg(p));
        QTest::newRow("all fields empty, page headers") << named.lines() << true << withHeaders;

        SiteLines lengths;
        // On the first page, field n takes heading n+1. Field 1 holds the single character "x" and
        // is left out together with its heading "Eins". "xy" and two empty lines are both shown.
        lengths.headings[2] = QStringLiteral("Eins");
        lengths.fields[1] = {QStringLiteral("x")};
        lengths.headings[3] = QStringLiteral("Zwei");
        lengths.fields[2] = {QStringLiteral("xy")};
        lengths.headings[4] = QStringLiteral("Drei");
        lengths.fields[3] = {QString(), QString()};
        QTest::newRow("one character hidden, two characters and two empty lines shown")
            << lengths.lines() << false
            << titleBlock() + fieldBlock(QStringLiteral("Zwei"), {QStringLiteral("xy")}) +
                   fieldBlock(QStringLiteral("Drei"), {QString(), QString()});

        SiteLines titles;
        // Titles of one or two characters, including two blanks and an empty one, drop both the
        // title line and the dots. A title of three blanks is kept.
        titles.headings[2] = QStringLiteral("T");
        titles.fields[1] = {QStringLiteral("a1")};
        titles.headings[3] = QStringLiteral("  ");
        titles.fields[2] = {QStringLiteral("b2")};
        titles.headings[4] = QStringLiteral("   ");
        titles.fields[3] = {QStringLiteral("c3")};
        titles.headings[5] = QString();
        titles.fields[4] = {QStringLiteral("d4")};
        QTest::newRow("short titles leave out title and dots")
            << titles.lines() << false
            << titleBlock() + fieldBlock(QString(), {QStringLiteral("a1")}) +
                   fieldBlock(QString(), {QStringLiteral("b2")}) +
                   fieldBlock(QStringLiteral("   "), {QStringLiteral("c3")}) +
                   fieldBlock(QString(), {QStringLiteral("d4")});

        // Titles follow the page table: page 2 is heading 7, pages 3 to 6 skip their page titles.
        SiteLines pages;
        const QList<QPair<int, int>> fieldTitle = {{6, 7}, {7, 9}, {11, 13}, {12, 15}, {17, 21}, {22, 26}, {24, 28}};
        for (const auto &[field, heading] : fieldTitle) {
            // Each pair writes matching numbers into the heading and the field text, so a wrong
            // pairing shows up as a mismatched H and F number.
            pages.headings[heading] = QStringLiteral("H%1").arg(heading);
            pages.fields[field] = {QStringLiteral("F%1").arg(field)};
        }
        QStringList pagesExpected = titleBlock();
        for (const auto &[field, heading] : fieldTitle)
            pagesExpected += fieldBlock(QStringLiteral("H%1").arg(heading), {QStringLiteral("F%1").arg(field)});
        QTest::newRow("titles of the fields on every page") << pages.lines() << false << pagesExpected;

        SiteLines headed;
        headed.pageNames[2] = QStringLiteral("Zwei");
        headed.headings[7] = QStringLiteral("Titel");
        headed.fields[6] = {QStringLiteral("Text")};
        QStringList headedExpected = titleBlock();
        // Pages without a name show " - " in their header. A field's block follows the header of
        // its own page, here field 6 after page 2.
        headedExpected += header(1, QStringLiteral("[   Page  1   ]"), QStringLiteral(" - "));
        headedExpected += header(2, QStringLiteral("[    Page  2   ]"), QStringLiteral("Zwei"));
        headedExpected += fieldBlock(QStringLiteral("Titel"), {QStringLiteral("Text")});
        for (int p = 3; p <= 6; ++p)
            headedExpected += header(p, QStringLiteral("[    Page  %1    ]").arg(p), QStringLiteral(" - "));
        QTest::newRow("a field under its page header") << headed.lines() << true << headedExpected;

        // A file cut short: missing headings and page names read as empty.
        QTest::newRow("file of three lines")
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")} << false << titleBlock();
    }

    void preview()
    {
        QFETCH(QStringList, file);
        QFETCH(bool, pageHeaders);
        QFETCH(QStringList, expected);
        // The arguments are the file lines, the area name, the site number as text, whether to
        // print page headers, and the word used inside the brackets.
        QCOMPARE(inhaltGenerieren(file, QStringLiteral("Work"), QStringLiteral("3"), pageHeaders,
                                  QStringLiteral("Page")),
                 expected);
    }

    void fieldMarkers_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("expected");

        SiteLines site;
        site.fields[1] = {QStringLiteral("eins")};
        site.fields[2] = {QStringLiteral("zwei"), QStringLiteral("zwei b")};
        site.fields[23] = {QStringLiteral("dreiundzwanzig")};
        site.fields[24] = {QStringLiteral("vierundzwanzig"), QString()};
        const QStringList lines = site.lines();
        QTest::newRow("first field") << lines << 1 << QStringList{QStringLiteral("eins")};
        QTest::newRow("second field") << lines << 2 << QStringList{QStringLiteral("zwei"), QStringLiteral("zwei b")};
        QTest::newRow("field 23") << lines << 23 << QStringList{QStringLiteral("dreiundzwanzig")};
        // Each field's lines run from its own marker to the next one. The last field ends at the
        // end marker, and without that marker it yields nothing.
        QTest::newRow("last field up to the end marker")
            << lines << 24 << QStringList{QStringLiteral("vierundzwanzig"), QString()};

        QStringList noEnd = lines;
        noEnd.removeLast();
        QTest::newRow("last field without end marker") << noEnd << 24 << QStringList();

        // A heading that repeats the description marker in lower case is taken as that marker.
        SiteLines early = site;
        early.headings[2] = QStringLiteral("@@@end of desc@@@");
        const QStringList earlyLines = early.lines();
        // The expected lines are cut from the generated file itself, so the row does not depend on
        // where SiteLines places heading 2. It only requires that field 1 starts after the
        // lower-case marker.
        QTest::newRow("marker in lower case counts") << earlyLines << 1 << earlyLines.mid(2, earlyLines.indexOf("eins") - 1);

        QStringList noStart = lines;
        noStart.removeAt(noStart.indexOf(QStringLiteral("@@@END OF DESC@@@")));
        // Without the start marker, field 1 counts from the first line of the file up to its own
        // marker "____1".
        QTest::newRow("missing start marker counts from line 0") << noStart << 1 << noStart.mid(0, noStart.indexOf("____1"));

        QStringList swapped = lines;
        // Moving "____2" to the top puts field 2's start before the description marker. Field 2
        // then yields no lines, while field 23 keeps its own.
        swapped.move(swapped.indexOf(QStringLiteral("____2")), 0);
        QTest::newRow("end marker before start marker") << swapped << 2 << QStringList();
        QTest::newRow("a misplaced marker leaves the other fields") << swapped << 23
                                                                    << QStringList{QStringLiteral("dreiundzwanzig")};
    }

    void fieldMarkers()
    {
        QFETCH(QStringList, file);
        QFETCH(int, field);
        QFETCH(QStringList, expected);
        QCOMPARE(fieldLines(file, field), expected);
    }

    void siteFile_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("path");
        // 7 and 9 gain a leading zero and 10 and 12 are used as given. A text that is not a
        // number, or is empty, returns false and leaves the path unchecked.
        QTest::newRow("7 has the prefix") << "7" << true << "/p/07 Site.QIV";
        QTest::newRow("9 has the prefix") << "9" << true << "/p/09 Site.QIV";
        QTest::newRow("10 has none") << "10" << true << "/p/10 Site.QIV";
        QTest::newRow("12 has none") << "12" << true << "/p/12 Site.QIV";
        QTest::newRow("not a number") << "zwei" << false << QString();
        QTest::newRow("empty") << "" << false << QString();
    }

    void siteFile()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QFETCH(QString, path);
        QString got;
        QCOMPARE(siteFilePath(QStringLiteral("/p/"), number, &got), valid);
        if (valid)
            QCOMPARE(got, path);
    }

    void siteNumberInTitle()
    {
        const QStringList preview =
            inhaltGenerieren(SiteLines().lines(), QStringLiteral("Büro"), QStringLiteral("12"), false, "Page");
        // The site number appears in the title as given, here with two digits, and the area name
        // keeps its umlaut.
        QCOMPARE(preview.first(), QStringLiteral("    Büro     [Site 12]"));
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<int>>("lefts"); // print, setup, abort, switch
        QTest::addColumn<QList<int>>("tops");
        QTest::addColumn<bool>("switchShown");
        // Lefts follow the width: going from 600 to 800 moves print, setup and abort each 200
        // pixels right. In "All" they stand at top 330, with the switch shown below at 362. In
        // "Memo" they move down with the height (462 at height 500) and the switch is hidden. An
        // unmatched mode such as lower-case "all" keeps the design tops whatever the height and
        // shows the switch.
        QTest::newRow("site, width 600") << "All" << 600 << 400 << QList<int>{339, 420, 502, 420}
                                         << QList<int>{330, 330, 330, 362} << true;
        QTest::newRow("field, width 600") << "Memo" << 600 << 500 << QList<int>{339, 420, 502, 420}
                                          << QList<int>{462, 462, 462, 362} << false;
        QTest::newRow("other mode keeps the design heights")
            << "all" << 800 << 700 << QList<int>{539, 620, 702, 620} << QList<int>{330, 330, 330, 362} << true;
    }

    void buttons()
    {
        QFETCH(QString, mode);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, tops);
        QFETCH(bool, switchShown);
        // printMode turns the mode text into the mode passed on. ButtonPlaces holds a position for
        // each button and whether the switch is shown.
        const ButtonPlaces p = buttonPlaces(width, height, printMode(mode));
        QCOMPARE((QList<int>{p.printButton.x(), p.buttonSetup.x(), p.printAbort.x(), p.btnPrintSwitch.x()}), lefts);
        QCOMPARE((QList<int>{p.printButton.y(), p.buttonSetup.y(), p.printAbort.y(), p.btnPrintSwitch.y()}), tops);
        QCOMPARE(p.switchShown, switchShown);
    }
};

QTEST_GUILESS_MAIN(PrintContentTest)
#include "PrintContentTest.moc"
