#pragma once
// How the file and folder choosers show a folder: their texts, the file types' descriptions
// among them, in the program's language; dates and sizes in the user's formats; every column as
// wide as its widest entry, never cut short with an ellipsis.

#include <QLocale>

class QFileDialog;

namespace platform {

// The formats of dates and sizes: the user's, or where the user chose none (the C locale) those
// of the program's language.
QLocale chooserFormats(const QLocale &user, const QLocale &programLanguage);

// The program's language as the dialog library names it: "Deutsch" German, anything else the
// English of the design.
QLocale languageLocale(bool german);

// Applied to one of Qt's own file dialogs for as long as it lives. The types' descriptions
// follow the default locale, which takes the program's language meanwhile.
class FileChooserView {
public:
    FileChooserView(QFileDialog &dialog, const QLocale &programLanguage);
    ~FileChooserView();
    FileChooserView(const FileChooserView &) = delete;
    FileChooserView &operator=(const FileChooserView &) = delete;

private:
    QLocale m_previousDefault;
};

} // namespace platform
