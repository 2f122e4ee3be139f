/*
 * Wraps the dialog library's entry points for the main window. Each wrapper turns its QString
 * arguments into the library's forms through the boundary helpers, keeps them in locals for the
 * length of the call, and passes their addresses. GetInput and ConfigIt also hand over an empty
 * result record and turn it back into a QString. Every call passes the same fixed language.
 */
#include "LibraryCalls.h"

#include "BoundaryText.h"

namespace librarycalls {

namespace {
// Held for the whole program, so the pointer from constData() stays valid during each call.
const QByteArray language = QByteArrayLiteral("Deutsch");
}

QString GetInput(const QString &oldName, const QString &fieldFontName, bool onTop)
{
    const QivShortText old = boundary::toShort(oldName);
    const QivShortText font = boundary::toShort(fieldFontName);
    // Starts zeroed before its address is handed to the library.
    QivShortText result{};
    ::GetInput(language.constData(), &old, &font, onTop, &result);
    return boundary::fromShort(&result);
}

void ShowAbout(const QString &versionText, const QString &browserMode, bool onTop)
{
    const QivShortText version = boundary::toShort(versionText);
    const QivShortText mode = boundary::toShort(browserMode);
    ::ShowAbout(language.constData(), &version, &mode, onTop);
}

void StartHelp(const QString &browserMode, quintptr ownerWindow)
{
    // StartHelp takes the language as a short text rather than as bytes, so it goes through the
    // same conversion as the other arguments.
    const QivShortText lang = boundary::toShort(QString::fromLatin1(language));
    const QivShortText mode = boundary::toShort(browserMode);
    ::StartHelp(&lang, &mode, QivWindowHandle(ownerWindow));
}

void StartWebAdress(const QString &address, bool forceShell, const QString &browserMode, quintptr ownerWindow)
{
    // The address goes as a byte string, not a short text, and the array keeps its bytes alive
    // until the call returns.
    const QByteArray text = boundary::toText(address);
    const QivShortText mode = boundary::toShort(browserMode);
    ::StartWebAdress(text.constData(), forceShell, &mode, QivWindowHandle(ownerWindow));
}

void PrintIt(int previewWidth, int previewHeight, const QString &programDir, const QString &siteNumber,
             const QString &siteName, const QString &printMode, const QString &fieldFontName, bool onTop)
{
    const QByteArray dir = boundary::toText(programDir);
    const QivShortText number = boundary::toShort(siteNumber);
    const QivShortText name = boundary::toShort(siteName);
    const QivShortText mode = boundary::toShort(printMode);
    const QivShortText font = boundary::toShort(fieldFontName);
    ::PrintIt(language.constData(), previewWidth, previewHeight, dir.constData(), &number, &name, &mode, &font,
              onTop);
}

QString ConfigIt(const QString &versionText, const QString &programDir, const QString &siteName,
                 const QString &siteDate, const QString &siteSize, const QString &startPage)
{
    const QivShortText version = boundary::toShort(versionText);
    const QByteArray dir = boundary::toText(programDir);
    const QivShortText name = boundary::toShort(siteName);
    const QivShortText date = boundary::toShort(siteDate);
    const QivShortText size = boundary::toShort(siteSize);
    const QivShortText page = boundary::toShort(startPage);
    // Zeroed like the one in GetInput before its address is handed over.
    QivShortText result{};
    ::ConfigIt(language.constData(), &version, dir.constData(), &name, &date, &size, &page, &result);
    return boundary::fromShort(&result);
}

} // namespace librarycalls
