#pragma once
// Hands an address to the browser automation stand-in or to the shell's "open" verb.

#include "QivDll.h"

#include <QString>

namespace dialogs {

// Two independent tests: BrowserMode "0" without forceShell navigates a new browser to the
// address; "1" or forceShell opens it through the shell. Any other mode opens nothing unless
// forceShell is set. The address is passed on unchanged, as one argument; failures are not
// reported.
void startWebAddress(const QString &address, bool forceShell, const QString &browserMode,
                     QivWindowHandle ownerWindow);

} // namespace dialogs
