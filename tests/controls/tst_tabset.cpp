// The tab set's font: as large as the cell allows, and smaller where a wide face would push the
// last tabs out of the row.
#include "TabSet.h"

#include <QTest>

namespace {

const QStringList pageNames = {"Notizen", "Links", "Ideen", "Liste", "Archiv", "Sonstiges"};

// The largest pixel size of the face whose line height fits the cell.
int heightFit(const QString &family, int cell)
{
    QFont font(family);
    int pixels = 1;
    for (font.setPixelSize(pixels + 1); QFontMetrics(font).height() <= cell; font.setPixelSize(pixels + 1))
        ++pixels;
    return pixels;
}

bool allTabsInSight(const controls::TabSet &tabs)
{
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabRect(i).left() < 0 || tabs.tabRect(i).right() >= tabs.width())
            return false;
    }
    return true;
}

struct Row {
    controls::TabSet tabs;
    explicit Row(const QString &family, int width, const QStringList &names = pageNames)
    {
        for (const QString &name : names)
            tabs.addTab(name);
        tabs.setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 12px; }"));
        QFont font(family);
        font.setPixelSize(23);
        tabs.setFont(font);
        tabs.setGeometry(0, 0, width, 49);
        tabs.show();
    }
};

} // namespace

class TabSetTest : public QObject {
    Q_OBJECT
private slots:
    void fontFitsCellAndRow_data();
    void fontFitsCellAndRow();
    void fitFollowsTextAndFace();
};

void TabSetTest::fontFitsCellAndRow_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shrinks");
    QTest::newRow("room enough") << "DejaVu Sans" << 900 << false;
    QTest::newRow("a narrow face fits") << "Liberation Sans Narrow" << 560 << false;
    QTest::newRow("a wide face shrinks") << "DejaVu Sans" << 560 << true;
}

void TabSetTest::fontFitsCellAndRow()
{
    QFETCH(QString, family);
    QFETCH(int, width);
    QFETCH(bool, shrinks);
    Row row(family, width);
    row.tabs.setCellHeight(28);
    const int full = heightFit(family, 28);
    QCOMPARE(row.tabs.font().pixelSize() < full, shrinks);
    QVERIFY(row.tabs.font().pixelSize() >= full * 2 / 3);
    QVERIFY(allTabsInSight(row.tabs));
}

void TabSetTest::fitFollowsTextAndFace()
{
    Row row(QStringLiteral("Liberation Sans Narrow"), 560);
    row.tabs.setCellHeight(28);
    const int full = heightFit(QStringLiteral("Liberation Sans Narrow"), 28);
    QCOMPARE(row.tabs.font().pixelSize(), full);
    // A wider face: the fit is made again.
    QFont wide = row.tabs.font();
    wide.setFamily(QStringLiteral("DejaVu Sans"));
    row.tabs.setFont(wide);
    QVERIFY(row.tabs.font().pixelSize() < heightFit(QStringLiteral("DejaVu Sans"), 28));
    QVERIFY(allTabsInSight(row.tabs));
    // Short names again: the size comes back.
    for (int i = 0; i < row.tabs.count(); ++i)
        row.tabs.setTabText(i, QStringLiteral(" - "));
    QCOMPARE(row.tabs.font().pixelSize(), heightFit(QStringLiteral("DejaVu Sans"), 28));
    // Names that no size up to a third smaller fits: the row keeps two thirds and scrolls.
    for (int i = 0; i < row.tabs.count(); ++i)
        row.tabs.setTabText(i, QStringLiteral("Ein sehr langer Seitenname %1").arg(i));
    QCOMPARE(row.tabs.font().pixelSize(), heightFit(QStringLiteral("DejaVu Sans"), 28) * 2 / 3);
    QVERIFY(!allTabsInSight(row.tabs));
}

QTEST_MAIN(TabSetTest)
#include "tst_tabset.moc"
