#pragma once
// The calendar panel's rules without a widget: month captions, the month and year steps, and
// where a date line goes into a note field.

#include <QDate>
#include <QString>
#include <QStringList>

namespace calendarrules {

// German month abbreviation with its trailing blank ("März "); months 1 to 12.
QString monthLabel(int month);
// German weekday abbreviation, "So" to "Sa".
QString weekdayAbbreviation(const QDate &date);
// "Di 5.März ": weekday, day without leading zero, "." and the month label.
QString dateLine(const QDate &date, const QString &monthLabel);

enum class Step { MonthBack, MonthForward, YearUp, YearDown };
// The date after a step: a day above 28 becomes 1, the month or year moves (years within 1900
// to 2100, months without a bound), and today's month and year take today's day.
QDate step(const QDate &shown, Step step, const QDate &today);

// Where a date line goes: it is inserted as line insertAt, and the line before it is
// removed when it is empty.
struct DateInsertion {
    int insertAt = 0;
    bool removeEmptyBefore = false;
};
DateInsertion dateInsertion(const QStringList &lines, int caretLine);
// A heading holds one line: the date goes in front of its text on that line, the month label's
// blank between them, and the text stays whole after it.
QString headingWithDate(const QString &heading, const QString &dateLine);
// The lines after the insertion, for checks.
QStringList withDateLine(QStringList lines, int caretLine, const QString &line);

} // namespace calendarrules
