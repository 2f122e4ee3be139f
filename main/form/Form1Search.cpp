// The search over all sites: the window's side of each search step.
#include "Form1.h"
#include "NoteFields.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>

// What a search step needs of the window: entering a site of the pass and the lines of its
// fields.
class TForm1::SearchSites : public sitesearch::SiteAccess {
public:
    explicit SearchSites(TForm1 &form) : m_form(form) {}

    bool enterSite(int site) override
    {
        m_form.st.CurrentSite = QString::number(site);
        if (m_form.GaugeProgress->value() < 20)
            m_form.GaugeProgress->setValue(m_form.GaugeProgress->value() + 1);
        m_form.selectButton(site, true);
        m_form.Log(QStringLiteral("(Find (Fast) Load)"));
        m_form.st.SiteFilePrefix = sitefile::siteFilePrefix(m_form.st.CurrentSite);
        // A file that cannot be read counts as holding no hit; no site is created by a search.
        const bool match = sitesearch::preScanSiteFile(m_form.SiteFileName(), m_form.EditFind->text())
            == sitesearch::PreScan::Hit;
        if (match)
            m_form.Load(&m_form);
        else
            m_form.selectButton(site, false);
        return match;
    }

    void leaveSite(int) override { m_form.selectButton(m_form.st.CurrentSite.toInt(), false); }

    QStringList fieldLines(const QString &fieldName) override
    {
        // A hit in a field that the site's design covers could be neither seen nor edited
        // knowingly: such fields are passed over.
        if (!m_form.MenueDesignStandard->isChecked() && !notefields::shownInBigFields(fieldName))
            return {};
        if (auto *field = m_form.control<controls::NoteField>(fieldName))
            return field->lines();
        return {};
    }

private:
    TForm1 &m_form;
};

void TForm1::selectButton(int site, bool selected)
{
    if (TUxColorButton *button = Site(site))
        button->move(SitePanel->x() + (selected ? st.SelectedSiteButtonOffset : st.SiteButtonOffset), button->y());
}

void TForm1::EditFindChange()
{
    Log(QStringLiteral("(Find Change)"));
    QPalette palette = EditFind->palette();
    palette.setColor(QPalette::Text, Qt::black);
    EditFind->setPalette(palette);
    st.SearchHitActive = false;
    QWidget *findMini = control<QWidget>(QStringLiteral("ImageFindButtonMini"));
    QWidget *findButton = control<QWidget>(QStringLiteral("ImageFindButton"));
    if (EditFind->text().isEmpty()) {
        findMini->hide();
        findButton->hide();
        return;
    }
    findMini->show();
    if (control<QWidget>(QStringLiteral("ImageConfigUp"))->isVisibleTo(this)
        || control<QWidget>(QStringLiteral("ImageConfigDown"))->isVisibleTo(this))
        findButton->show();
    sitesearch::resetForNewText(m_search);
}

void TForm1::ButtonFindClick()
{
    Log(QStringLiteral("(Find Click)"));
    // The search never loads another site over text that could not be saved.
    if (!Save(this))
        return;
    if (EditFind->text().isEmpty())
        EditFind->setText(QStringLiteral(" "));
    if (!st.SearchHitActive)
        m_search.SearchStartPage = TabSet1->tabIndex();
    GaugeProgress->show();
    if (!m_search.FindResume)
        GaugeProgress->setValue(0);

    SearchSites sites(*this);
    const std::optional<sitesearch::SearchHit> hit =
        sitesearch::searchStep(m_search, EditFind->text(), st.CurrentSite.toInt(), sites);
    QPalette palette = EditFind->palette();
    if (hit) {
        selectButton(st.CurrentSite.toInt(), true);
        TabSet1->setTabIndex(hit->page);
        auto *field = control<controls::NoteField>(hit->fieldName);
        field->setFocus();
        field->setSelection(hit->selStart, hit->selLength);
        palette.setColor(QPalette::Text, QColor(0, 128, 0));
        st.SearchHitActive = true;
    } else {
        QApplication::beep();
        palette.setColor(QPalette::Text, QColor(255, 0, 0));
        st.SearchHitActive = false;
        st.CurrentSite = QString::number(m_search.SearchStartSite);
        selectButton(m_search.SearchStartSite, true);
        Load(this);
        TabSet1->setTabIndex(m_search.SearchStartPage);
    }
    EditFind->setPalette(palette);
    GaugeProgress->hide();
    st.SelectedSiteButton = nullptr;
    st.SelectedSiteKnown = false;
}

void TForm1::MenueFindClick()
{
    EditFind->setFocus();
    EditFind->selectAll();
}

void TForm1::EditFindClick()
{
    if (!FindBoxClicked)
        EditFind->selectAll();
    FindBoxClicked = true;
}

void TForm1::EditFindExit() { FindBoxClicked = false; }
