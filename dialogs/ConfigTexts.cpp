// The configuration dialog's texts: the design keeps English captions; "English" adds English
// hints, "Deutsch" German captions and hints; any other language leaves the design as it is.
#include "ConfigForm.h"

#include "RadioGroup.h"

#include <QGroupBox>
#include <QWidget>

namespace dialogs {

namespace {

// One row per control, found by object name. A null field means that language sets nothing of that
// kind. For example, English sets nothing at all for LabelGroesse.
struct ControlTexts {
    const char *control;
    const char *englishHint;
    const char *germanCaption; // nullptr keeps the design caption
    const char *germanHint;
};

// Hints go to the control and, for a label, to its value label too.
const ControlTexts controlTexts[] = {
    {"AboutButton", "Shows informations about QIV", "Über QIV", "Zeigt Informationen über QIV"},
    {"ButtonManual", "Opens the internet manual of QIV", "Anleitung", "Öffnet die Internet-Anleitung von QIV"},
    {"ButtonPreview", "Open Print Preview. You can print there", "Drucken",
     "Die Druck-Vorschau, aus der auch gedruckt werden kann, öffnen"},
    {"LabelName", "The name of this Site", nullptr, "Der Name der aktuellen Site"},
    {"LabelName2", "The name of this Site", nullptr, "Der Name der aktuellen Site"},
    {"LabelNR", "The number in top down order (Site 1 - 20)", nullptr,
     "Die Nummer der Site, von oben nach unten durchgezählt"},
    {"LabelNr2", "The number in top down order (Site 1 - 20)", nullptr,
     "Die Nummer der Site, von oben nach unten durchgezählt"},
    {"LabelGroesse", nullptr, "Zeilen:", nullptr},
    {"LabelDatum", "Last time you changed & saved this Site", "Datum:",
     "An diesem Zeitpunk wurde die aktuelle Site das letzte Mal verändert und gespeichert"},
    {"LabelDatum2", "Last time you changed & saved this Site", nullptr,
     "An diesem Zeitpunk wurde die aktuelle Site das letzte Mal verändert und gespeichert"},
    {"SetBackupPath", "Set Backup & Recover folder", "Sicherungs-Pfad",
     "Den Verzeichnispfad für die Datensicherung und die Datenrettung setzen"},
    {"ButtonBackup", "Backup your qiv data to the Backup folder", "Daten sichern",
     "Klicken Sie hier, um die Datensicherung von QIV zu starten."},
    {"ButtonRecover", "Recover your qiv data from the Backup folder", "Daten retten",
     "Hier klicken, um die QIV Daten aus dem gewählten Verzeichnis wiederherzustellen"},
    {"lblSetBackup", "Backup folder position", nullptr, "Dies ist das aktuelle Datensicherungs-Verzeichnis"},
    {"lblBackup", "Last time you made a Backup", nullptr, "Zu dieser Zeit wurde die letzte Datensicherung gemacht."},
    {"lblBackupPath", "In this folder you made your last Backup", nullptr,
     "In dieses Verzeichnis wurde Ihre letzte Datensicherung gemacht. "},
    {"LabelSkin", "This is the actual skin of qiv", nullptr, "Dies ist aktive Grafik (Skin) von QIV"},
    {"SelectSkin", "Select a new graphic surface for qiv", "Skin wählen",
     "Eine neue Grafik für die Oberfläche von QIV auswählen"},
    {"StayOnTop", "QIV always stays on top of the screen", "Immer im Vordergrund",
     "QIV ist 'immer oben' auf dem Bildschirm und wird nicht von anderen Anwendungen verdeckt"},
    {"LaunchBrowserGroup",
     "Here you can select, which internet brower will launch a web adress(after doubleclicked)",
     "Internet Browser",
     "Wähle hier, welcher Internet Brower zum Starten einer Internet Adresse(nachdem sie doppelt angeklickt wurde) "
     "benutzt wird."},
    {"TrayOrBar", "Where the QIV task is shown", "Task anzeigen in",
     "Hier wird ausgewählt, wo der QIV Task dargetellt wird"},
    {"ZoomGroup", "Zoom QIV window", "Fenstergröße(Zoom)", "Die Fenster-Größe von QIV einstellen"},
    {"RadioWordWrap", "Wrap text at the border of a textfield. ", "Zeilenumbruch",
     "Hier wird der Zeilenumbruch für die Textfelder eingestellt."},
    {"FontGroup", "Select a font for the fields", "Schriftart", "Wählen Sie die Schriftart für die Notizfelder aus"},
    {"ImageQIV", "QIV - your notes and bookmarks in one window", nullptr,
     "QIV - Ihre Notizen und Lesezeichen in einem Fenster"},
    {"lblConfigPath", nullptr, "Pfad:", nullptr},
    {"btnPluginTarget", nullptr, "Ziel", nullptr},
};

// The table's strings contain umlauts encoded as UTF-8, so they are decoded as UTF-8 rather than
// Latin-1.
QString text(const char *utf8) { return QString::fromUtf8(utf8); }

void setCaption(QWidget *widget, const QString &caption)
{
    // Group boxes take the caption as their title. Other widgets take it through the "text"
    // property, which labels and buttons declare. On a widget without that property, setProperty
    // only adds a dynamic property.
    if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(caption);
    else
        widget->setProperty("text", caption);
}

} // namespace

// Returns at once for a language other than English or German. Otherwise each row's hint goes to
// both the tooltip and the Hint property, and German captions replace design captions. A row whose
// control is not found is skipped.
void TConfigForm::applyLanguage()
{
    ConfigUnit &unit = configUnit();
    const DialogLanguage language = dialogLanguage(unit.Language);
    if (language == DialogLanguage::Other)
        return;
    const bool german = language == DialogLanguage::German;
    for (const ControlTexts &t : controlTexts) {
        QWidget *widget = control<QWidget>(QLatin1String(t.control));
        if (!widget)
            continue;
        const char *hint = german ? t.germanHint : t.englishHint;
        if (hint) {
            widget->setToolTip(text(hint));
            widget->setProperty(Hint, text(hint));
        }
        if (german && t.germanCaption)
            setCaption(widget, text(t.germanCaption));
    }
    // The new captions, in their fonts, size the controls that fit their texts.
    fitTexts();
    fitBackupLabels();
    // English stops here, so the three radio groups keep their design items.
    if (!german)
        return;
    // New item captions keep the selected item and run no click handler.
    LaunchBrowserGroup->setItems(
        {QStringLiteral("Internet Explorer"), QStringLiteral("Standard Browser (Netscape, Opera oder IE)")});
    TrayOrBar->setItems({QStringLiteral("Taskleiste"), QStringLiteral("Symbol")});
    RadioWordWrap->setItems({QStringLiteral("Nein"), QStringLiteral("Ja")});
}

// Only German replaces the four status texts in the unit; any other language leaves whatever the
// unit holds. applyRead reads LastBackupText and TestPlugins reads the installed texts, so this
// must run before them for the German words to appear.
void useStatusWords(const QString &language)
{
    if (dialogLanguage(language) != DialogLanguage::German)
        return;
    ConfigUnit &unit = configUnit();
    unit.LastBackupText = QStringLiteral("Letztes Backup: ");
    unit.RecoveredText = QStringLiteral("Daten zurückgespielt");
    unit.InstalledText = QStringLiteral("Installiert");
    unit.NotInstalledText = QStringLiteral("Nicht installiert");
}

} // namespace dialogs
