// How the printer text device lays lines onto pages.
#include "TextPages.h"

#include <QtTest>

using Pages = QList<QStringList>;

class TextPagesTest : public QObject {
    Q_OBJECT
private slots:
    // A line wider than the columns continues in the next row. At 3 columns, "first" fills both
    // rows of a 2-row page as "fir" and "st", so "abcdef" starts the second page. A tab moves to
    // the next multiple of eight, so "a" followed by a tab puts "b" at column 8.
    void layout_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<Pages>("pages");
        QTest::newRow("no line, no page") << QStringList() << 10 << 3 << Pages();
        QTest::newRow("one page filled exactly") << QStringList{"a", "b", "c"} << 10 << 3 << Pages{{"a", "b", "c"}};
        QTest::newRow("the row that no longer fits begins a page")
            << QStringList{"a", "b", "c", "d"} << 10 << 3 << Pages{{"a", "b", "c"}, {"d"}};
        QTest::newRow("empty lines keep their rows")
            << QStringList{"", " ", ""} << 10 << 2 << Pages{{"", " "}, {""}};
        QTest::newRow("a wide line goes on in the next row")
            << QStringList{"abcdefgh", "x"} << 3 << 10 << Pages{{"abc", "def", "gh", "x"}};
        QTest::newRow("a wide line crosses the page end")
            << QStringList{"first", "abcdef"} << 3 << 2 << Pages{{"fir", "st"}, {"abc", "def"}};
        QTest::newRow("tabs stop every eight columns")
            << QStringList{"a\tb", "\tc"} << 40 << 5 << Pages{{"a       b", "        c"}};
    }

    // layoutTextPages must return exactly these pages, each a list of row strings.
    void layout()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(Pages, pages);
        QCOMPARE(platform::layoutTextPages(lines, columns, rows), pages);
    }
};

QTEST_GUILESS_MAIN(TextPagesTest)
#include "tst_textpages.moc"
