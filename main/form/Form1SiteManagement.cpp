// Naming sites and pages, emptying a page, and moving the open site up or down.
#include "Form1.h"
#include "NoteFields.h"
#include "FileAttributes.h"
#include "FileOperations.h"
#include "FolderLock.h"
#include "LibraryCalls.h"
#include "MessageBox.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QFileInfo>
#include <QStackedWidget>

// Works only on tabs 0 to 5. The typed name replaces the tab text, and an empty input becomes the
// unnamed-page name. The page's title heading takes the new name only while its first line is
// empty or a single space.
void TForm1::RenamePage()
{
    Log(QStringLiteral("(Tab Name Change)"));
    const int index = TabSet1->tabIndex();
    // No tab selected (-1), or an index past the sixth, leaves everything untouched.
    if (index < 0 || index > 5)
        return;
    const QString old = TabSet1->tabText(index);
    QString name = librarycalls::GetInput(old.left(255), st.FieldFontName, MenueStayOnTop->isChecked());
    // An unchanged name returns here, so the site is not marked modified.
    if (name == old)
        return;
    if (name.isEmpty())
        name = sitefile::unnamedPage();
    markModified();
    // SwitchingSite is true only while the tab name, the shown page and the title heading change.
    st.SwitchingSite = true;
    setPageName(index, name);
    Notebook1->setCurrentIndex(index);
    // The unnamed-page name is never copied into a title heading.
    if (name != sitefile::unnamedPage()) {
        auto *title = control<controls::NoteField>(notefields::titleHeadingOfPage(index));
        const QString current = title->firstLine();
        // A heading the user has filled keeps its text; for example, "Ideas" stays when the page
        // is renamed to "Work".
        if (current.isEmpty() || current == QLatin1String(" "))
            title->replaceFirstLine(name);
    }
    st.SwitchingSite = false;
}

void TForm1::RenameSite(TUxColorButton *button)
{
    Log(QStringLiteral("(Site Name Change)"));
    // Whatever the input returns becomes the caption, even an empty or unchanged one; nothing here
    // marks the site modified.
    button->setCaption(
        librarycalls::GetInput(button->caption().left(255), st.FieldFontName, MenueStayOnTop->isChecked()));
}

void TForm1::DeletePage1Click()
{
    Log(QStringLiteral("(Clear Page)"));
    const int index = TabSet1->tabIndex();
    // The question is ConfirmTexts[2] followed by the tab's name and "?". The page is cleared and
    // the site marked modified only on a yes.
    if (index >= 0 && index <= 5
        && platform::confirmYesNo(st.ConfirmTexts[2] + TabSet1->tabText(index) + QStringLiteral("?"), this)) {
        ClearPage();
        markModified();
    }
    Log(QStringLiteral("(Clear Page End)"));
}

void TForm1::ClearPage()
{
    const int page = TabSet1->tabIndex();
    for (const QString &name : notefields::fieldsOfPage(page)) {
        auto *field = control<controls::NoteField>(name);
        // Headings keep their lines after the first and lose only the first one. Every other field
        // of the page loses all its lines.
        if (name.startsWith(QLatin1String("de")))
            field->replaceFirstLine(QString());
        else
            field->setLines({});
    }
    setPageName(page, sitefile::unnamedPage());
}

void TForm1::MoveSiteDownClick()
{
    const int n = st.CurrentSite.toInt();
    // Sites run from 1 to 20, so site 20 cannot move down and site 1 cannot move up.
    if (n < 20) {
        Log(QStringLiteral("(MoveSiteDown Click)"));
        SiteTauschen(st.CurrentSite, QString::number(n + 1));
    }
}

void TForm1::MoveSiteUpClick()
{
    const int n = st.CurrentSite.toInt();
    if (n > 1) {
        Log(QStringLiteral("(MoveSiteUp Click)"));
        SiteTauschen(st.CurrentSite, QString::number(n - 1));
    }
}

// Swaps the files and button captions of two sites, then writes the captions to the configuration.
// Any failure undoes every rename and shows message #8. Both outcomes end by loading the current
// site.
void TForm1::SiteTauschen(const QString &siteA, const QString &siteB)
{
    // The open site must be on disk before its file moves; otherwise nothing moves.
    if (!Save(this))
        return;
    st.SwitchingSite = true;
    TUxColorButton *buttonA = Site(siteA.toInt());
    TUxColorButton *buttonB = Site(siteB.toInt());
    const QString fileA = sitefile::siteFileName(st.ProgramDir, siteA);
    const QString fileB = sitefile::siteFileName(st.ProgramDir, siteB);
    // A leftover file under this name stops the swap (see the check on held), because no rename
    // may replace a file.
    const QString temp = st.ProgramDir + QStringLiteral("Rename.QIV");

    // Each rename is checked and never replaces a file; what was done is undone in reverse.
    QList<QPair<QString, QString>> done;
    auto rename = [&](const QString &from, const QString &to) {
        if (!platform::renameNoReplace(from, to))
            return false;
        // Newest first, so the undo reverses the renames in the opposite order. If the third
        // rename fails, the done list is (A→B, B→temp), and the undo renames B back to A, then
        // temp back to B.
        done.prepend({from, to});
        return true;
    };
    auto undo = [&] {
        for (const auto &step : done)
            platform::renameNoReplace(step.second, step.first);
        done.clear();
    };

    // The two files and the names in Config.QIV change together: no backup or recovery
    // comes between them.
    platform::FolderLock folderLock;
    const bool held = holdProgramFolder(folderLock);
    if (held) {
        platform::clearAttributes(fileA);
        platform::clearAttributes(fileB);
    }
    const bool hasA = QFileInfo::exists(fileA);
    const bool hasB = QFileInfo::exists(fileB);
    bool ok = held && !QFileInfo::exists(temp);
    // With both files present, the swap takes three steps, for example 4→temp, 3→4, temp→3. With
    // only one file present, that file just takes the other name.
    if (ok && hasA && hasB)
        ok = rename(fileB, temp) && rename(fileA, fileB) && rename(temp, fileA);
    else if (ok && hasA)
        ok = rename(fileA, fileB); // a position never used: the old one is left without a file
    else if (ok && hasB)
        ok = rename(fileB, fileA);

    if (ok) {
        const QString nameA = buttonA->caption();
        buttonA->setCaption(buttonB->caption());
        buttonB->setCaption(nameA);
        // The captions are swapped before SaveConfig, so the configuration holds the new order.
        if (!SaveConfig(this)) {
            // The names on disk must keep matching the files: everything goes back.
            buttonB->setCaption(buttonA->caption());
            buttonA->setCaption(nameA);
            ok = false;
        }
    }
    if (!ok) {
        undo();
        Msg(QStringLiteral("#8"));
    } else {
        // On success, A's button goes back to the unselected offset, and B is clicked and made the
        // current site. The open site stays open at its new position.
        buttonA->move(SitePanel->x() + st.SiteButtonOffset, buttonA->y());
        buttonB->show();
        Log(QStringLiteral("(aChange)"));
        Log(QStringLiteral("(aChange End)"));
        SiteClick(buttonB);
        st.CurrentSite = siteB;
    }
    st.SwitchingSite = false;
    Load(this);
}
