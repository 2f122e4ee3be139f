#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool useGermanQtTexts()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    // The main program and the library each carry their own copy of this code: the mark lives
    // on the one application they share.
    const char *const installed = "qivGermanQtTexts";
    if (application->property(installed).toBool())
        return true;
    auto *catalogue = new QTranslator(application);
    if (!catalogue->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete catalogue;
        return false;
    }
    QCoreApplication::installTranslator(catalogue);
    application->setProperty(installed, true);
    return true;
}

} // namespace platform
