// The export and the building of the preview's content.
#include "PrintForm.h"

#include "AnsiTextFile.h"
#include "BoundaryText.h"
#include "DialogFrame.h"
#include "MessageBox.h"
#include "ProgramFolder.h"
#include "NoteField.h"
#include "RtfText.h"

#include <QPushButton>
#include <cmath>

namespace dialogs {

namespace {

// The class library's standard box for a file that cannot be opened.
void reportUnreadable(const QString &path, const QString &reason)
{
    // The box is in German whatever the call's language.
    QString text = QStringLiteral("Datei ") + path + QStringLiteral(" kann nicht geöffnet werden.");
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + reason;
    platform::errorBox(text);
}

// Halves go to the even neighbour.
int roundHalfEven(double value) { return int(std::nearbyint(value)); }

} // namespace

bool TPrintForm::fill(DialogLanguage language, int previewWidth, int previewHeight, const QString &programDir,
                      const QString &siteNumber, const QString &siteName, const QString &printMode,
                      const QString &fieldFontName)
{
    // The form is 10 pixels larger than the preview in each direction, leaving a 5-pixel border on
    // every side.
    setFixedSize(previewWidth + 10, previewHeight + 10);
    Preview->setGeometry(5, 5, previewWidth, previewHeight);
    m_siteName = siteName;
    m_siteNumber = siteNumber;
    m_programDir = programDir.left(255);

    // Centred by the preview's size, not the form's.
    const QSize screen = platform::screenSize();
    // Example: on a 1920x1080 screen a preview of 601x400 gives x = 960 - 300.5 = 659.5, rounded
    // to 660, and y = 540 - 200 = 340.
    move(roundHalfEven(screen.width() / 2.0 - previewWidth / 2.0),
         roundHalfEven(screen.height() / 2.0 - previewHeight / 2.0));

    // This must come before applyLanguage, which takes the switch's German caption from the shared
    // page texts.
    if (language == DialogLanguage::German)
        printcontent::useGermanPageTexts();
    applyLanguage(language);

    // In any mode other than All or Memo no content is loaded; the preview stays empty and the
    // buttons keep their design heights.
    const printcontent::PrintMode mode = printcontent::printMode(printMode);
    const printcontent::ButtonPlaces places = printcontent::buttonPlaces(previewWidth, previewHeight, mode);
    PrintButton->move(places.printButton);
    ButtonSetup->move(places.buttonSetup);
    PrintAbort->move(places.printAbort);
    btnPrintSwitch->move(places.btnPrintSwitch);
    btnPrintSwitch->setVisible(places.switchShown);

    // The failing step has already shown its box; returning false makes printIt skip the modal
    // loop.
    if (mode == printcontent::PrintMode::All && !InhaltGenerieren())
        return false;
    if (mode == printcontent::PrintMode::Memo && !loadMemo())
        return false;

    // The face is applied after the content loads; on failure it is skipped, but the form is never
    // shown then.
    for (QWidget *w : {static_cast<QWidget *>(Preview), static_cast<QWidget *>(PrintButton),
                       static_cast<QWidget *>(ButtonSetup), static_cast<QWidget *>(PrintAbort),
                       static_cast<QWidget *>(btnPrintSwitch)})
        setFontFace(w, fieldFontName);
    return true;
}

bool TPrintForm::InhaltGenerieren()
{
    QString path;
    // The site number must read as a whole number once trimmed, otherwise nothing is read.
    if (!printcontent::siteFilePath(m_programDir, m_siteNumber, &path)) {
        platform::errorBox(QLatin1Char('\'') + m_siteNumber + QStringLiteral("' ist kein gültiger Integerwert"));
        return false;
    }
    const platform::ReadResult file = platform::readAnsiLines(path);
    if (file.status != platform::ReadStatus::Ok) {
        reportUnreadable(path, file.error);
        return false;
    }
    const printcontent::PageTexts &texts = printcontent::pageTexts();
    // The caption reading "Pages Off" means the headers are on; the switch starts on "Show Pages",
    // so the first preview has no headers.
    Preview->setLines(printcontent::inhaltGenerieren(file.lines, m_siteName, m_siteNumber,
                                                     btnPrintSwitch->text() == texts.pagesOff, texts.page));
    return true;
}

bool TPrintForm::loadMemo()
{
    // The file name is joined to the folder text exactly as the caller gave it.
    const QString path = m_programDir + QStringLiteral("OutText.QIV");
    QString error;
    platform::RtfContent content;
    if (!platform::readRtfFile(path, &content, &error)) {
        reportUnreadable(path, error);
        return false;
    }
    // An invalid colour means the file named none, so the preview's own text colour is used.
    const QColor colour = content.color.isValid() ? content.color : Preview->palette().color(QPalette::Text);
    Preview->clearAll(content.fontFace, content.pixelSize, colour);
    // The field's lines as the file holds them, taken over without a copy; an empty last line is
    // the break at the text's end, which a field's lines do not count.
    QStringList lines = std::move(content.lines);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    Preview->setLines(lines);
    return true;
}

void TPrintForm::btnPrintSwitchClick()
{
    const printcontent::PageTexts &texts = printcontent::pageTexts();
    // The caption flips before the rebuild because InhaltGenerieren reads it to choose headers or
    // no headers.
    btnPrintSwitch->setText(btnPrintSwitch->text() != texts.pagesOff ? texts.pagesOff : texts.showPages);
    Preview->hide();
    // A file that has gone since the preview opened leaves the preview as it was.
    InhaltGenerieren();
    Preview->show();
}

void printIt(const QString &language, int previewWidth, int previewHeight, const QString &programDir,
             const QString &siteNumber, const QString &siteName, const QString &printMode,
             const QString &fieldFontName, bool onTop)
{
    ModalFrame<TPrintForm> frame;
    // On failure the frame frees the form without ever showing it.
    if (!frame->fill(dialogLanguage(language), previewWidth, previewHeight, programDir, siteNumber, siteName,
                     printMode, fieldFontName))
        return;
    // The dialog's result is not used; printing happens inside the form.
    frame.exec(onTop);
}

} // namespace dialogs

extern "C" void PrintIt(const char *Language, int32_t PreviewWidth, int32_t PreviewHeight, const char *ProgramDir,
                        const QivShortText *SiteNumber, const QivShortText *SiteName, const QivShortText *PrintMode,
                        const QivShortText *FieldFontName, bool OnTop)
{
    dialogs::prepareCall(boundary::fromText(Language));
    // The language string is read from the boundary a second time, for the dialog's own texts.
    dialogs::printIt(boundary::fromText(Language), PreviewWidth, PreviewHeight, boundary::fromText(ProgramDir),
                     boundary::fromShort(SiteNumber), boundary::fromShort(SiteName), boundary::fromShort(PrintMode),
                     boundary::fromShort(FieldFontName), OnTop);
}
