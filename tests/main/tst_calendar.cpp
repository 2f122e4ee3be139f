// The calendar panel: month and year steps, the caption, the time display, the date lines it
// writes into the note fields and the toggle of the panel.
#include "FormFixture.h"
#include "CalendarRules.h"
#include "MonthGrid.h"
#include "SiteFile.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Writes a config whose open site is "1" with the single name "Notizen", then starts the main
// form; each test checks the returned form with QVERIFY before using it.
TForm1 *startWithSite(FormFixture &f)
{
    f.writeConfig(QStringLiteral("1"), {"Notizen"});
    return f.start();
}

// Controls are looked up by object name; the text of the "Monat" push button is what these tests
// call the caption, which shows month and year, or the time for a while after a click.
controls::MonthGrid *calendar(TForm1 *form) { return form->control<controls::MonthGrid>(QStringLiteral("Calendar1")); }
QPushButton *button(TForm1 *form, const char *name) { return form->control<QPushButton>(QLatin1String(name)); }
QString caption(TForm1 *form) { return button(form, "Monat")->text(); }

// The caret at the start of a line, positions counting a line break as two.
void caretToLine(controls::NoteField *field, const QStringList &lines, int line)
{
    int position = 0;
    for (int i = 0; i < line && i < lines.size(); ++i)
        position += lines.at(i).size() + 2;
    // A selection of length zero places the caret without selecting any text.
    field->setSelection(position, 0);
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QtTest passes, one
// run per row, to the slot of the same name without the suffix.
class TestCalendar : public QObject {
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void dayOfAnotherMonthMovesTheCaption();
    void todayButton();
    void timeOnTheMonthButton();
    void dateLine_data();
    void dateLine();
    void dateLineTargets_data();
    void dateLineTargets();
    void dateOnAHeading_data();
    void dateOnAHeading();
    void toggle_data();
    void toggle();
    void headersAndDaysFitTheirCells();
    void popupMenuOnTheGrid();
};

// Rows give the shown date, the name of the push button or action to use, the today date stored in
// the form, the expected selection and caption, and the log entry of that control. By the rows, a
// step sometimes keeps the day and falls back to the 1st from a 29th or 31st. It takes today's day
// when it lands in today's month, and "year up at 2100" and "year down at 1900" leave the year as
// it is.
void TestCalendar::steps_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("expected");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("log");
    // A today date whose month and year no expected date shares, so rows using it never land in
    // today's month.
    const QDate elsewhere(2031, 6, 10);
    QTest::newRow("back from a 31st") << QDate(2024, 3, 31) << "MonatLinks" << elsewhere << QDate(2024, 2, 1)
                                      << "Feb 2024" << "(Monat Links Click)";
    QTest::newRow("back from a 31st into today's month")
        << QDate(2024, 3, 31) << "MonatLinks" << QDate(2024, 2, 15) << QDate(2024, 2, 15) << "Feb 2024"
        << "(Monat Links Click)";
    QTest::newRow("back from January 2000") << QDate(2000, 1, 15) << "MonatLinks" << elsewhere << QDate(1999, 12, 15)
                                            << "Dez 1999" << "(Monat Links Click)";
    QTest::newRow("forward from December") << QDate(2023, 12, 28) << "MonatRechts" << elsewhere
                                           << QDate(2024, 1, 28) << "Jan 2024" << "(Monat Rechts Click)";
    QTest::newRow("forward from a 29th") << QDate(2024, 1, 29) << "MonatRechts" << elsewhere << QDate(2024, 2, 1)
                                         << "Feb 2024" << "(Monat Rechts Click)";
    QTest::newRow("year up") << QDate(2024, 2, 29) << "YearUp" << elsewhere << QDate(2025, 2, 1) << "Feb 2025"
                             << "(Year Up Click)";
    QTest::newRow("year up at 2100") << QDate(2100, 5, 30) << "YearUp" << elsewhere << QDate(2100, 5, 1)
                                     << "Mai 2100" << "(Year Up Click)";
    QTest::newRow("year down") << QDate(2025, 6, 5) << "YearDown" << QDate(2024, 6, 20) << QDate(2024, 6, 20)
                               << "Juni 2024" << "(Year Down Click)";
    QTest::newRow("year down at 1900") << QDate(1900, 3, 10) << "YearDown" << elsewhere << QDate(1900, 3, 10)
                                       << "März 1900" << "(Year Down Click)";
}

// Each row builds a fresh fixture and form, so no state from one row reaches the next.
void TestCalendar::steps()
{
    QFETCH(QDate, shown);
    QFETCH(QString, button);
    QFETCH(QDate, today);
    QFETCH(QDate, expected);
    QFETCH(QString, caption);
    QFETCH(QString, log);
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    // The today fields are set before the step because the rows "back from a 31st into today's
    // month" and "year down" expect today's day to be picked.
    form->st.TodayDay = today.day();
    form->st.TodayMonth = today.month();
    form->st.TodayYear = today.year();
    calendar(form)->setSelectedDate(shown);
    // The month steps are push buttons; YearUp and YearDown return no push button and are
    // triggered as actions of that name.
    if (auto *b = form->control<QPushButton>(button))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        form->control<QAction>(button)->trigger();
    QCOMPARE(calendar(form)->selectedDate(), expected);
    // Besides the selection, the page itself must have moved: the month and year shown follow the
    // expected date.
    QCOMPARE(calendar(form)->monthShown(), expected.month());
    QCOMPARE(calendar(form)->yearShown(), expected.year());
    QCOMPARE(::caption(form), caption);
    const QStringList lines = form->logLines();
    QVERIFY(lines.contains(log));
    // The change entry is written last, after the entry of the control that caused it.
    QCOMPARE(lines.last(), QStringLiteral("(Monat Change)"));
}

// Clicking a grey day of the following month selects it and moves the page, the caption and the
// stored month label along with it.
void TestCalendar::dayOfAnotherMonthMovesTheCaption()
{
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    calendar(form)->setSelectedDate(QDate(2024, 3, 15));
    QCOMPARE(caption(form), QStringLiteral("März 2024"));
    // A grey day of the next month: March 2024's page ends with 1 to 7 April.
    QTest::mouseClick(calendar(form), Qt::LeftButton, {}, calendar(form)->cellRect(5, 1).center());
    // Cell (5, 1) is the sixth row, column 1. Weeks start on Monday here, as Sunday 1 December
    // 2024 in column 6 of dateLineTargets shows, so the cell holds Tuesday 2 April.
    QCOMPARE(calendar(form)->selectedDate(), QDate(2024, 4, 2));
    QCOMPARE(calendar(form)->monthShown(), 4);
    QCOMPARE(caption(form), QStringLiteral("April 2024"));
    // MonthLabel keeps the month name with a trailing blank and no year.
    QCOMPARE(form->st.MonthLabel, QStringLiteral("April "));
}

// The grid and the stored today year are first set to 1999, so the checks pass only if the click
// refreshed both from the system date.
void TestCalendar::todayButton()
{
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    calendar(form)->setSelectedDate(QDate(1999, 1, 2));
    form->st.TodayYear = 1999;
    QTest::mouseClick(button(form, "Today"), Qt::LeftButton);
    const QDate today = QDate::currentDate();
    QCOMPARE(calendar(form)->selectedDate(), today);
    QCOMPARE(form->st.TodayYear, today.year());
    QCOMPARE(form->st.TodayMonth, today.month());
    QCOMPARE(form->st.TodayDay, today.day());
    QVERIFY(form->logLines().contains(QStringLiteral("(Today Click)")));
    // Only the trailing year is checked, since the month name depends on the current date.
    QVERIFY(caption(form).endsWith(QString::number(today.year())));
}

// A click on the month button replaces the caption with a clock time of the form digit, colon, two
// digits, and starts TimerMonatTime at 3500 ms.
void TestCalendar::timeOnTheMonthButton()
{
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    calendar(form)->setSelectedDate(QDate(2024, 3, 15));
    // The timer is off after start, so any activity afterwards comes from the click.
    QVERIFY(!form->TimerMonatTime->isActive());
    QTest::mouseClick(button(form, "Monat"), Qt::LeftButton);
    QVERIFY2(caption(form).contains(QRegularExpression(QStringLiteral("\\d:\\d\\d"))), qPrintable(caption(form)));
    QVERIFY(form->logLines().contains(QStringLiteral("(Monat: Show Time)")));
    QVERIFY(form->TimerMonatTime->isActive());
    QCOMPARE(form->TimerMonatTime->interval(), 3500);
    // The tick brings the month back, ends the double-click period and leaves the timer on.
    form->st.ClickPending = true;
    // The timer slot is called directly instead of waiting 3.5 seconds for it.
    form->TimerMonatTimeTimer();
    QCOMPARE(caption(form), QStringLiteral("März 2024"));
    QVERIFY(!form->st.ClickPending);
    QVERIFY(form->TimerMonatTime->isActive());
}

// Rows give the field's lines, the caret's line index and the lines after the insert; d is the
// date line for Tuesday 5 March with its trailing blank. By the rows, an empty caret line followed
// by text, or an empty last line, is replaced. A text line followed by text gets the date below
// it, and in the remaining rows with lines the date goes above the caret line.
void TestCalendar::dateLine_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("expected");
    const QString d = QStringLiteral("Di 5.März ");
    QTest::newRow("empty field") << QStringList() << 0 << QStringList{d};
    QTest::newRow("one line") << QStringList{"a"} << 0 << QStringList{d, "a"};
    QTest::newRow("last line without an empty line after it")
        << QStringList{"a", "b"} << 1 << QStringList{"a", d, "b"};
    QTest::newRow("line followed by text") << QStringList{"a", "b", "c"} << 0 << QStringList{"a", d, "b", "c"};
    QTest::newRow("line followed by an empty line")
        << QStringList{"a", "", "c"} << 0 << QStringList{d, "a", "", "c"};
    QTest::newRow("empty line followed by text: replaced")
        << QStringList{"a", "", "c"} << 1 << QStringList{"a", d, "c"};
    QTest::newRow("empty line followed by an empty line")
        << QStringList{"a", "", "", "d"} << 1 << QStringList{"a", d, "", "", "d"};
    QTest::newRow("empty first line followed by text")
        << QStringList{"", "b"} << 0 << QStringList{d, "b"};
    QTest::newRow("on the empty last line: replaced")
        << QStringList{"a", ""} << 2 << QStringList{"a", d};
}

// The insert is started through the grid's activated signal with the selected date. Rich(5) is the
// field a grid double-click writes to in the standard design, as dateLineTargets checks.
void TestCalendar::dateLine()
{
    QFETCH(QStringList, lines);
    QFETCH(int, caret);
    QFETCH(QStringList, expected);
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    controls::NoteField *field = form->Rich(5);
    field->setLines(lines);
    // Saving first clears Modified, so the later check shows that the insert itself marked the
    // site as changed.
    form->Save(form);
    QVERIFY(!form->st.Modified);
    caretToLine(field, lines, caret);
    calendar(form)->setSelectedDate(QDate(2024, 3, 5));
    emit calendar(form)->activated(QDate(2024, 3, 5));
    QCOMPARE(field->lines(), expected);
    // Focus moves to the field that received the line.
    QVERIFY(field->hasFocus());
    QVERIFY(form->logLines().contains(QStringLiteral("(Day Double Click + Insert)")));
    // An ordinary change of the field: tracked, and undone in one step.
    QVERIFY(form->st.Modified);
    field->undo();
    QCOMPARE(field->lines(), lines);
}

// origin is "grid" for a real double-click on a day, or else the name of the action to trigger.
// bigFields switches the design first, and target names the one field expected to receive the
// line.
void TestCalendar::dateLineTargets_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("bigFields");
    QTest::addColumn<QString>("target");
    QTest::newRow("grid, standard design") << "grid" << false << "Rich5";
    QTest::newRow("grid, big fields") << "grid" << true << "Rich1";
    QTest::newRow("calendar popup") << "InsertDate" << false << "Rich5";
    QTest::newRow("field popup on Rich9") << "MenueDatumeinfuegen" << false << "Rich9";
    QTest::newRow("field popup on heading de2") << "MenueDatumeinfuegen" << false << "de2";
}

void TestCalendar::dateLineTargets()
{
    QFETCH(QString, origin);
    QFETCH(bool, bigFields);
    QFETCH(QString, target);
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    if (bigFields) {
        // Switching to big fields asks a question first; a queued Yes lets the switch go through.
        f.boxes.queueAnswer(platform::BoxAnswer::Yes);
        form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger();
    }
    calendar(form)->setSelectedDate(QDate(2024, 12, 1));
    auto *field = form->control<controls::NoteField>(target);
    if (origin == QLatin1String("grid")) {
        // 1 December 2024 is a Sunday: the last cell of the first row.
        QTest::mouseDClick(calendar(form), Qt::LeftButton, {}, calendar(form)->cellRect(0, 6).center());
    } else {
        // The field popup writes into the object held in the menu's popupComponent property, so
        // the target is stored there before the action runs.
        if (origin == QLatin1String("MenueDatumeinfuegen"))
            form->control<QMenu>(QStringLiteral("PopupRichText"))
                ->setProperty("popupComponent", QVariant::fromValue<QObject *>(field));
        form->control<QAction>(origin)->trigger();
    }
    // The date line for Sunday 1 December is the same for every origin; only the receiving field
    // differs.
    QCOMPARE(field->lines(), QStringList{QStringLiteral("So 1.Dez ")});
    // All four candidate fields are checked, so the line landed in the target and in none of the
    // others.
    for (const char *other : {"Rich1", "Rich5", "Rich9", "de2"}) {
        if (target != QLatin1String(other))
            QVERIFY(form->control<controls::NoteField>(QLatin1String(other))->lines().isEmpty());
    }
}

// Rows give the heading text, the caret offset in it and the expected first line. The date always
// goes in front of the whole text wherever the caret is, and the heading's blanks stay as typed,
// so a leading blank plus the date's own trailing blank gives two.
void TestCalendar::dateOnAHeading_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty heading") << "" << 0 << "Di 5.März ";
    QTest::newRow("caret at the end") << "Einkauf" << 7 << "Di 5.März Einkauf";
    QTest::newRow("caret inside the text") << "Einkauf" << 3 << "Di 5.März Einkauf";
    QTest::newRow("text with blanks kept as typed") << " Termine  Mai" << 0 << "Di 5.März  Termine  Mai";
}

// A heading stores its first line only: a date line above the text would push the text out of
// the file at the next save.
void TestCalendar::dateOnAHeading()
{
    QFETCH(QString, heading);
    QFETCH(int, caret);
    QFETCH(QString, expected);
    // The rule is first checked on its own, then through the field popup on heading de(2).
    QCOMPARE(calendarrules::headingWithDate(heading, QStringLiteral("Di 5.März ")), expected);

    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    controls::NoteField *field = form->de(2);
    field->setLines({heading});
    const QStringList before = field->lines();
    field->setSelection(caret, 0);
    calendar(form)->setSelectedDate(QDate(2024, 3, 5));
    form->control<QMenu>(QStringLiteral("PopupRichText"))
        ->setProperty("popupComponent", QVariant::fromValue<QObject *>(field));
    form->control<QAction>(QStringLiteral("MenueDatumeinfuegen"))->trigger();
    QCOMPARE(field->lines(), QStringList{expected});
    QVERIFY(form->st.Modified);
    QVERIFY(form->Save(form));
    // After saving, line index 1 of the site file equals the dated heading.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(1), expected);
    // One edit, undone in one step.
    field->undo();
    QCOMPARE(field->lines(), before);
}

// releases lists mouse buttons, each released once on the control; shown is the expected calendar
// visibility, modified the expected Modified flag and saveButton the visibility of
// ImageSaveButton. By the rows, a right release hides the panel and one left release on Monat
// changes neither visibility nor Modified. A second left release inside the double-click period
// hides it, two right releases hide and show it again, and MinimizeCalendar hides it but leaves
// the save button hidden.
void TestCalendar::toggle_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QList<int>>("releases"); // mouse buttons, one release each
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("saveButton");
    QTest::newRow("right release on the today button") << "Today" << QList<int>{Qt::RightButton} << false << true << true;
    QTest::newRow("right release on the month button") << "Monat" << QList<int>{Qt::RightButton} << false << true << true;
    QTest::newRow("one left release on the month button") << "Monat" << QList<int>{Qt::LeftButton} << true << false << false;
    QTest::newRow("second left release on the month button")
        << "Monat" << QList<int>{Qt::LeftButton, Qt::LeftButton} << false << true << true;
    QTest::newRow("second left release on the today button")
        << "Today" << QList<int>{Qt::LeftButton, Qt::LeftButton} << false << true << true;
    QTest::newRow("hidden and shown again") << "Today" << QList<int>{Qt::RightButton, Qt::RightButton} << true << true << true;
    QTest::newRow("menu: hide the calendar") << "MinimizeCalendar" << QList<int>{} << false << true << false;
}

void TestCalendar::toggle()
{
    QFETCH(QString, control);
    QFETCH(QList<int>, releases);
    QFETCH(bool, shown);
    QFETCH(bool, modified);
    QFETCH(bool, saveButton);
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    QVERIFY(calendar(form)->isVisible());
    // Each release starts the double-click period; its tick must not come between two releases.
    form->TimerDoubleClick->setInterval(60000);
    // With no click pending, the first release counts as a first click.
    form->st.ClickPending = false;
    // Today and Monat are push buttons; MinimizeCalendar is found as an action and triggered once,
    // and its releases list is empty.
    if (auto *b = form->control<QPushButton>(control)) {
        for (int which : releases)
            QTest::mouseClick(b, Qt::MouseButton(which));
    } else {
        form->control<QAction>(control)->trigger();
    }
    QCOMPARE(calendar(form)->isVisible(), shown);
    // The grid's neighbours on the panel follow its visibility, while Today stays visible either
    // way, which lets the "hidden and shown again" row bring the panel back through it.
    for (const char *name : {"Edit8", "Edit10", "MonatLinks", "MonatRechts", "Monat"})
        QCOMPARE(form->control<QWidget>(QLatin1String(name))->isVisible(), shown);
    QVERIFY(button(form, "Today")->isVisible());
    QCOMPARE(form->st.Modified, modified);
    QCOMPARE(form->control<QWidget>(QStringLiteral("ImageSaveButton"))->isVisible(), saveButton);
    // The site keeps the panel's state.
    if (modified) {
        QVERIFY(form->Save(form));
        // The line at sitefile::CalendarShownLine of the saved file holds "1" when the panel is
        // shown and "0" when it is hidden.
        QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(sitefile::CalendarShownLine),
                 shown ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// For each of the seven columns, the header name and a two-digit day, each with 4 pixels to spare,
// must fit the width, and the font's height must fit the height of both the header and a first-row
// cell.
void TestCalendar::headersAndDaysFitTheirCells()
{
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    controls::MonthGrid *grid = calendar(form);
    const QFontMetrics metrics(grid->font());
    for (int column = 0; column < 7; ++column) {
        const QString name = grid->headerText(column);
        QVERIFY2(metrics.horizontalAdvance(name) + 4 <= grid->headerRect(column).width(), qPrintable(name));
        QVERIFY(metrics.height() <= grid->headerRect(column).height());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("28")) + 4 <= grid->cellRect(0, column).width());
        QVERIFY(metrics.height() <= grid->cellRect(0, column).height());
    }
}

// A context menu event at the centre of cell (2, 3) goes straight to the grid, and the
// PopupCalendar menu must open with its five entries in this order.
void TestCalendar::popupMenuOnTheGrid()
{
    FormFixture f;
    TForm1 *form = startWithSite(f);
    QVERIFY(form);
    // A right click on a day of the grid.
    controls::MonthGrid *grid = calendar(form);
    const QPoint day = grid->cellRect(2, 3).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, day, grid->mapToGlobal(day));
    QApplication::sendEvent(grid, &event);
    auto *menu = form->control<QMenu>(QStringLiteral("PopupCalendar"));
    // QTRY_VERIFY keeps processing events until the menu shows or the wait times out, so a menu
    // opened later from the event loop still passes.
    QTRY_VERIFY(menu->isVisible());
    QStringList captions;
    for (const QAction *item : menu->actions())
        captions << item->text();
    QCOMPARE(captions, (QStringList{"Heute anzeigen", "Markiertes Datum einfügen", "Ein Jahr weiter",
                                    "Ein Jahr zurück", "Kalender ausblenden"}));
    // The menu is hidden again so the open popup does not outlast the test.
    menu->hide();
}

// QTEST_MAIN creates the application and runs each slot; the moc include provides the Q_OBJECT
// code for a class declared in this .cpp file.
QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
