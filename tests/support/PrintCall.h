#pragma once
// Calls the print preview's export as the programs call it, with a driver for its dialog.

#include "BoundaryText.h"
#include "ModalDriver.h"

#include <QDir>

struct PrintCall {
    QString language = QStringLiteral("Deutsch");
    int width = 600;
    int height = 400;
    QString programDir;
    QString siteNumber = QStringLiteral("3");
    QString siteName = QStringLiteral("Work");
    QString mode = QStringLiteral("All");
    QString font = QStringLiteral("DejaVu Sans");

    // True when a dialog came up.
    bool run(const std::function<void(QWidget *)> &drive) const
    {
        const QByteArray lang = boundary::toText(language);
        const QByteArray dir = boundary::toText(QDir::toNativeSeparators(programDir) + QLatin1Char('/'));
        const QivShortText number = boundary::toShort(siteNumber);
        const QivShortText name = boundary::toShort(siteName);
        const QivShortText printMode = boundary::toShort(mode);
        const QivShortText fontName = boundary::toShort(font);
        ModalDriver driver(drive);
        PrintIt(lang.constData(), width, height, dir.constData(), &number, &name, &printMode, &fontName, false);
        return driver.ran();
    }
};
