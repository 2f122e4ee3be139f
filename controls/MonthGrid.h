#pragma once
// A month grid: a header row of the short day names and six rows of seven day cells, drawn
// by the widget itself. Days of the months before and after are shown greyed; a left click
// on any day selects it (and shows its month), a double click or Return activates it.
// Cells follow the widget's size and font: width / 7, and (height - header) / 6.

#include "MonthPage.h"

#include <QDate>
#include <QWidget>

namespace controls {

class MonthGrid : public QWidget {
    Q_OBJECT
public:
    explicit MonthGrid(QWidget *parent = nullptr);

    QDate selectedDate() const { return m_selected; }
    // Selects date and shows its month; selectionChanged is emitted when the date changes.
    void setSelectedDate(const QDate &date);

    int yearShown() const { return m_year; }
    int monthShown() const { return m_month; }
    // Shows another month; the selection stays.
    void setCurrentPage(int year, int month);

    Qt::DayOfWeek firstDayOfWeek() const { return m_firstDay; }
    void setFirstDayOfWeek(Qt::DayOfWeek day);

    // The header text of a column: the locale's short stand-alone day name.
    QString headerText(int column) const;
    QRect headerRect(int column) const;
    QRect cellRect(int row, int column) const;
    monthpage::Cell cellAt(QPoint pos) const;
    // The date under a point of the day cells; invalid on the header or outside.
    QDate dateAt(QPoint pos) const;

    QSize sizeHint() const override;

signals:
    void selectionChanged();
    void activated(const QDate &date);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int headerHeight() const;
    int columnEdge(int column) const;
    int rowEdge(int row) const;

    QDate m_selected;
    int m_year;
    int m_month;
    Qt::DayOfWeek m_firstDay = Qt::Monday;
    // Measured from the font when first needed, not at construction.
    mutable int m_headerHeight = -1;
};

} // namespace controls
