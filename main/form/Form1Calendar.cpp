// The calendar panel on the first page.
#include "Form1.h"
#include "CalendarRules.h"
#include "MonthGrid.h"

#include <QPushButton>

namespace {
const char *const calendarPanel[] = {"Calendar1", "Edit8", "Edit10", "MonatLinks", "MonatRechts", "Monat"};
} // namespace

void TForm1::KalenderEin()
{
    for (const char *name : calendarPanel)
        control<QWidget>(QLatin1String(name))->show();
}

void TForm1::KalenderAus()
{
    for (const char *name : calendarPanel)
        control<QWidget>(QLatin1String(name))->hide();
}

bool TForm1::calendarShown() const
{
    // The panel's own state: the page it lies on may be hidden (another page is shown, or
    // the window is not up yet) while the panel counts as shown.
    return !Calendar1->isHidden();
}

void TForm1::MonatClick()
{
    Log(QStringLiteral("(Monat Change)"));
    const QDate shown = Calendar1->selectedDate();
    st.MonthLabel = calendarrules::monthLabel(shown.month());
    control<QPushButton>(QStringLiteral("Monat"))->setText(st.MonthLabel + QString::number(shown.year()));
}

void TForm1::TodayClick()
{
    Log(QStringLiteral("(Today Click)"));
    showCalendarDate(QDate::currentDate());
    const QDate shown = Calendar1->selectedDate();
    st.TodayDay = shown.day();
    st.TodayMonth = shown.month();
    st.TodayYear = shown.year();
    MonatClick();
}
