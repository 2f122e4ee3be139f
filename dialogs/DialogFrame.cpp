#include "DialogFrame.h"

#include <QApplication>

namespace dialogs {

DialogLanguage dialogLanguage(const QString &name)
{
    if (name == QLatin1String("Deutsch"))
        return DialogLanguage::German;
    if (name == QLatin1String("English"))
        return DialogLanguage::English;
    return DialogLanguage::Other;
}

QFont designFont(int pixelSize)
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

void makeTopmost(QWidget *dialog)
{
    // Before the first show this changes only the flags; the window keeps its geometry.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    // Qt keeps references to the arguments for the application's whole life.
    static int argc = 1;
    static char name[] = "QIVDLL";
    static char *argv[] = {name, nullptr};
    static QApplication *own = new QApplication(argc, argv);
    Q_UNUSED(own);
}

} // namespace dialogs
