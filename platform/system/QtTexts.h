#pragma once
// Qt's own dialogs, box buttons and edit menus speak the program's language: the German
// catalogue of Qt (Debian's qt6-translations-l10n) is installed into the application.

namespace platform {

// Installs Qt's German texts once per process, however many parts of it ask (the main program
// and the dialog library share one application). False when no application exists yet or the
// catalogue cannot be loaded.
bool useGermanQtTexts();

} // namespace platform
