// Clearing the open site as a whole, and files dropped onto the window.
#include "Form1.h"
#include "NoteFields.h"
#include "MessageBox.h"
#include "NoteField.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QCollator>
#include <QStackedWidget>

void TForm1::ClearClick(QObject *sender)
{
    Log(QStringLiteral("(Clear Site Button)"));
    if (platform::confirmYesNo(st.ConfirmTexts[1] + openSiteName() + QStringLiteral("?"), this))
        ClearAll(sender);
    Log(QStringLiteral("(Clear End)"));
}

void TForm1::ClearAll(QObject *sender)
{
    ClearSite();
    for (int n = 1; controls::NoteField *heading = de(n); ++n)
        heading->replaceFirstLine(QString());
    for (int i = 0; i < sitefile::PageCount; ++i)
        setPageName(i, sitefile::unnamedPage());
    if (MenueDesign->property("tag").toInt() != 77) {
        for (int n = 1; TUxColorButton *button = Site(n); ++n) {
            if (QString::number(n) == st.CurrentSite)
                button->setCaption(QString());
        }
    }
    markModified();
    aChange(sender);
    AllSitesVisible();
}

void TForm1::WMDropFiles(const QStringList &files, QWidget *underPointer)
{
    // The field under the pointer takes the names, sorted; a drop anywhere else goes to the
    // first text field of the page that is shown, in the order given.
    controls::NoteField *target = nullptr;
    for (QWidget *w = underPointer; w && w != this; w = w->parentWidget()) {
        auto *field = qobject_cast<controls::NoteField *>(w);
        if (field && field->objectName().startsWith(QLatin1String("Rich"))) {
            target = field;
            break;
        }
    }
    if (!target) {
        // One change for the whole drop, as for a drop on a field.
        control<controls::NoteField>(notefields::firstTextFieldOfPage(pageIndex()))->appendLines(files);
        return;
    }
    QStringList names = files;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(),
              [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    target->appendLines(names);
}
