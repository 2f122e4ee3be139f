#pragma once
// A tab set: a row of tabs whose index may also be -1 (no tab selected), reporting presses
// and releases with their mouse data, and a popup menu that it shows on a right click only
// while its automatic showing is on. Its font fills a cell height and shrinks, up to a third,
// where the tabs would not fit the row.

#include "Picture.h"

#include <QTabBar>

class QMenu;

namespace controls {

class TabSet : public QTabBar {
    Q_OBJECT
public:
    explicit TabSet(QWidget *parent = nullptr);

    // The selected tab, or -1 for none. Every change, by the user or the program, is
    // reported by tabChanged.
    int tabIndex() const { return m_tabIndex; }
    void setTabIndex(int index);

    void setPopupMenu(QMenu *menu) { m_popup = menu; }
    QMenu *popupMenu() const { return m_popup; }
    void setAutoPopup(bool on) { m_autoPopup = on; }
    bool autoPopup() const { return m_autoPopup; }

    // Index of the tab at a point, -1 beside the tabs.
    int tabIndexAt(QPoint pos) const { return tabAt(pos); }

    // The font's pixel size becomes the largest whose line height fits the cell, and smaller,
    // down to two thirds of it, while the tabs would not fit the row's width. The fit is made
    // again when the face, the row's width or a tab's text changes.
    void setCellHeight(int cellHeight);
    int cellHeight() const { return m_cellHeight; }

signals:
    void tabChanged();
    void mouseDown(QWidget *sender, const platform::MouseInfo &mouse);
    void mouseUp(QWidget *sender, const platform::MouseInfo &mouse);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void tabLayoutChange() override;

private:
    void fitFont();
    int rowWidthAt(const QFont &font) const;

    int m_tabIndex = -1;
    bool m_syncing = false;
    QMenu *m_popup = nullptr;
    bool m_autoPopup = true;
    int m_cellHeight = 0;
    bool m_fitting = false;
    // What the last fit was made for: the face, the cell, the width and the tabs' texts.
    QString m_fittedFor;
};

} // namespace controls
