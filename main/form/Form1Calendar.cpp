// The calendar panel on the first page.
#include "Form1.h"

#include <QCalendarWidget>
#include <QPushButton>

namespace {
const char *const calendarPanel[] = {"Calendar1", "Edit8", "Edit10", "MonatLinks", "MonatRechts", "Monat"};
const char *const monthLabels[] = {"Jan ", "Feb ", "März ", "April ", "Mai ", "Juni ",
                                   "Juli ", "Aug ", "Sep ", "Okt ", "Nov ", "Dez "};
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
    const auto *calendar = control<QCalendarWidget>(QStringLiteral("Calendar1"));
    const int month = calendar->monthShown();
    st.MonthLabel = QString::fromUtf8(monthLabels[qBound(1, month, 12) - 1]);
    control<QPushButton>(QStringLiteral("Monat"))->setText(st.MonthLabel + QString::number(calendar->yearShown()));
}

void TForm1::TodayClick()
{
    Log(QStringLiteral("(Today Click)"));
    auto *calendar = control<QCalendarWidget>(QStringLiteral("Calendar1"));
    const QDate today = QDate::currentDate();
    calendar->setSelectedDate(today);
    calendar->setCurrentPage(today.year(), today.month());
    st.TodayDay = today.day();
    st.TodayMonth = today.month();
    st.TodayYear = today.year();
    MonatClick();
}
