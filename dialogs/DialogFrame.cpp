#include "DialogFrame.h"

namespace dialogs {

DialogLanguage dialogLanguage(const QString &name)
{
    if (name == QLatin1String("Deutsch"))
        return DialogLanguage::German;
    if (name == QLatin1String("English"))
        return DialogLanguage::English;
    return DialogLanguage::Other;
}

void makeTopmost(QWidget *dialog)
{
    // Before the first show this changes only the flags; the window keeps its geometry.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace dialogs
