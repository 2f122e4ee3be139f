/*
 * Shared helpers for the dialog exports: they map the caller's language name to a DialogLanguage,
 * build the design font with fallback faces, draw the logo, and make sure an application object
 * exists before any widget is made. prepareCall is what each export runs first. It creates the
 * application when there is none and, for German, switches Qt's own texts.
 */
#include "DialogFrame.h"

#include "QtTexts.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace dialogs {

// Exact match only: "deutsch" in lower case gives Other.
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
    // Font substitutions are process-wide, so the lambda runs once, at the first call; C++
    // initialises a local static only once even across threads.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    Q_UNUSED(substituted);
    // Where this face is absent, Qt tries the substitutes in the order listed.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(pixelSize);
    return font;
}

void setFontFace(QWidget *widget, const QString &family)
{
    // Starting from the widget's current font keeps its pixel size, weight and style.
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

void makeTopmost(QWidget *dialog)
{
    // Before the first show this changes only the flags; the window keeps its geometry.
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

// The product logo.
QPixmap productLogo()
{
    QPixmap logo(120, 112);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(0, 0, 0, logo.height());
    face.setColorAt(0, QColor(0x3a, 0x6e, 0xc8));
    face.setColorAt(1, QColor(0x12, 0x2a, 0x5c));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(0xeb, 0xb0, 0x70), 3));
    // The 2-pixel inset keeps the 3-pixel pen, centred on the outline, inside the 120x112 pixmap.
    painter.drawRoundedRect(QRectF(logo.rect()).adjusted(2, 2, -2, -2), 18, 18);
    QFont letters(QStringLiteral("Arial"));
    letters.setPixelSize(44);
    letters.setBold(true);
    painter.setFont(letters);
    painter.setPen(Qt::white);
    painter.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("QIV"));
    return logo;
}

void ensureApplication()
{
    // A caller that already runs Qt keeps its own application.
    if (QCoreApplication::instance())
        return;
    // Qt keeps references to the arguments for the application's whole life.
    static int argc = 1;
    static char name[] = "QIVDLL";
    static char *argv[] = {name, nullptr};
    // Made once and never deleted, so it lives for the whole process.
    static QApplication *own = new QApplication(argc, argv);
    Q_UNUSED(own);
}

void prepareCall(const QString &language)
{
    ensureApplication();
    // Only German switches Qt's texts; English and Other leave Qt's defaults.
    if (dialogLanguage(language) == DialogLanguage::German)
        platform::useGermanQtTexts();
}

} // namespace dialogs
