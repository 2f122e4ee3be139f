/*
 * Date arithmetic for a six-by-seven page: each function starts from firstDate, and cellOf inverts
 * dateAt.
 */
#include "MonthPage.h"

namespace controls::monthpage {

Qt::DayOfWeek dayOfColumn(int column, Qt::DayOfWeek firstDay)
{
    return Qt::DayOfWeek((int(firstDay) - 1 + column) % 7 + 1);
}

QDate firstDate(int year, int month, Qt::DayOfWeek firstDay)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    int before = (first.dayOfWeek() - int(firstDay) + 7) % 7;
    // A month starting on Wednesday, with weeks from Monday, gives before = 2. A month starting on
    // the first weekday gives 0, which becomes 7 so that a full week of the month before fills the
    // first row.
    if (before == 0)
        before = 7;
    return first.addDays(-before);
}

QDate dateAt(int year, int month, int row, int column, Qt::DayOfWeek firstDay)
{
    if (row < 0 || row >= Rows || column < 0 || column >= Columns)
        return {};
    const QDate first = firstDate(year, month, firstDay);
    return first.isValid() ? first.addDays(row * Columns + column) : QDate();
}

Cell cellOf(int year, int month, const QDate &date, Qt::DayOfWeek firstDay)
{
    const QDate first = firstDate(year, month, firstDay);
    if (!first.isValid() || !date.isValid())
        return {};
    const qint64 index = first.daysTo(date);
    // Dates outside the 42 cells give an invalid cell.
    if (index < 0 || index >= Rows * Columns)
        return {};
    return {int(index / Columns), int(index % Columns)};
}

} // namespace controls::monthpage
