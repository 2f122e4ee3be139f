#pragma once
// Asks whether to open the online manual in the caller's language.

#include "QivDll.h"

#include <QString>

namespace dialogs {

// "Deutsch" and "English" ask in a Yes/No box and open the manual page of that language on
// Yes; any other language shows nothing.
void startHelp(const QString &language, const QString &browserMode, QivWindowHandle ownerWindow);

} // namespace dialogs
