#pragma once
// The dates of a month page: six weeks of seven days. The first row always holds at least
// one day of the month before, so a month that starts on the first day of the week begins
// in the second row; the rest of the page is filled with the month after.

#include <QDate>

namespace controls::monthpage {

constexpr int Rows = 6;
constexpr int Columns = 7;

// The weekday shown in a column when the week starts on firstDay.
Qt::DayOfWeek dayOfColumn(int column, Qt::DayOfWeek firstDay = Qt::Monday);

// The date in the top-left cell of the page of year/month.
QDate firstDate(int year, int month, Qt::DayOfWeek firstDay = Qt::Monday);

// The date in a cell of the page; invalid for a cell outside the page or an invalid month.
QDate dateAt(int year, int month, int row, int column, Qt::DayOfWeek firstDay = Qt::Monday);

struct Cell {
    int row = -1;
    int column = -1;
    bool isValid() const { return row >= 0 && column >= 0; }
    bool operator==(const Cell &other) const { return row == other.row && column == other.column; }
};

// The cell that holds date on the page of year/month; an invalid cell when it is not there.
Cell cellOf(int year, int month, const QDate &date, Qt::DayOfWeek firstDay = Qt::Monday);

} // namespace controls::monthpage
