// The calendar panel's steps, its time display, the date lines it writes into the note fields
// and the toggle that shows or hides it.
#include "Form1.h"
#include "CalendarRules.h"
#include "MonthGrid.h"
#include "NoteField.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// The time as the system writes it in full, without the zone.
QString longTime()
{
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(QTime::currentTime(), format.trimmed());
}

} // namespace

void TForm1::bindCalendar()
{
    auto button = [this](const char *name) { return control<QPushButton>(QLatin1String(name)); };
    auto onItem = [this](const char *name, auto handler) {
        connect(control<QAction>(QLatin1String(name)), &QAction::triggered, this, handler);
    };
    connect(button("Today"), &QPushButton::clicked, this, [this] { TodayClick(); });
    connect(button("Monat"), &QPushButton::clicked, this, [this] { MonatTime(); });
    connect(button("MonatLinks"), &QPushButton::clicked, this, [this] { MonatLinksClick(); });
    connect(button("MonatRechts"), &QPushButton::clicked, this, [this] { MonatRechtsClick(); });
    connect(TimerMonatTime, &QTimer::timeout, this, &TForm1::TimerMonatTimeTimer);
    // A double click on a day, or Return on it.
    connect(Calendar1, &controls::MonthGrid::activated, this, [this] { Calendar1DblClick(Calendar1); });
    connect(Calendar1, &controls::MonthGrid::selectionChanged, this, &TForm1::calendarSelectionChanged);
    Calendar1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Calendar1, &QWidget::customContextMenuRequested, this,
            [this](QPoint pos) { PopupCalendar->popup(Calendar1->mapToGlobal(pos)); });
    onItem("GoToday", [this] { TodayClick(); });
    onItem("InsertDate", [this] { Calendar1DblClick(PopupCalendar); });
    onItem("YearUp", [this] { YearUpClick(); });
    onItem("YearDown", [this] { YearDownClick(); });
    onItem("MinimizeCalendar", [this] { MinimizeCalendarClick(); });
    onItem("MenueDatumeinfuegen", [this] { Calendar1DblClick(PopupRichText); });
}

void TForm1::showCalendarDate(const QDate &date)
{
    m_movingCalendar = true;
    Calendar1->setSelectedDate(date);
    Calendar1->setCurrentPage(date.year(), date.month());
    m_movingCalendar = false;
}

void TForm1::calendarSelectionChanged()
{
    if (m_movingCalendar)
        return;
    // A click on a day of the next or the previous month moves the grid: the caption follows.
    const QDate date = Calendar1->selectedDate();
    if (Calendar1->yearShown() != date.year() || Calendar1->monthShown() != date.month())
        showCalendarDate(date);
    const QString caption = calendarrules::monthLabel(date.month()) + QString::number(date.year());
    if (control<QPushButton>(QStringLiteral("Monat"))->text() != caption || st.MonthLabel.isEmpty())
        MonatClick();
}

void TForm1::MonatTime()
{
    Log(QStringLiteral("(Monat: Show Time)"));
    control<QPushButton>(QStringLiteral("Monat"))->setText(longTime());
    // Once on, the timer keeps its period: a later click shows the time until its next tick.
    if (!TimerMonatTime->isActive())
        TimerMonatTime->start();
}

void TForm1::TimerMonatTimeTimer()
{
    st.ClickPending = false;
    MonatClick();
}

void TForm1::stepCalendar(int kind)
{
    const QDate today(st.TodayYear, st.TodayMonth, st.TodayDay);
    showCalendarDate(calendarrules::step(Calendar1->selectedDate(), calendarrules::Step(kind), today));
    MonatClick();
}

void TForm1::MonatLinksClick()
{
    Log(QStringLiteral("(Monat Links Click)"));
    stepCalendar(int(calendarrules::Step::MonthBack));
}

void TForm1::MonatRechtsClick()
{
    Log(QStringLiteral("(Monat Rechts Click)"));
    stepCalendar(int(calendarrules::Step::MonthForward));
}

void TForm1::YearUpClick()
{
    Log(QStringLiteral("(Year Up Click)"));
    stepCalendar(int(calendarrules::Step::YearUp));
}

void TForm1::YearDownClick()
{
    Log(QStringLiteral("(Year Down Click)"));
    stepCalendar(int(calendarrules::Step::YearDown));
}

void TForm1::Calendar1DblClick(QObject *sender)
{
    Log(QStringLiteral("(Day Double Click + Insert)"));
    const QDate date = Calendar1->selectedDate();
    controls::NoteField *target = nullptr;
    if (sender && sender == PopupRichText)
        target = popupField();
    else
        target = MenueDesignStandard->isChecked() ? Rich(5) : Rich(1);
    if (!target)
        return;
    target->setFocus();
    const QString line = calendarrules::dateLine(date, st.MonthLabel);
    if (!target->wantReturns()) {
        // A heading keeps only its first line: the date goes in front of its text, in one edit.
        const QString heading = target->firstLine();
        target->replaceText(0, 0, calendarrules::headingWithDate(heading, line).chopped(heading.size()));
        return;
    }
    const controls::NoteText &text = target->text();
    const QStringList lines = target->lines();
    const calendarrules::DateInsertion where = calendarrules::dateInsertion(lines, target->caret().line);
    const int end = int(target->textLength());

    // One edit of the field, through its change event like typing.
    const controls::EditTransaction group = target->editGroup();
    // The date goes behind every line only from the empty last line, or into an empty text.
    if (where.insertAt < lines.size())
        target->replaceText(int(text.position({where.insertAt, 0})), 0, line + QLatin1Char('\n'));
    else
        target->replaceText(end, 0, end == 0 ? line : line + QLatin1Char('\n'));
    // The empty line before lies before the insertion: its place is unchanged.
    if (where.removeEmptyBefore)
        target->replaceText(int(text.position({where.insertAt - 1, 0})), 2, QString());
}

void TForm1::TodayMouseUp(Qt::MouseButton button)
{
    if (button == Qt::RightButton || st.ClickPending) {
        Log(QStringLiteral("(Today Doubleclick Calendar Toggle)"));
        if (calendarShown())
            KalenderAus();
        else
            KalenderEin();
        markModified();
    }
    startDoubleClickWindow();
}

void TForm1::MinimizeCalendarClick()
{
    Log(QStringLiteral("(Minimize Calendar Click)"));
    KalenderAus();
    st.Modified = true;
}
