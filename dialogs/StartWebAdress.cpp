/*
 * Converts the C arguments of an address-opening call and passes the address either to browser
 * navigation or to the shell's open action, as the browser mode and forceShell select.
 */
#include "StartWebAdress.h"

#include "BoundaryText.h"
#include "DialogFrame.h"
#include "Shell.h"

namespace dialogs {

void startWebAddress(const QString &address, bool forceShell, const QString &browserMode,
                     QivWindowHandle /*ownerWindow: the desktop's handlers take no parent window*/)
{
    // When forceShell is set, this test fails and the next one holds, so at most one call runs;
    // for example, mode "0" with forceShell goes to the shell.
    if (browserMode == QLatin1String("0") && !forceShell)
        platform::browserNavigate(address);
    if (browserMode == QLatin1String("1") || forceShell)
        platform::shellOpen(address);
}

} // namespace dialogs

extern "C" void StartWebAdress(const char *Address, bool ForceShell, const QivShortText *BrowserMode,
                               QivWindowHandle OwnerWindow)
{
    dialogs::ensureApplication();
    dialogs::startWebAddress(boundary::fromText(Address), ForceShell, boundary::fromShort(BrowserMode),
                             OwnerWindow);
}
