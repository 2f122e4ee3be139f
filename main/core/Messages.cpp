/*
 * Turns the main window's message codes into fixed German texts. expand checks the text against
 * each code in turn. It puts the site file name before the texts of #3 and #4 and inserts the skin
 * directory into #10. Anything else comes back unchanged, unknown codes included. "Sys#1" is not
 * expanded here: isLogOnlyCode recognises it, and configDamagedText supplies its text separately.
 */
#include "Messages.h"

namespace messages {

QString configDamagedText()
{
    return QStringLiteral("01 SYS - Config.QIV enthält Fehler. Die Datei wird nun regeneriert!");
}

bool isLogOnlyCode(const QString &text) { return text == QLatin1String("Sys#1"); }

QString expand(const QString &text, const QString &siteFileName, const QString &skinDir)
{
    if (text == QLatin1String("#3"))
        return siteFileName
            + QStringLiteral(" wurde n i c h t gespeichert. Vielleicht ist die Zieldatei schreibgeschützt oder ein "
                             "Netzlaufwerk, das nicht mehr reagiert?");
    if (text == QLatin1String("#4"))
        return siteFileName
            + QStringLiteral(" wurde NICHT! gespeichert. Vielleicht ist die Zieldatei schreibgeschützt oder ein "
                             "Netzlaufwerk, das nicht mehr reagiert?");
    if (text == QLatin1String("#5"))
        return QStringLiteral("Das aktuelle Eingabefeld ist leider voll! Lösche einige Zeilen oder verschiebe welche in "
                              "ein anderes Textfeld.");
    if (text == QLatin1String("#8"))
        return QStringLiteral("Konnte die Seite nicht verschieben. Dürfte so ungefähr der schwerwiegenste Fehler sein, "
                              "der bei QIV auftreten kann. Bitte schreib' mir ne Mail, wie das passieren konnte, und in "
                              "welchem Zusammenhang! Und überprüf alle Sites auf Richtigkeit! Danke");
    if (text == QLatin1String("#10"))
        return QStringLiteral("Es wurde kein Skin in ") + skinDir + QStringLiteral(" gefunden!");
    return text;
}

} // namespace messages
