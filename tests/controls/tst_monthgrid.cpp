// The month grid: which date lies in which cell, what a click, a double click, a key or a
// right click on a cell does, and how the cells follow the widget's size and font.
#include "MonthGrid.h"

#include <QContextMenuEvent>
#include <QSignalSpy>
#include <QTest>

using controls::MonthGrid;
using controls::monthpage::Cell;
namespace monthpage = controls::monthpage;

// Registers Qt::DayOfWeek with the meta-type system so that headers_data can use it as a column
// type and headers can QFETCH it.
Q_DECLARE_METATYPE(Qt::DayOfWeek)

namespace {

// A grid of the form's design size, on a month far from today, so no day carries the
// today mark.
std::unique_ptr<MonthGrid> shownGrid(int year, int month)
{
    auto grid = std::make_unique<MonthGrid>();
    // The German locale gives the two-letter day names that headers_data expects, such as "Mo" and
    // "Di".
    grid->setLocale(QLocale(QLocale::German, QLocale::Germany));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    grid->setFont(font);
    grid->resize(171, 136);
    // Selecting the 15th also chooses the page shown; click and rightClick later compare against
    // QDate(year, month, 15) to prove that a click left the selection alone.
    grid->setSelectedDate(QDate(year, month, 15));
    grid->show();
    return grid;
}

// A month page, a cell of it, and the date that cell holds.
void addCellColumns()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QDate>("date");
}

} // namespace

class TestMonthGrid : public QObject {
    Q_OBJECT
private slots:
    void cells_data();
    void cells();
    void everyMonthFitsItsPage();
    void datesOffThePage_data();
    void datesOffThePage();
    void headers_data();
    void headers();

    void click_data();
    void click();
    void doubleClick_data();
    void doubleClick();
    void keys();
    void rightClick();
    void selectionByProgram();
    void cellsTileTheWidget_data();
    void cellsTileTheWidget();
    void selectedCellIsPaintedWhereItIsClicked();
    void constructionBuildsNoChildren();
};

void TestMonthGrid::cells_data()
{
    // Rows count from 0 under the header and columns from Monday at 0, so row * 7 + column is a
    // cell's offset in days from the top-left date. In March 2024 the 1st is a Friday in column 4,
    // so the top-left cell is four days earlier, 26 February.
    addCellColumns();
    // March 2024 starts on a Friday.
    QTest::newRow("first cell: a Monday of the month before") << 2024 << 3 << 0 << 0 << QDate(2024, 2, 26);
    QTest::newRow("the 1st in the first row") << 2024 << 3 << 0 << 4 << QDate(2024, 3, 1);
    // The last cell has index 5 * 7 + 6 = 41, and 26 February 2024 plus 41 days, through the 29th
    // and all of March, is 7 April.
    QTest::newRow("last cell: the month after") << 2024 << 3 << 5 << 6 << QDate(2024, 4, 7);
    // A month starting on a Monday keeps a whole week of the month before.
    QTest::newRow("Monday start: first row is the month before") << 2024 << 4 << 0 << 0 << QDate(2024, 3, 25);
    QTest::newRow("Monday start: the 1st opens the second row") << 2024 << 4 << 1 << 0 << QDate(2024, 4, 1);
    QTest::newRow("Monday start: last cell") << 2024 << 4 << 5 << 6 << QDate(2024, 5, 5);
    // September 2024 starts on a Sunday and needs all six rows.
    QTest::newRow("Sunday start: the 1st in the last column") << 2024 << 9 << 0 << 6 << QDate(2024, 9, 1);
    QTest::newRow("Sunday start: the day before") << 2024 << 9 << 0 << 5 << QDate(2024, 8, 31);
    QTest::newRow("six rows: the 30th in the last row") << 2024 << 9 << 5 << 0 << QDate(2024, 9, 30);
    // 30 September has index 6 + 29 = 35, row 5 column 0, so a 30-day month that starts on a
    // Sunday already needs the sixth row.
    QTest::newRow("six rows: then the month after") << 2024 << 9 << 5 << 1 << QDate(2024, 10, 1);
    // 1 February 2021 sits at (1, 0) after a whole week of January, so its 28 days fill rows 1 to
    // 4 and end at (4, 6).
    QTest::newRow("February 2021 (Monday, 28 days): the 28th") << 2021 << 2 << 4 << 6 << QDate(2021, 2, 28);
    QTest::newRow("February 2021: two rows of March") << 2021 << 2 << 5 << 0 << QDate(2021, 3, 1);
    QTest::newRow("February 2026 (Sunday, 28 days): the 28th") << 2026 << 2 << 4 << 5 << QDate(2026, 2, 28);
    QTest::newRow("leap February 2024: the 29th") << 2024 << 2 << 4 << 3 << QDate(2024, 2, 29);
    QTest::newRow("leap February 2024: then March") << 2024 << 2 << 4 << 4 << QDate(2024, 3, 1);
    QTest::newRow("leap February 2000: the 29th") << 2000 << 2 << 4 << 1 << QDate(2000, 2, 29);
    // 1900 is a century year not divisible by 400, so February has 28 days, and index 31, where a
    // leap year would put the 29th, holds 1 March.
    QTest::newRow("February 1900 is no leap month") << 1900 << 2 << 4 << 3 << QDate(1900, 3, 1);
    // December 2023 starts on a Friday, so 1 January sits at index 4 + 31 = 35, row 5 column 0,
    // and the page crosses into the next year.
    QTest::newRow("December: January of the next year") << 2023 << 12 << 5 << 0 << QDate(2024, 1, 1);
    QTest::newRow("January: December of the year before") << 2024 << 1 << 0 << 6 << QDate(2023, 12, 31);
}

void TestMonthGrid::cells()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QDate, date);
    QCOMPARE(monthpage::dateAt(year, month, row, column), date);
    const Cell cell = monthpage::cellOf(year, month, date);
    QCOMPARE(cell.row, row);
    QCOMPARE(cell.column, column);
}

void TestMonthGrid::everyMonthFitsItsPage()
{
    // 1899 to 2101 gives 2436 month pages and takes in 1900 and 2100, which are no leap years, and
    // 2000, which is.
    for (int year = 1899; year <= 2101; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const QDate first(year, month, 1);
            // The 1st must sit in row 0 after at least one day of the month before, or at exactly
            // (1, 0) when the month starts on a Monday. The hardest end is a 31-day month starting
            // on a Sunday: its last day has index 6 + 30 = 36, row 5 column 1, still on the page.
            const Cell cell = monthpage::cellOf(year, month, first);
            // At least one day of the month before, and the whole month on the page.
            QVERIFY2(cell.row == 0 ? cell.column > 0 : cell.row == 1 && cell.column == 0, qPrintable(first.toString()));
            QVERIFY(monthpage::cellOf(year, month, first.addDays(first.daysInMonth() - 1)).isValid());
            QCOMPARE(Qt::DayOfWeek(monthpage::dateAt(year, month, 0, 0).dayOfWeek()), Qt::Monday);
        }
    }
}

void TestMonthGrid::datesOffThePage_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("row"); // -1: not on the page of March 2024
    QTest::newRow("day before the first cell") << QDate(2024, 2, 25) << -1;
    QTest::newRow("first cell") << QDate(2024, 2, 26) << 0;
    QTest::newRow("last cell") << QDate(2024, 4, 7) << 5;
    QTest::newRow("day after the last cell") << QDate(2024, 4, 8) << -1;
    QTest::newRow("same day a year later") << QDate(2025, 3, 15) << -1;
    QTest::newRow("invalid date") << QDate() << -1;
}

void TestMonthGrid::datesOffThePage()
{
    QFETCH(QDate, date);
    QFETCH(int, row);
    QCOMPARE(monthpage::cellOf(2024, 3, date).row, row);
    QCOMPARE(monthpage::cellOf(2024, 3, date).isValid(), row >= 0);
    // Row 6 and column 7 lie one past the last row and column used above, and month 13 is no
    // month; dateAt answers each with an invalid QDate.
    QVERIFY(!monthpage::dateAt(2024, 3, 6, 0).isValid());
    QVERIFY(!monthpage::dateAt(2024, 3, 0, 7).isValid());
    QVERIFY(!monthpage::dateAt(2024, 13, 0, 0).isValid());
}

void TestMonthGrid::headers_data()
{
    QTest::addColumn<Qt::DayOfWeek>("firstDay");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QDate>("topLeft"); // of March 2024
    QTest::newRow("Monday first") << Qt::Monday << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}
                                  << QDate(2024, 2, 26);
    // With Sunday first, the 1st, a Friday, moves to column 5, and the top-left date becomes 25
    // February.
    QTest::newRow("Sunday first") << Qt::Sunday << QStringList{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}
                                  << QDate(2024, 2, 25);
}

void TestMonthGrid::headers()
{
    QFETCH(Qt::DayOfWeek, firstDay);
    QFETCH(QStringList, names);
    QFETCH(QDate, topLeft);
    auto grid = shownGrid(2024, 3);
    if (firstDay != Qt::Monday)
        grid->setFirstDayOfWeek(firstDay);
    QStringList shown;
    for (int c = 0; c < monthpage::Columns; ++c)
        shown << grid->headerText(c);
    QCOMPARE(shown, names);
    // dateAt with a point hit-tests the cell and reads its date through the current first day, so
    // header texts and cell dates move together.
    QCOMPARE(grid->dateAt(grid->cellRect(0, 0).center()), topLeft);
}

void TestMonthGrid::click_data()
{
    addCellColumns();
    QTest::newRow("a day of the month") << 2024 << 3 << 2 << 2 << QDate(2024, 3, 13);
    QTest::newRow("greyed day of the month before") << 2024 << 3 << 0 << 1 << QDate(2024, 2, 27);
    QTest::newRow("greyed day of the month after") << 2024 << 3 << 5 << 6 << QDate(2024, 4, 7);
    QTest::newRow("Monday start: first row") << 2024 << 4 << 0 << 0 << QDate(2024, 3, 25);
    QTest::newRow("six rows: last row") << 2024 << 9 << 5 << 0 << QDate(2024, 9, 30);
    QTest::newRow("December: next year's day") << 2023 << 12 << 5 << 6 << QDate(2024, 1, 7);
}

void TestMonthGrid::click()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QDate, date);
    // The rectangle is measured on a throwaway grid. Each point then gets a new grid, so every
    // click starts from the 15th and causes exactly one selection change. topLeft and bottomRight
    // are QRect's inclusive corners, so the cell's edge pixels must hit it too.
    const QRect cell = shownGrid(year, month)->cellRect(row, column);
    // Every corner of the cell belongs to it.
    for (QPoint at : {cell.center(), cell.topLeft(), cell.bottomRight()}) {
        auto grid = shownGrid(year, month);
        QSignalSpy changed(grid.get(), &MonthGrid::selectionChanged);
        QSignalSpy activated(grid.get(), &MonthGrid::activated);
        QTest::mouseClick(grid.get(), Qt::LeftButton, {}, at);
        QCOMPARE(grid->selectedDate(), date);
        QCOMPARE(changed.count(), 1);
        // A click on a greyed day turns the page: (0, 1) of March 2024 selects 27 February and
        // shows February.
        QCOMPARE(grid->monthShown(), date.month());
        QCOMPARE(grid->yearShown(), date.year());
        QCOMPARE(activated.count(), 0);
    }
    // The header row selects nothing.
    auto grid = shownGrid(year, month);
    QSignalSpy changed(grid.get(), &MonthGrid::selectionChanged);
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->headerRect(column).center());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid->selectedDate(), QDate(year, month, 15));
}

void TestMonthGrid::doubleClick_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QDate>("date");
    QTest::newRow("a day of the month") << 1 << 1 << QDate(2024, 3, 5);
    // (2, 4) of March 2024 is index 18, the 15th, which shownGrid already selected; a double click
    // on the selected day still activates.
    QTest::newRow("the selected day") << 2 << 4 << QDate(2024, 3, 15);
    QTest::newRow("greyed day of the month after") << 5 << 0 << QDate(2024, 4, 1);
}

void TestMonthGrid::doubleClick()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QDate, date);
    auto grid = shownGrid(2024, 3);
    QSignalSpy activated(grid.get(), &MonthGrid::activated);
    QTest::mouseDClick(grid.get(), Qt::LeftButton, {}, grid->cellRect(row, column).center());
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toDate(), date);
    QCOMPARE(grid->selectedDate(), date);
    QCOMPARE(grid->monthShown(), date.month());
}

void TestMonthGrid::keys()
{
    auto grid = shownGrid(2024, 3);
    QSignalSpy activated(grid.get(), &MonthGrid::activated);
    QSignalSpy changed(grid.get(), &MonthGrid::selectionChanged);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(grid.get(), key);
    // Return and Enter both activate the selected date, the 15th, and leave the selection as it
    // is.
    QCOMPARE(activated.count(), 2);
    QCOMPARE(activated.at(1).at(0).toDate(), QDate(2024, 3, 15));
    QCOMPARE(changed.count(), 0);
    // The arrows walk by day and by week, across the month's end.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    // From Friday 15 March, three Downs go a week each to the 22nd, the 29th and 5 April, and Left
    // goes back a day to the 4th. Each of the four steps raises one selectionChanged, and the page
    // follows to April.
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Left);
    QCOMPARE(grid->selectedDate(), QDate(2024, 4, 4));
    QCOMPARE(grid->monthShown(), 4);
    QCOMPARE(changed.count(), 4);
}

void TestMonthGrid::rightClick()
{
    auto grid = shownGrid(2024, 3);
    // With Qt::CustomContextMenu, QWidget turns a context menu event into
    // customContextMenuRequested with the widget-local position instead of calling
    // contextMenuEvent.
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QSignalSpy requested(grid.get(), &QWidget::customContextMenuRequested);
    QSignalSpy changed(grid.get(), &MonthGrid::selectionChanged);
    const QPoint at = grid->cellRect(3, 2).center();
    // The right press and release are sent on their own; the context menu event follows
    // separately, built with both the local and the global position.
    QTest::mousePress(grid.get(), Qt::RightButton, {}, at);
    QTest::mouseRelease(grid.get(), Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, grid->mapToGlobal(at));
    QApplication::sendEvent(grid.get(), &event);
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toPoint(), at);
    // Only the left button selects.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid->selectedDate(), QDate(2024, 3, 15));
}

void TestMonthGrid::selectionByProgram()
{
    auto grid = shownGrid(2024, 3);
    QSignalSpy changed(grid.get(), &MonthGrid::selectionChanged);
    grid->setSelectedDate(QDate(1999, 12, 31));
    QCOMPARE(grid->yearShown(), 1999);
    QCOMPARE(grid->monthShown(), 12);
    QCOMPARE(changed.count(), 1);
    // The same date again, and an invalid one, change nothing.
    grid->setSelectedDate(QDate(1999, 12, 31));
    grid->setSelectedDate(QDate());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(grid->selectedDate(), QDate(1999, 12, 31));
    // Another page keeps the selection; clicks then go by that page.
    grid->setCurrentPage(2024, 4);
    QCOMPARE(grid->selectedDate(), QDate(1999, 12, 31));
    // April 2024 starts on a Monday, so (1, 0) of that page is 1 April, whatever date is selected.
    QCOMPARE(grid->dateAt(grid->cellRect(1, 0).center()), QDate(2024, 4, 1));
    grid->setCurrentPage(2024, 13);
    QCOMPARE(grid->monthShown(), 4);
    QCOMPARE(changed.count(), 1);
}

void TestMonthGrid::cellsTileTheWidget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("design size") << QSize(171, 136) << 11;
    QTest::newRow("zoomed to 50%") << QSize(86, 68) << 6;
    QTest::newRow("twice the size") << QSize(342, 272) << 22;
    // Taller than a seventh of the height: the header row grows.
    QTest::newRow("big font, wide and low") << QSize(300, 136) << 20;
}

void TestMonthGrid::cellsTileTheWidget()
{
    QFETCH(QSize, size);
    QFETCH(int, pixels);
    auto grid = shownGrid(2024, 3);
    QFont font = grid->font();
    font.setPixelSize(pixels);
    grid->setFont(font);
    grid->resize(size);
    const QFontMetrics metrics(font);
    // Header and day rows fill the widget without gaps or overlaps.
    for (int c = 0; c < monthpage::Columns; ++c) {
        const QRect header = grid->headerRect(c);
        // Headers sit on the top edge and touch each other: each left edge is the previous
        // header's inclusive right edge plus one.
        QCOMPARE(header.top(), 0);
        QCOMPARE(header.left(), c == 0 ? 0 : grid->headerRect(c - 1).right() + 1);
        QVERIFY(header.width() >= size.width() / 7);
        // No day name is cut off, as long as the font fits the height at all.
        if (metrics.height() <= size.height() / 4) {
            // This check runs only while the font's line height fits a quarter of the widget's
            // height, 17 pixels for a height of 68.
            QVERIFY2(metrics.horizontalAdvance(grid->headerText(c)) <= header.width(), qPrintable(grid->headerText(c)));
            QVERIFY(metrics.height() <= header.height());
        }
        for (int r = 0; r < monthpage::Rows; ++r) {
            const QRect cell = grid->cellRect(r, c);
            QCOMPARE(cell.left(), header.left());
            QCOMPARE(cell.right(), header.right());
            // Rows stack with no gap: row 0 starts one pixel below the header's bottom, and each
            // further row starts one below the row above.
            QCOMPARE(cell.top(), r == 0 ? header.bottom() + 1 : grid->cellRect(r - 1, c).bottom() + 1);
            QCOMPARE(grid->cellAt(cell.center()), (Cell{r, c}));
        }
    }
    // The last cell's bottom-right is the widget's last pixel, (170, 135) at the design size, so
    // the rows and columns take up any remainder of the division.
    QCOMPARE(grid->cellRect(monthpage::Rows - 1, monthpage::Columns - 1).bottomRight(),
             QPoint(size.width() - 1, size.height() - 1));
    // An x equal to the width is one pixel past the right edge, here at a height inside the day
    // rows; cellAt returns an invalid cell there.
    QVERIFY(!grid->cellAt(QPoint(size.width(), 5 * size.height() / 6)).isValid());
}

void TestMonthGrid::selectedCellIsPaintedWhereItIsClicked()
{
    auto grid = shownGrid(2024, 3);
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, QColor(0xD5, 0xD5, 0xD5));
    palette.setColor(QPalette::Highlight, QColor(0x10, 0x40, 0xA0));
    grid->setPalette(palette);
    const QRect selected = grid->cellRect(3, 1);
    QTest::mouseClick(grid.get(), Qt::LeftButton, {}, selected.center());
    QCOMPARE(grid->selectedDate(), QDate(2024, 3, 19));
    const QImage image = grid->grab().toImage();
    // Beside the digits, inside the cell and in its neighbours.
    const int y = selected.center().y();
    // One pixel inside each side edge must be the highlight, and two pixels outside each must be
    // the base, so the highlight reaches both sides of the clicked cell and stops before its
    // neighbours.
    QCOMPARE(image.pixelColor(selected.left() + 1, y), QColor(0x10, 0x40, 0xA0));
    QCOMPARE(image.pixelColor(selected.right() - 1, y), QColor(0x10, 0x40, 0xA0));
    QCOMPARE(image.pixelColor(selected.left() - 2, y), QColor(0xD5, 0xD5, 0xD5));
    QCOMPARE(image.pixelColor(selected.right() + 2, y), QColor(0xD5, 0xD5, 0xD5));
}

void TestMonthGrid::constructionBuildsNoChildren()
{
    MonthGrid grid;
    // findChildren searches recursively, so the grid owns no child objects at all.
    QVERIFY(grid.findChildren<QObject *>().isEmpty());
    QCOMPARE(grid.selectedDate(), QDate::currentDate());
    QCOMPARE(grid.monthShown(), QDate::currentDate().month());
    QCOMPARE(grid.yearShown(), QDate::currentDate().year());
}

QTEST_MAIN(TestMonthGrid)
#include "tst_monthgrid.moc"
