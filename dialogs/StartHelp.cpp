/*
 * Asks, in German or English, whether to open the online manual and, on Yes, opens that language's
 * manual page through startWebAddress with the caller's browser mode and owner window. For any
 * other language it returns before a box is shown. The C entry point prepares the call with the
 * language, then converts its short texts and delegates.
 */
#include "StartHelp.h"

#include "BoundaryText.h"
#include "DialogFrame.h"
#include "Makers.h"
#include "MessageBox.h"
#include "StartWebAdress.h"

namespace dialogs {

void startHelp(const QString &language, const QString &browserMode, QivWindowHandle ownerWindow)
{
    QString question;
    // Every case below either sets the page or returns, so the pointer is never read while null.
    const char *manualPage = nullptr;
    switch (dialogLanguage(language)) {
    case DialogLanguage::German:
        question = QStringLiteral("Soll die Internetseite mit einer ausführlichen Online-Anleitung zu QIV "
                                  "geöffnet werden?");
        manualPage = makers::GermanManualUrl;
        break;
    case DialogLanguage::English:
        question = QStringLiteral("Do you want to open the online internet manual of QIV?");
        manualPage = makers::EnglishManualUrl;
        break;
    case DialogLanguage::Other:
        return;
    }
    if (platform::confirmYesNo(question))
        startWebAddress(QString::fromLatin1(manualPage), false, browserMode, ownerWindow);
}

} // namespace dialogs

extern "C" void StartHelp(const QivShortText *Language, const QivShortText *BrowserMode,
                          QivWindowHandle OwnerWindow)
{
    dialogs::prepareCall(boundary::fromShort(Language));
    dialogs::startHelp(boundary::fromShort(Language), boundary::fromShort(BrowserMode), OwnerWindow);
}
