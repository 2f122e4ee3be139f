#pragma once
// The main window's calls into the dialog library, bound when the program is loaded.
// QIV always passes the language "Deutsch".

#include <QString>

namespace librarycalls {

QString GetInput(const QString &oldName, const QString &fieldFontName, bool onTop);
void ShowAbout(const QString &versionText, const QString &browserMode, bool onTop);
void StartHelp(const QString &browserMode, quintptr ownerWindow);
void StartWebAdress(const QString &address, bool forceShell, const QString &browserMode, quintptr ownerWindow);
void PrintIt(int previewWidth, int previewHeight, const QString &programDir, const QString &siteNumber,
             const QString &siteName, const QString &printMode, const QString &fieldFontName, bool onTop);
QString ConfigIt(const QString &versionText, const QString &programDir, const QString &siteName,
                 const QString &siteDate, const QString &siteSize, const QString &startPage);

} // namespace librarycalls
