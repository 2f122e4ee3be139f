#pragma once
// A radio group: a captioned box of radio items in one column, one of them selected by
// index. Only a change made by the user is reported; selecting an item or replacing the
// items from the program is not.

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QRadioButton;

namespace controls {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const QString &caption, const QStringList &items, int itemIndex, QWidget *parent = nullptr);

    int itemIndex() const;
    // -1 selects no item.
    void setItemIndex(int index);

    QStringList items() const;
    // New captions for the items; the selected index stays.
    void setItems(const QStringList &items);

    void setItemEnabled(int index, bool enabled);
    bool itemEnabled(int index) const;

    QRadioButton *item(int index) const { return m_items.value(index); }
    int count() const { return m_items.size(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    // The user selected another item.
    void clicked();

private:
    void arrangeItems();

    QList<QRadioButton *> m_items;
    bool m_updating = false;
};

} // namespace controls
