#pragma once
// The fixed German texts behind the message codes of the main window.

#include <QString>

namespace messages {

// What Msg shows and logs for a text: the table's text for a known code, the text itself
// otherwise. Codes are compared exactly, letter case included.
QString expand(const QString &codeOrText, const QString &siteFileName, const QString &skinDir);

bool isLogOnlyCode(const QString &text); // "Sys#1"
QString configDamagedText();             // the text of "Sys#1"

} // namespace messages
