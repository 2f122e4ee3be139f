/*
 * Draws and drives a month calendar widget. monthpage decides which date sits in each of the 6×7
 * cells, and the edge helpers split the widget into the header and cell rectangles that painting
 * and hit testing both use. m_year and m_month pick the page, and m_selected picks the highlighted
 * day. Clicks and keys change the selection only through setSelectedDate, which also turns the
 * page to the date's month. The header height is cached in m_headerHeight and must be reset to -1
 * whenever the font or size changes, because every row edge depends on it.
 */
#include "MonthGrid.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace controls {

namespace {

// Halfway between text and background: readable, yet plainly not this month.
QColor greyed(const QPalette &palette)
{
    // Averages each channel of the two colours; black text on a white base gives (127, 127, 127).
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    return QColor((text.red() + base.red()) / 2, (text.green() + base.green()) / 2, (text.blue() + base.blue()) / 2);
}

// Qt numbers Monday 1 to Sunday 7, so this holds for Saturday and Sunday only.
bool isWeekend(const QDate &date) { return date.dayOfWeek() >= Qt::Saturday; }

} // namespace

// m_year and m_month are read from m_selected, which works because m_selected is declared before
// them; the widget opens on today's month.
MonthGrid::MonthGrid(QWidget *parent)
    : QWidget(parent), m_selected(QDate::currentDate()), m_year(m_selected.year()), m_month(m_selected.month())
{
    setFocusPolicy(Qt::StrongFocus);
    // The whole area is painted in paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MonthGrid::setSelectedDate(const QDate &date)
{
    // An invalid date is ignored, so a step or click that yields one cannot clear the selection.
    if (!date.isValid())
        return;
    const bool changed = date != m_selected;
    m_selected = date;
    // The page turns before selectionChanged is emitted, so a listener already sees the new month;
    // the repaint happens even when the date is unchanged.
    setCurrentPage(date.year(), date.month());
    update();
    if (changed)
        emit selectionChanged();
}

void MonthGrid::setCurrentPage(int year, int month)
{
    // An impossible month such as 13 is ignored, and so is the page already shown.
    if (!QDate(year, month, 1).isValid() || (year == m_year && month == m_month))
        return;
    m_year = year;
    m_month = month;
    update();
}

void MonthGrid::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    update();
}

QString MonthGrid::headerText(int column) const
{
    return locale().standaloneDayName(monthpage::dayOfColumn(column, m_firstDay), QLocale::ShortFormat);
}

int MonthGrid::headerHeight() const
{
    if (m_headerHeight < 0) {
        // As tall as a day row, unless the font needs more; never more than a quarter.
        const int line = QFontMetrics(font()).height() + 2;
        // qBound takes (min, value, max): for a height of 140 the header is kept between 20 and
        // 35, so a font line of 18 gives 20.
        m_headerHeight = qBound(height() / (monthpage::Rows + 1), line, height() / 4);
    }
    return m_headerHeight;
}

// Integer division spreads the remainder: a width of 100 gives edges 0, 14, 28, 42, 57, 71, 85 and
// 100, so the last column ends exactly at the widget's edge.
int MonthGrid::columnEdge(int column) const { return column * width() / monthpage::Columns; }

int MonthGrid::rowEdge(int row) const
{
    const int header = headerHeight();
    // The rows share what the header leaves, and the edge of row 6 is the full height.
    return header + row * (height() - header) / monthpage::Rows;
}

QRect MonthGrid::headerRect(int column) const
{
    // The corners stop one pixel before the next edge, so neighbouring header and cell rectangles
    // never overlap.
    return QRect(QPoint(columnEdge(column), 0), QPoint(columnEdge(column + 1) - 1, headerHeight() - 1));
}

QRect MonthGrid::cellRect(int row, int column) const
{
    return QRect(QPoint(columnEdge(column), rowEdge(row)), QPoint(columnEdge(column + 1) - 1, rowEdge(row + 1) - 1));
}

monthpage::Cell MonthGrid::cellAt(QPoint pos) const
{
    if (!rect().contains(pos) || pos.y() < headerHeight())
        return {};
    monthpage::Cell cell;
    // Each loop stops at the first edge past the point, so a point lying on an edge belongs to the
    // cell to its right or below.
    for (int c = 0; c < monthpage::Columns && cell.column < 0; ++c) {
        if (pos.x() < columnEdge(c + 1))
            cell.column = c;
    }
    for (int r = 0; r < monthpage::Rows && cell.row < 0; ++r) {
        if (pos.y() < rowEdge(r + 1))
            cell.row = r;
    }
    return cell.isValid() ? cell : monthpage::Cell();
}

QDate MonthGrid::dateAt(QPoint pos) const
{
    const monthpage::Cell cell = cellAt(pos);
    return cell.isValid() ? monthpage::dateAt(m_year, m_month, cell.row, cell.column, m_firstDay) : QDate();
}

QSize MonthGrid::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A cell is as wide as the wider of two digits and a two-letter sample, plus 6 pixels; the
    // height counts the header as a seventh row.
    const int cell = qMax(metrics.horizontalAdvance(QStringLiteral("00")), metrics.horizontalAdvance(QStringLiteral("Mi"))) + 6;
    const int row = metrics.height() + 4;
    return QSize(monthpage::Columns * cell, (monthpage::Rows + 1) * row);
}

void MonthGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QPalette &pal = palette();
    // With WA_OpaquePaintEvent nothing is erased beforehand, so the exposed area is filled here
    // first.
    p.fillRect(event->rect(), pal.brush(QPalette::Base));

    p.setPen(pal.color(QPalette::Text));
    for (int c = 0; c < monthpage::Columns; ++c)
        p.drawText(headerRect(c), Qt::AlignCenter, headerText(c));
    p.setPen(pal.color(QPalette::Mid));
    p.drawLine(0, headerHeight() - 1, width() - 1, headerHeight() - 1);

    const QColor text = pal.color(QPalette::Text);
    const QColor other = greyed(pal);
    const QDate today = QDate::currentDate();
    // date walks the page one day per cell. The increment in the for statement advances it even
    // when continue skips a cell, which keeps it in step with its cell.
    QDate date = monthpage::firstDate(m_year, m_month, m_firstDay);
    for (int r = 0; r < monthpage::Rows; ++r) {
        for (int c = 0; c < monthpage::Columns; ++c, date = date.addDays(1)) {
            const QRect cell = cellRect(r, c);
            if (!event->rect().intersects(cell))
                continue;
            // The selection wins over the greyed and weekend colours, so a selected day of a
            // neighbouring month still shows highlighted.
            if (date == m_selected) {
                p.fillRect(cell, pal.brush(QPalette::Highlight));
                p.setPen(pal.color(QPalette::HighlightedText));
            } else if (date.month() != m_month) {
                p.setPen(other);
            } else {
                p.setPen(isWeekend(date) ? QColor(Qt::red) : text);
            }
            p.drawText(cell, Qt::AlignCenter, QString::number(date.day()));
            if (date == today) {
                p.setPen(text);
                // drawRect with a one-pixel pen reaches one pixel past the rectangle's right and
                // bottom, so the rectangle is shrunk to stay inside the cell.
                p.drawRect(cell.adjusted(0, 0, -1, -1));
            }
        }
    }
}

void MonthGrid::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QDate date = dateAt(event->position().toPoint());
    // A click on the header gives an invalid date and does nothing; a click on a greyed day
    // selects it and turns the page.
    if (date.isValid())
        setSelectedDate(date);
}

void MonthGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    const QDate date = dateAt(event->position().toPoint());
    if (!date.isValid())
        return;
    // The first press of the double click has already selected this date, so no second
    // selectionChanged follows.
    setSelectedDate(date);
    emit activated(date);
}

void MonthGrid::keyPressEvent(QKeyEvent *event)
{
    int days = 0;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit activated(m_selected);
        return;
    case Qt::Key_Left:
        days = -1;
        break;
    case Qt::Key_Right:
        days = 1;
        break;
    case Qt::Key_Up:
        // Up and down move a whole week, one row. Leaving the page at either end turns to the new
        // date's month through setSelectedDate.
        days = -monthpage::Columns;
        break;
    case Qt::Key_Down:
        days = monthpage::Columns;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    setSelectedDate(m_selected.addDays(days));
}

void MonthGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        // The header height depends on the font, so the cache is dropped and measured again on
        // next use.
        m_headerHeight = -1;
        update();
    } else if (event->type() == QEvent::LocaleChange) {
        // Day names come from the locale, so the header needs repainting.
        update();
    }
    QWidget::changeEvent(event);
}

void MonthGrid::resizeEvent(QResizeEvent *event)
{
    // Both bounds of the header height come from the widget's height.
    m_headerHeight = -1;
    QWidget::resizeEvent(event);
}

} // namespace controls
