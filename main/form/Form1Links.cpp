// Links in the notes, and the popup menu of the note fields.
#include "Form1.h"
#include "AnsiTextFile.h"
#include "LibraryCalls.h"
#include "NoteLinks.h"
#include "NoteField.h"
#include "Shell.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>

void TForm1::Memo1DblClick(controls::NoteField *field)
{
    if (!field)
        return;
    // The link is looked for on the row the field shows; without word wrap that is the line.
    const int caret = field->selStart() + field->selLength();
    const controls::NoteField::Row row = field->rowAt(caret);
    const notelinks::FoundLink link =
        notelinks::findLink(field->lines(), caret, notelinks::RowSpan{row.start, row.end});
    if (link.selects)
        field->setSelection(link.selStart, link.selLength);
    switch (link.action) {
    case notelinks::LinkAction::None:
        break;
    case notelinks::LinkAction::Mailto:
        platform::shellOpen(notelinks::mailtoAddress(link.address));
        break;
    case notelinks::LinkAction::WarpToPage:
        // Rich(1) is passed rather than the clicked field; WarpToPage only uses it as the sender
        // for Save.
        WarpToPage(Rich(1), link.address);
        break;
    case notelinks::LinkAction::StartWebAdress:
        librarycalls::StartWebAdress(link.address, link.forceShell, st.BrowserMode, winId());
        break;
    }
}

void TForm1::WarpToPage(controls::NoteField *field, const QString &linkText)
{
    const notelinks::WarpTarget target = notelinks::warpTarget(linkText);
    // The page numbers in a link start at 1, while the notebook's index starts at 0.
    if (target.page >= 1) {
        // No page or site is shown over text that could not be written.
        if (!Save(field))
            return;
        Notebook1->setCurrentIndex(target.page - 1);
    }
    if (target.site < 1)
        return;
    // Another site is saved first and then opened through SiteClick. On the same site, a pageRead
    // from 1 to 6 turns the notebook to that page, so 3 gives index 2. In both cases the tab set
    // is synced to the notebook's current page.
    if (QString::number(target.site) != st.CurrentSite) {
        if (!Save(field))
            return;
        selectButton(st.CurrentSite.toInt(), false);
        st.CurrentSite = QString::number(target.site);
        aChange(field);
        SiteClick(Site(target.site));
    } else if (target.pageRead > 0) {
        if (target.pageRead <= 6)
            Notebook1->setCurrentIndex(target.pageRead - 1);
        TabSet1->setTabIndex(Notebook1->currentIndex());
        TabSet1Click();
    }
}

controls::NoteField *TForm1::popupField() const
{
    // Returns null when the popup was opened over something other than a note field.
    return qobject_cast<controls::NoteField *>(PopupRichText->property("popupComponent").value<QObject *>());
}

void TForm1::MenueLinkStartenClick() { Memo1DblClick(popupField()); }

void TForm1::MenueAllesSpielenClick()
{
    controls::NoteField *field = popupField();
    if (!field)
        return;
    // The whole text is selected, the playlist is built from the field's lines, and the list is
    // opened only when it was written.
    field->selectAll();
    const QString playList = notelinks::outListFileName(st.ProgramDir);
    QString error;
    if (!platform::writeAnsiLines(playList, notelinks::outListLines(field->lines()), &error)) {
        reportWriteFailure(playList, error);
        return;
    }
    platform::shellOpen(playList);
}

void TForm1::PopupRichTextPopup()
{
    controls::NoteField *field = popupField();
    if (!field)
        return;
    // The menu is refreshed each time it opens: Undo follows the field's undo stack, Paste follows
    // whether the clipboard holds text, and the other items follow the selection.
    const bool selection = field->hasSelection();
    control<QAction>(QStringLiteral("MenueRueckgaengig"))->setEnabled(field->canUndo());
    control<QAction>(QStringLiteral("MenueAusschneiden"))->setEnabled(selection);
    control<QAction>(QStringLiteral("MenueKopieren"))->setEnabled(selection);
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    control<QAction>(QStringLiteral("MenueEinfuegen"))->setEnabled(clipboard && clipboard->hasText());
    control<QAction>(QStringLiteral("MenueLoeschen"))->setEnabled(selection);
}
