// The calendar panel on the first page.
#include "Form1.h"
#include "CalendarRules.h"
#include "MonthGrid.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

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

void TForm1::keepCalendarAboveScrollBar()
{
    // The panel scales with the page, while the page scroll bar keeps fixed pixels to the tab
    // row: below 100 % the panel's last row would slip under the bar. It moves up by as much.
    QList<QWidget *> panel{control<QWidget>(QStringLiteral("Today"))};
    for (const char *name : calendarPanel)
        panel << control<QWidget>(QLatin1String(name));
    int bottom = 0;
    for (const QWidget *w : panel)
        bottom = qMax(bottom, Notebook1->y() + w->geometry().bottom());
    const int overlap = bottom - ScrollBar1->y() + 1;
    if (overlap <= 0)
        return;
    for (QWidget *w : panel)
        w->move(w->x(), w->y() - overlap);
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
