#pragma once
// The addresses of the system's makers: home page, support and the pages on the same web
// host. Kept here only, so that every program and the dialog library agree.

namespace makers {

// The web host without scheme; its "www" makes the address tests recognise it.
inline constexpr const char HomePageAddress[] = "www.qiv-notes.example.org";
inline constexpr const char HomePageUrl[] = "http://www.qiv-notes.example.org/";
inline constexpr const char SupportMailAddress[] = "support@qiv-notes.example.org";
inline constexpr const char ProgrammerMailAddress[] = "code@qiv-notes.example.org";
inline constexpr const char DesignerMailAddress[] = "design@qiv-notes.example.org";
inline constexpr const char GermanManualUrl[] = "http://www.qiv-notes.example.org/d/Anleitung/anleitung.html";
inline constexpr const char EnglishManualUrl[] = "http://www.qiv-notes.example.org/e/Manual/manual.html";
inline constexpr const char KestoTimerPageUrl[] = "http://www.qiv-notes.example.org/kesto-timer.html";

} // namespace makers
