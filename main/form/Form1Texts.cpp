// The German texts that replace the designed English ones at start-up.
#include "Form1.h"
#include "QtTexts.h"

#include <QAction>
#include <QPushButton>

namespace {

// Pairs a control's object name with its UTF-8 text.
struct Text {
    const char *name;
    const char *text;
};

// Captions for menu actions, looked up by object name. The strings hold umlauts, so they are read
// as UTF-8.
const Text captions[] = {
    {"MenueAbout", "Über &QIV"},
    {"MenueOnlineHelp", "&Online-Hilfe"},
    {"MenueStayOnTop", "Immer im &Vordergrund"},
    {"MenueFind", "&Suchen"},
    {"MenueFindNext", "&Weitersuchen"},
    {"MenueConfiguration", "&Konfiguration"},
    {"MenuePrint", "&Drucken.."},
    {"MenueMinimize", "&Minimieren"},
    {"MenueExitNoSave", "Beenden (Nicht! speichern)"},
    {"MenueExit", "&Beenden"},
    {"MenueCalculator", "Taschenrechner"},
    {"mnuLoupe", "Bildschirmlupe"},
    {"MenueCalculatorTray", "Taschenrechner"},
    {"mnuLoupeTray", "Bildschirmlupe"},
    {"MenueOpen", "Wiederherstellen"},
    {"MenueTrayMinimize", "Minimieren"},
    {"Exit1", "Beenden"},
    {"Rename1", "Umbenennen"},
    {"DeletePage1", "Seite Löschen"},
    {"RenameSite1", "Umbenennen"},
    {"ClearSite1", "Löschen"},
    {"MoveUp1", "Nach oben"},
    {"MoveDown1", "Nach unten"},
    {"Print1", "Drucken"},
    {"MenueDesignBigFields", "Große Felder"},
    {"GoToday", "Heute anzeigen"},
    {"InsertDate", "Markiertes Datum einfügen"},
    {"YearUp", "Ein Jahr weiter"},
    {"YearDown", "Ein Jahr zurück"},
    {"MinimizeCalendar", "Kalender ausblenden"},
    {"MenueRueckgaengig", "&Rückgängig"},
    {"MenueAusschneiden", "A&usschneiden"},
    {"MenueKopieren", "&Kopieren"},
    {"MenueEinfuegen", "&Einfügen"},
    {"MenueLoeschen", "&Löschen"},
    {"MenueAllesmarkieren", "&Alles markieren"},
    {"MenueAllesSpielen", "Alles s&pielen"},
    {"MenueDatumeinfuegen", "&Datum einfügen"},
    {"MenueFeldDrucken", "Feld &drucken"},
    {"MenueLinkStarten", "Link &starten"},
};

// Tooltips for widgets, looked up by object name the same way.
const Text hints[] = {
    {"ImageRight", "Klicken Sie hier doppelt oder mit Rechts auf einen leeren Knopf, um eine Site zu erstellen"},
    {"ImageMin", "Minimieren [F12]"},
    {"ImageX", "Beenden & Speichern [ESC]"},
    {"PanelConfig", "Öffnen der Einstellungen [F2]"},
    {"ImageConfigUp", "Öffnen der Einstellungen [F2]"},
    {"ImageConfigUpMini", "Öffnen der Einstellungen [F2]"},
    {"ImageConfigDown", "Schließen der Einstellungen [F2]"},
    {"ImageConfigDownMini", "Schließen der Einstellungen [F2]"},
    {"ImageSaveButton", "Speichern (STR + 'S')"},
    {"ImageFindButton", "Hier klicken um nach dem Text zu suchen"},
    {"ImageFindButtonMini", "Dieser Knopf sucht in QIV nach dem Text im Feld links davon"},
    {"EditFind", "Suchtext eingeben"},
    {"TabSet1", "Eine Seite doppelt oder mit Rechts anklicken, um sie umzubenennen"},
    {"Today", "Gehe zum heutigen Datum. Doppelt oder rechts anklicken, um den Kalender zu öffnen oder zu schliessen"},
    {"Calendar1", "Ein Doppelklick auf ein Datum fügt dieses in das darunterliegende Textfeld ein. Rechtsklick für "
                  "mehr Optionen."},
    {"MonatLinks", "Zum vorherigen Monat wechseln"},
    {"MonatRechts", "Zum nächsten Monat wechseln"},
    {"Monat", "Klicke auf diesen Schalter, um kurz die Uhrzeit anzuzeigen"},
};

} // namespace

// FormCreate calls this before LoadConfig. It sets the menu captions, tooltips and confirmation
// questions.
void TForm1::setGermanTexts()
{
    // Qt's own parts of the window, the edit fields' menus among them, speak German too.
    platform::useGermanQtTexts();
    for (const Text &t : captions) {
        // A name with no matching action is skipped, so a caption entry for a missing control does
        // nothing.
        if (auto *action = control<QAction>(QLatin1String(t.name)))
            action->setText(QString::fromUtf8(t.text));
    }
    for (const Text &t : hints) {
        // Only widgets take tooltips. A name found only as an action gets none.
        if (auto *w = control<QWidget>(QLatin1String(t.name)))
            w->setToolTip(QString::fromUtf8(t.text));
    }
    // Unlike the tables, this lookup is not checked for null: the window must contain a push
    // button named Today.
    control<QPushButton>(QStringLiteral("Today"))->setText(QStringLiteral("H"));
    // Only entries 1 to 3 are set here. DeletePage1Click appends the tab name and "?" to entry 2.
    st.ConfirmTexts[1] = QStringLiteral("Soll diese 'Site' wirklich gelöscht werden: ");
    st.ConfirmTexts[2] = QStringLiteral("Soll diese Seite wirklich gelöscht werden: ");
    st.ConfirmTexts[3] = QStringLiteral(
        "Durch ein neues Design werden alle Daten dieser Site gelöscht! Soll diese 'Site' wirklich gelöscht werden: ");
}
