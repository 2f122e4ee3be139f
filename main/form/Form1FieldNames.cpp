// The note fields' names for screen readers, kept in step with the page captions and headings
// that they tell.
#include "FieldNames.h"
#include "Form1.h"
#include "NoteFields.h"
#include "NoteField.h"
#include "TabSet.h"

void TForm1::setPageName(int page, const QString &name)
{
    TabSet1->setTabText(page, name);
    nameNoteFields(page);
}

void TForm1::nameNoteFields(int page)
{
    const auto headingText = [this](const QString &heading) {
        const auto *field = control<controls::NoteField>(heading);
        return field ? field->firstLine() : QString();
    };
    const QString caption = TabSet1->tabText(page);
    for (const QString &name : notefields::fieldsOfPage(page)) {
        auto *field = control<controls::NoteField>(name);
        if (!field)
            continue;
        // Every new name is announced to assistive tools: only a changed one is set.
        const QString accessible = fieldnames::accessibleName(name, headingText, caption);
        if (field->accessibleName() != accessible)
            field->setAccessibleName(accessible);
    }
}
