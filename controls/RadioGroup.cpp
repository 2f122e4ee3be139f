#include "RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace controls {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, int itemIndex, QWidget *parent)
    : QGroupBox(caption, parent)
{
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items.at(i), this);
        group->addButton(button, i);
        m_items << button;
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_updating)
                emit clicked();
        });
    }
    setItemIndex(itemIndex);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

void RadioGroup::changeEvent(QEvent *event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        arrangeItems();
}

void RadioGroup::arrangeItems()
{
    // As the class library lays them out: the items share the height inside the frame evenly,
    // one above the other. The frame is the style's: where it draws the caption above the
    // frame's line, the first item starts below that line, not at the caption's foot.
    if (m_items.isEmpty())
        return;
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QRect inside = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this);
    const int top = qMax(fontMetrics().height(), inside.top());
    const int bottom = qMin(height() - 4, inside.bottom() + 1);
    const int itemHeight = qMax(1, (bottom - top) / int(m_items.size()));
    for (int i = 0; i < m_items.size(); ++i)
        m_items.at(i)->setGeometry(8, top + i * itemHeight, qMax(1, width() - 16), itemHeight);
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i)->isChecked())
            return i;
    }
    return -1;
}

void RadioGroup::setItemIndex(int index)
{
    m_updating = true;
    if (QRadioButton *button = m_items.value(index)) {
        button->setChecked(true);
    } else if (QRadioButton *checked = m_items.value(itemIndex())) {
        // An exclusive group keeps one button checked unless exclusivity is lifted.
        checked->group()->setExclusive(false);
        checked->setChecked(false);
        checked->group()->setExclusive(true);
    }
    m_updating = false;
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (const QRadioButton *button : m_items)
        out << button->text();
    return out;
}

void RadioGroup::setItems(const QStringList &items)
{
    for (int i = 0; i < m_items.size() && i < items.size(); ++i)
        m_items.at(i)->setText(items.at(i));
}

void RadioGroup::setItemEnabled(int index, bool enabled)
{
    if (QRadioButton *button = m_items.value(index))
        button->setEnabled(enabled);
}

bool RadioGroup::itemEnabled(int index) const
{
    const QRadioButton *button = m_items.value(index);
    return button && button->isEnabled();
}

} // namespace controls
