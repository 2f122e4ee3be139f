#pragma once
// The kitchen timer's own texts.

namespace kesto::texts {

inline constexpr const char ApplicationTitle[] = "QIV-Kesto-Timer";
inline constexpr const char WindowCaption[] = "MP3 Kesto Timer";
inline constexpr const char WindowHint[] = "Kesto-Timer: die Küchenuhr mit MP3-Wecker";
inline constexpr const char PlayCaption[] = "MP3 spielen";
inline constexpr const char NoFileChosen[] = "                    Kein MP3 ausgewählt";
inline constexpr const char Welcome[] = "Willkommen zum Kesto-Timer";
inline constexpr const char CloseItem[] = "Schliessen";
inline constexpr const char MediaFilterDescription[] = "Multimedia-Dateien (*.mp3, *.wav, *.midi, *.avi)";
inline constexpr const char MediaFilterFileName[] = "*.mp3";
inline constexpr const char MediaErrorCode[] = "ErrorCode: 0\r\n";
// The information dialogs: these two boxes, then the question for the product page. There is
// no box without text in front of them; it would tell the user nothing.
inline constexpr const char InfoDragAndDrop[] =
    "Man kann mit Drag und Drop ein MP3 oder ein anderes Sound- oder sogar Videofile auf den "
    "Kesto-Timer ziehen, um es zu spielen!";
inline constexpr const char InfoPlugin[] =
    "Kleine Anmerkung:  Kesto Timer kann als alleinstehendes Tool oder als Plugin für das beliebte "
    "Tool \"QIV Freeware\" benutzt werden!";
inline constexpr const char AskProductPage[] = "Soll die Webseite mit zusätzlichen Informationen gestartet werden?";
inline constexpr const char CannotWriteFile[] = "Die Datei %1 kann nicht geschrieben werden.";
inline constexpr const char CloseWithoutSaving[] =
    "Kesto-Timer trotzdem beenden? Die Notiz und die gewählte Datei gehen dann verloren.";

inline constexpr int TrayIdentifier = 100;
inline constexpr int TrayCallbackMessage = 0x400 + 1; // the first message number of an application, plus one

} // namespace kesto::texts
