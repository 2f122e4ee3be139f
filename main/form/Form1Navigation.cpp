// Site and page navigation: tabs, scroll bar, site buttons and the site-list change.
#include "Form1.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

void TForm1::TabSet1Click()
{
    if (!st.SwitchingSite) {
        Log(QStringLiteral("(Tab Set Click)"));
        const bool large = control<QWidget>(QStringLiteral("ImageConfigDown"))->isVisibleTo(this);
        control<QWidget>(large ? QStringLiteral("ImageConfigUp") : QStringLiteral("ImageConfigUpMini"))->show();
        control<QAction>(QStringLiteral("MenueConfiguration"))->setEnabled(true);
        if (TabSet1->currentIndex() >= 0)
            Notebook1->setCurrentIndex(TabSet1->currentIndex());
        TestSites();
    }
    ScrollBar1->setValue(qBound(0, TabSet1->currentIndex(), 5));
}

void TForm1::ScrollBar1Change()
{
    Log(QStringLiteral("(Scroll Bar Change)"));
    TabSet1->setCurrentIndex(ScrollBar1->value());
    TabSet1Click();
}

void TForm1::SiteClick(TUxColorButton *button)
{
    if (!button)
        return;
    if (button->x() > SitePanel->x() + st.SelectedSiteButtonOffset + 3) {
        Log(QStringLiteral("(Site Click)"));
        TabSet1->setCurrentIndex(0);
        st.SwitchingSite = true;
        st.ClickPending = false;
        EditFindChange();
        // The open site is written before another is loaded; a site that could not be
        // written stays open with its text.
        if (Save(this)) {
            TUxColorButton *previous = st.SelectedSiteKnown ? st.SelectedSiteButton : Site(st.CurrentSite.toInt());
            st.SelectedSiteButton = previous;
            st.SelectedSiteKnown = true;
            if (previous)
                previous->move(SitePanel->x() + st.SiteButtonOffset, previous->y());
            button->move(SitePanel->x() + st.SelectedSiteButtonOffset, button->y());
            st.SelectedSiteButton = button;
            st.CurrentSite = button->objectName().mid(4);
            Load(this);
        }
    }
    st.SwitchingSite = false;
}

void TForm1::TestSites()
{
    Log(QStringLiteral("(Test Sites)"));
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
    if (st.Starting)
        return;
    Log(QStringLiteral("(aChange)"));
    if (!st.SwitchingSite)
        TestSites();
    if (!SaveConfig(sender))
        reportConfigWriteFailure();
    Log(QStringLiteral("(aChange End)"));
}

void TForm1::AllSitesVisible()
{
    Log(QStringLiteral("(Make Sites visible )"));
    for (int n = 1; TUxColorButton *button = Site(n); ++n)
        button->show();
}

void TForm1::EditFindChange()
{
    // The search state is reset here once the search exists.
}
