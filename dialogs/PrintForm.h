#pragma once
// The print preview: an editable text area whose lines are what gets printed, with buttons to
// print, set up the printer, leave, and switch the page headers of a site's preview.

#include "DialogFrame.h"
#include "PrintContent.h"

#include <QDialog>

class QPushButton;

namespace controls {
class NoteField;
}

namespace dialogs {

class TPrintForm : public QDialog {
    Q_OBJECT
public:
    explicit TPrintForm(QWidget *parent = nullptr);

    // Sizes, places and fills the form; false (after a box that says why) when the preview
    // cannot be built.
    bool fill(DialogLanguage language, int previewWidth, int previewHeight, const QString &programDir,
              const QString &siteNumber, const QString &siteName, const QString &printMode,
              const QString &fieldFontName);

    controls::NoteField *Preview;
    QPushButton *PrintButton;
    QPushButton *ButtonSetup;
    QPushButton *PrintAbort;
    QPushButton *btnPrintSwitch;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyLanguage(DialogLanguage language);
    bool InhaltGenerieren();
    bool loadMemo();
    bool PrintStrings(const QStringList &lines);

    void PrintButtonClick();
    void PrintAbortClick();
    void ButtonSetupClick();
    void btnPrintSwitchClick();

    QString m_siteName;
    QString m_siteNumber;
    QString m_programDir;
    QString m_setupTitle = QStringLiteral("Printer Setup");
};

void printIt(const QString &language, int previewWidth, int previewHeight, const QString &programDir,
             const QString &siteNumber, const QString &siteName, const QString &printMode,
             const QString &fieldFontName, bool onTop);

} // namespace dialogs
