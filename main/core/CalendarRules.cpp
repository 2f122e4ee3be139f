/*
 * Holds the calendar panel's rules without a widget: German captions, moving the shown date by a
 * month or a year, and finding where a date line goes among a note's lines. withDateLine applies
 * dateInsertion to a list so that the placement can be checked.
 */
#include "CalendarRules.h"

namespace calendarrules {

QString monthLabel(int month)
{
    static const char *const labels[] = {"Jan ", "Feb ", "März ", "April ", "Mai ", "Juni ",
                                         "Juli ", "Aug ", "Sep ", "Okt ", "Nov ", "Dez "};
    return month >= 1 && month <= 12 ? QString::fromUtf8(labels[month - 1]) : QString();
}

QString weekdayAbbreviation(const QDate &date)
{
    static const char *const names[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so % 7 puts Sunday at index 0.
    return date.isValid() ? QLatin1String(names[date.dayOfWeek() % 7]) : QString();
}

QString dateLine(const QDate &date, const QString &label)
{
    return weekdayAbbreviation(date) + QLatin1Char(' ') + QString::number(date.day()) + QLatin1Char('.') + label;
}

QDate step(const QDate &shown, Step kind, const QDate &today)
{
    // Days above 28 become 1 so that 31 January can move to February. shown is returned only when
    // the moved date still is not valid.
    int day = shown.day() > 28 ? 1 : shown.day();
    int month = shown.month();
    int year = shown.year();
    switch (kind) {
    case Step::MonthBack:
        if (month == 1) {
            month = 12;
            --year;
        } else {
            --month;
        }
        break;
    case Step::MonthForward:
        if (month == 12) {
            month = 1;
            ++year;
        } else {
            ++month;
        }
        break;
    case Step::YearUp:
        if (year < 2100)
            ++year;
        break;
    case Step::YearDown:
        if (year > 1900)
            --year;
        break;
    }
    if (month == today.month() && year == today.year())
        day = today.day();
    const QDate moved(year, month, day);
    return moved.isValid() ? moved : shown;
}

DateInsertion dateInsertion(const QStringList &lines, int caretLine)
{
    int line = caretLine;
    const int next = line + 1;
    if (next >= lines.size() || lines.at(next).isEmpty())
        --line;
    DateInsertion result;
    result.insertAt = line + 1;
    result.removeEmptyBefore = line >= 0 && line < lines.size() && lines.at(line).isEmpty();
    return result;
}

QString headingWithDate(const QString &heading, const QString &dateLine) { return dateLine + heading; }

QStringList withDateLine(QStringList lines, int caretLine, const QString &line)
{
    const DateInsertion where = dateInsertion(lines, caretLine);
    // The clamp covers a caret past the end. In that case line is past the end too, so nothing is
    // removed.
    lines.insert(qMin(where.insertAt, int(lines.size())), line);
    if (where.removeEmptyBefore)
        lines.removeAt(where.insertAt - 1);
    return lines;
}

} // namespace calendarrules
