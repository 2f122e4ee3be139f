// Printing: the whole open site and a single field, through the dialog library's preview.
#include "Form1.h"
#include "LibraryCalls.h"
#include "NoteField.h"
#include "RtfText.h"
#include "UxColorButton.h"

#include <QAction>
#include <QFontInfo>
#include <QStackedWidget>

void TForm1::callPrintIt(const QString &printMode)
{
    const TUxColorButton *button = Site(st.CurrentSite.toInt());
    librarycalls::PrintIt(Notebook1->width(), Notebook1->height(), st.ProgramDir, st.CurrentSite,
                          button ? button->caption().left(255) : QString(), printMode, st.FieldFontName,
                          MenueStayOnTop->isChecked());
}

void TForm1::ButtonPreviewClick()
{
    Log(QStringLiteral("(Print)"));
    // The preview reads the site file, so what the user typed goes there first. When that
    // fails the save has said so, and a preview of older text would mislead.
    if (!Save(this))
        return;
    callPrintIt(QStringLiteral("All"));
}

void TForm1::MenueFeldDruckenClick()
{
    controls::NoteField *field = popupField();
    if (!field)
        return;
    const QString fileName = st.ProgramDir + QStringLiteral("OutText.QIV");
    // The field's one format: its font, and the text colour that clearing the site gave it.
    platform::RtfContent content;
    content.lines = field->text().allLines();
    const QFont font = field->font();
    content.fontFace = font.family();
    content.pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    content.bold = font.bold();
    content.italic = font.italic();
    content.underline = font.underline();
    content.strikeOut = font.strikeOut();
    content.color = field->textColor();
    QString error;
    if (!platform::writeRtfFile(fileName, content, &error)) {
        reportWriteFailure(fileName, error);
        return;
    }
    callPrintIt(QStringLiteral("Memo"));
}
