#include "TabSet.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QResizeEvent>

namespace controls {

TabSet::TabSet(QWidget *parent) : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (m_syncing || index == m_tabIndex)
            return;
        m_tabIndex = index;
        emit tabChanged();
    });
}

void TabSet::setTabIndex(int index)
{
    if (index < -1 || index >= count() || index == m_tabIndex)
        return;
    m_tabIndex = index;
    if (index >= 0) {
        m_syncing = true;
        setCurrentIndex(index);
        m_syncing = false;
    }
    emit tabChanged();
}

void TabSet::mousePressEvent(QMouseEvent *event)
{
    emit mouseDown(this, platform::mouseInfo(event));
    // A right press selects only what its handler selects.
    if (event->button() == Qt::LeftButton)
        QTabBar::mousePressEvent(event);
}

void TabSet::mouseReleaseEvent(QMouseEvent *event)
{
    QTabBar::mouseReleaseEvent(event);
    emit mouseUp(this, platform::mouseInfo(event));
    // The popup menu comes with the release of the right button, after the handlers ran.
    if (event->button() == Qt::RightButton && m_popup && m_autoPopup) {
        m_popup->setProperty("popupComponent", QVariant::fromValue<QObject *>(this));
        m_popup->popup(event->globalPosition().toPoint());
    }
}

void TabSet::contextMenuEvent(QContextMenuEvent *event)
{
    // The release of the right button opens the menu.
    event->accept();
}

void TabSet::setCellHeight(int cellHeight)
{
    m_cellHeight = cellHeight;
    m_fittedFor.clear();
    fitFont();
}

void TabSet::changeEvent(QEvent *event)
{
    QTabBar::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitFont();
}

void TabSet::resizeEvent(QResizeEvent *event)
{
    QTabBar::resizeEvent(event);
    fitFont();
}

void TabSet::tabLayoutChange()
{
    QTabBar::tabLayoutChange();
    fitFont();
}

int TabSet::rowWidthAt(const QFont &font) const
{
    // A tab is its text and the room around it, which the font does not change.
    const QFontMetrics now = fontMetrics();
    const QFontMetrics then(font);
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width += tabSizeHint(i).width() - now.horizontalAdvance(tabText(i)) + then.horizontalAdvance(tabText(i));
    return width;
}

void TabSet::fitFont()
{
    if (m_cellHeight <= 0 || m_fitting)
        return;
    QFont font = this->font();
    QString key = font.family() + QLatin1Char('/') + QString::number(m_cellHeight) + QLatin1Char('/')
                  + QString::number(width());
    for (int i = 0; i < count(); ++i)
        key += QLatin1Char('/') + tabText(i);
    if (key == m_fittedFor)
        return;
    m_fitting = true;

    // Every size measured loads a font of its own. Line heights run at about 1.1 to 1.2 times
    // the pixel size, so the search starts at nine tenths of the cell: most often that size fits
    // and the next one does not, and two fonts are loaded in all.
    const auto heightAt = [&font](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    const int cell = m_cellHeight;
    int pixels = qMax(1, cell * 9 / 10);
    const int first = heightAt(pixels);
    if (first > cell && pixels > 1) {
        // Too tall: the line height grows in step with the size, so the guess scales down.
        pixels = qBound(1, pixels * cell / first, pixels - 1);
        while (pixels > 1 && heightAt(pixels) > cell)
            --pixels;
    }
    while (pixels < cell && heightAt(pixels + 1) <= cell)
        ++pixels;
    // A wide face would push the last tabs out of the row, behind scroll buttons.
    const int smallest = qMax(1, pixels * 2 / 3);
    font.setPixelSize(pixels);
    while (pixels > smallest && rowWidthAt(font) > width())
        font.setPixelSize(--pixels);
    setFont(font);
    m_fittedFor = key;
    m_fitting = false;
}

} // namespace controls
