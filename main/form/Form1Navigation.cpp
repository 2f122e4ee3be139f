// Site and page navigation: tabs, scroll bar, site buttons, the double-click window and the
// site-list change.
#include "Form1.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

void TForm1::TabSet1Click()
{
    // SiteClick sets SwitchingSite for the length of a site change. While it is set, a tab click
    // only moves the scroll bar and skips the page switch and TestSites.
    if (!st.SwitchingSite) {
        Log(QStringLiteral("(Tab Set Click)"));
        const bool large = control<QWidget>(QStringLiteral("ImageConfigDown"))->isVisibleTo(this);
        control<QWidget>(large ? QStringLiteral("ImageConfigUp") : QStringLiteral("ImageConfigUpMini"))->show();
        control<QAction>(QStringLiteral("MenueConfiguration"))->setEnabled(true);
        // A tab index of -1 means no tab is selected, and the notebook then keeps its current
        // page.
        if (TabSet1->tabIndex() >= 0)
            Notebook1->setCurrentIndex(TabSet1->tabIndex());
        TestSites();
    }
    // The value is clamped to the six pages, 0 to 5. For example, an index of -1 gives 0.
    ScrollBar1->setValue(qBound(0, TabSet1->tabIndex(), 5));
}

void TForm1::ScrollBar1Change()
{
    Log(QStringLiteral("(Scroll Bar Change)"));
    TabSet1->setTabIndex(ScrollBar1->value());
    TabSet1Click();
}

void TForm1::SiteClick(TUxColorButton *button)
{
    if (!button)
        return;
    // Only a button that is not at the selected position switches the site. For example, with the
    // panel at x 10, a selected offset of 0 and a site offset of 8, a plain button at 18 is past
    // 13 and switches, while the selected one at 10 does nothing.
    if (button->x() > SitePanel->x() + st.SelectedSiteButtonOffset + 3) {
        Log(QStringLiteral("(Site Click)"));
        TabSet1->setTabIndex(0);
        st.SwitchingSite = true;
        st.ClickPending = false;
        EditFindChange();
        // The open site is written before another is loaded; a site that could not be
        // written stays open with its text.
        if (Save(this)) {
            // Before any button has been remembered, the previous button is looked up from the
            // current site number.
            TUxColorButton *previous = st.SelectedSiteKnown ? st.SelectedSiteButton : Site(st.CurrentSite.toInt());
            st.SelectedSiteButton = previous;
            st.SelectedSiteKnown = true;
            if (previous)
                previous->move(SitePanel->x() + st.SiteButtonOffset, previous->y());
            button->move(SitePanel->x() + st.SelectedSiteButtonOffset, button->y());
            st.SelectedSiteButton = button;
            // Dropping the first four characters of the object name leaves its site number, which
            // Load then reads.
            st.CurrentSite = button->objectName().mid(4);
            Load(this);
        }
    }
    // This is reset on every path, including a failed save and a click on the selected button.
    st.SwitchingSite = false;
}

void TForm1::TestSites()
{
    Log(QStringLiteral("(Test Sites)"));
    // The loop stops at the first n for which Site returns null, so site buttons must be numbered
    // from 1 without gaps.
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        button->setVisible(!button->caption().isEmpty() || QString::number(n) == st.CurrentSite);
    Log(QStringLiteral("(Test Sites End)"));
}

void TForm1::NewPos()
{
    Log(QStringLiteral("(New Pos)"));
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        button->move(SitePanel->x() + st.SiteButtonOffset, button->y());
    if (TUxColorButton *current = Site(st.CurrentSite.toInt()))
        current->move(SitePanel->x() + st.SelectedSiteButtonOffset, current->y());
}

void TForm1::aChange(QObject *sender)
{
    // During start-up, changes neither test the sites nor write the configuration.
    if (st.Starting)
        return;
    Log(QStringLiteral("(aChange)"));
    if (!st.SwitchingSite)
        TestSites();
    if (!SaveConfig(sender))
        reportConfigWriteFailure();
    Log(QStringLiteral("(aChange End)"));
}

void TForm1::startDoubleClickWindow()
{
    // TimerDoubleClickTimer clears the flag at the next tick. Because a running timer is not
    // restarted, the window after a click can be shorter than one full period.
    st.ClickPending = true;
    // Once started the timer ticks on; starting it again does not restart its period.
    if (!TimerDoubleClick->isActive())
        TimerDoubleClick->start();
}

void TForm1::TimerDoubleClickTimer() { st.ClickPending = false; }

void TForm1::TabSet1MouseUp(const platform::MouseInfo &mouse)
{
    const int index = TabSet1->tabIndex();
    // A second left release on the same page tab (0 to 5) while the window is still open counts as
    // a double click and renames the page.
    if (mouse.button == Qt::LeftButton && index >= 0 && index <= 5 && st.ClickPending && index == st.LastTabClicked)
        RenamePage();
    st.LastTabClicked = TabSet1->tabIndex();
    startDoubleClickWindow();
}

void TForm1::TabSet1MouseDown(const platform::MouseInfo &mouse)
{
    // The page popup is off by default. A right click turns it on only over one of the six page
    // tabs; anywhere else it selects tab 5 instead.
    TabSet1->setAutoPopup(false);
    if (mouse.button != Qt::RightButton)
        return;
    if (TabSet1->tabIndex() > -1) {
        TabSet1->setTabIndex(TabSet1->tabIndexAt(mouse.pos));
        if (TabSet1->tabIndex() >= 0 && TabSet1->tabIndex() <= 5)
            TabSet1->setAutoPopup(true);
        else
            TabSet1->setTabIndex(5);
    } else {
        TabSet1->setTabIndex(5);
    }
}

void TForm1::Site1MouseDown(TUxColorButton *button, Qt::MouseButton mouseButton, QPoint pos)
{
    if (mouseButton != Qt::RightButton)
        return;
    SiteClick(button);
    // The clicked button is stored on the menu, so popupSiteButton can later tell which button the
    // popup was opened for.
    PopupSites->setProperty("popupComponent", QVariant::fromValue<QObject *>(button));
    PopupSites->popup(button->mapToGlobal(pos));
}

void TForm1::Site1MouseUp(TUxColorButton *button, Qt::MouseButton mouseButton)
{
    // A button counts as selected only when it sits exactly at the selected offset, where
    // SiteClick and NewPos place it.
    const bool selected = button->x() == SitePanel->x() + st.SelectedSiteButtonOffset;
    // A left release on the selected button renames it inside the double-click window, or straight
    // away when it has no caption yet.
    if (mouseButton == Qt::LeftButton && selected && (st.ClickPending || button->caption().isEmpty()))
        RenameSite(button);
    startDoubleClickWindow();
}

TUxColorButton *TForm1::popupSiteButton() const
{
    return qobject_cast<TUxColorButton *>(PopupSites->property("popupComponent").value<QObject *>());
}
