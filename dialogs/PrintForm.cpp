// The print preview form: its controls, its texts, its keys and its buttons.
#include "PrintForm.h"

#include "MessageBox.h"
#include "PrinterText.h"
#include "NoteField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace dialogs {

namespace {

QPushButton *addButton(QWidget *form, const char *name, const QString &caption, int width)
{
    // Every preview button is 25 pixels high with 13-pixel Times New Roman in black, whatever the
    // form's font.
    auto *button = new QPushButton(caption, form);
    button->setObjectName(QLatin1String(name));
    button->resize(width, 25);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(13);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

// The class library's box when there is no printer to print on or to set up.
void reportNoPrinter(QWidget *parent)
{
    // German text whatever the call's language.
    platform::errorBox(QStringLiteral("Es ist kein Standarddrucker ausgewählt."), parent);
}

} // namespace

TPrintForm::TPrintForm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("PrintForm"));
    setWindowTitle(QString());
    setFont(designFont());
    // The background in the colour of an active title bar.
    QPalette palette = this->palette();
    // The Window role takes the Highlight colour of the active colour group.
    palette.setColor(QPalette::Window, palette.color(QPalette::Active, QPalette::Highlight));
    setPalette(palette);
    setAutoFillBackground(true);

    Preview = new controls::NoteField(this);
    Preview->setObjectName(QStringLiteral("Preview"));
    Preview->move(5, 5);
    Preview->setFont(designFont());
    Preview->setWordWrap(false);
    Preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    PrintButton = addButton(this, "PrintButton", QStringLiteral("Print"), 75);
    ButtonSetup = addButton(this, "ButtonSetup", QStringLiteral("Setup"), 75);
    PrintAbort = addButton(this, "PrintAbort", QStringLiteral("Abort"), 75);
    // A default-built PageTexts is always English, independent of the shared texts; applyLanguage
    // replaces the caption in German.
    btnPrintSwitch = addButton(this, "btnPrintSwitch", printcontent::PageTexts().showPages, 157);
    for (QPushButton *b : {PrintButton, ButtonSetup, PrintAbort, btnPrintSwitch})
        b->setAutoDefault(false);
    connect(PrintButton, &QPushButton::clicked, this, &TPrintForm::PrintButtonClick);
    connect(PrintAbort, &QPushButton::clicked, this, &TPrintForm::PrintAbortClick);
    connect(ButtonSetup, &QPushButton::clicked, this, &TPrintForm::ButtonSetupClick);
    connect(btnPrintSwitch, &QPushButton::clicked, this, &TPrintForm::btnPrintSwitchClick);

    // The form sees every key before the focused control does.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    installEventFilter(this);
}

void TPrintForm::applyLanguage(DialogLanguage language)
{
    switch (language) {
    case DialogLanguage::English:
        PrintButton->setToolTip(QStringLiteral("Print the Preview"));
        PrintAbort->setToolTip(QStringLiteral("Abort the Preview"));
        btnPrintSwitch->setToolTip(
            QStringLiteral("This switch enables / disables the seperator between the pages in the preview"));
        ButtonSetup->setToolTip(QStringLiteral("Open Printer Setup"));
        break;
    case DialogLanguage::German:
        PrintButton->setToolTip(QStringLiteral("Die Druckvorschau, die Du grade siehst, ausdrucken"));
        PrintAbort->setToolTip(QStringLiteral("Die Druckvorschau verlassen und nicht drucken"));
        btnPrintSwitch->setToolTip(QStringLiteral("Dieser Schalter schaltet zwischen zwei Druckformaten in der "
                                                  "Druckvorschau um: Jeder Seite wird durch eine Linie getrennt "
                                                  "oder sie ist unsichtbar"));
        ButtonSetup->setToolTip(QStringLiteral("Die Drucker-Einstellungen öffnen"));
        // Only German changes the setup title; English and Other keep "Printer Setup".
        m_setupTitle = QStringLiteral("Druckeinrichtung");
        PrintButton->setText(QStringLiteral("Drucken"));
        PrintAbort->setText(QStringLiteral("Abbruch"));
        // This reads the shared texts, which fill has just set to German.
        btnPrintSwitch->setText(printcontent::pageTexts().showPages);
        break;
    case DialogLanguage::Other:
        // Other keeps the English captions and sets no tips.
        break;
    }
}

bool TPrintForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Modifiers are not looked at; other keys go on to the focused control.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            PrintAbortClick();
            return true;
        }
        if (key == Qt::Key_F5) {
            PrintButtonClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TPrintForm::PrintStrings(const QStringList &lines)
{
    // The print job carries the name "QIV".
    switch (platform::printTextLines(lines, QStringLiteral("QIV"))) {
    case platform::PrintOutcome::Printed:
        return true;
    case platform::PrintOutcome::DeviceError:
        platform::errorBox(QStringLiteral("Error Printing text."), this);
        // After a device error the box is shown, but true still closes the form as after a print.
        return true;
    case platform::PrintOutcome::NoPrinter:
        reportNoPrinter(this);
        return false;
    }
    // Reached only for a value outside the three handled outcomes.
    return false;
}

void TPrintForm::PrintButtonClick()
{
    // Without a printer the preview stays open; after a device error it closes as after a print.
    if (PrintStrings(Preview->lines()))
        accept();
}

// The result of the modal loop is not read by printIt; reject only ends the loop.
void TPrintForm::PrintAbortClick() { reject(); }

void TPrintForm::ButtonSetupClick()
{
    // Without a printer the box shows and the setup never opens.
    if (!platform::printerInstalled()) {
        reportNoPrinter(this);
        return;
    }
    // The title is "Printer Setup", or "Druckeinrichtung" after a German call.
    platform::printerSetup(this, m_setupTitle);
}

} // namespace dialogs
