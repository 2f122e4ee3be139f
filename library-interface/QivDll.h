/* The exports of the dialog library. C types only: a text is a Windows-1252 string ending in
   a zero byte, a short text a length byte and up to 255 characters, a window handle an
   opaque integer. Text results are written into a short-text buffer that the caller owns. */
#ifndef QIVDLL_H
#define QIVDLL_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct QivShortText {
    unsigned char length;
    char text[255];
} QivShortText;

typedef intptr_t QivWindowHandle;

#if defined(__GNUC__)
#define QIVDLL_EXPORT __attribute__((visibility("default")))
#else
#define QIVDLL_EXPORT
#endif

QIVDLL_EXPORT void Backup(const char *Language, const char *ProgramDir, const QivShortText *BackupDir,
                          const QivShortText *FieldFontName, bool OnTop, const QivShortText *BackupMode);
QIVDLL_EXPORT void StartHelp(const QivShortText *Language, const QivShortText *BrowserMode,
                             QivWindowHandle OwnerWindow);
QIVDLL_EXPORT void ConfigIt(const char *Language, const QivShortText *VersionText, const char *ProgramDir,
                            const QivShortText *SiteName, const QivShortText *SiteDate,
                            const QivShortText *SiteSize, const QivShortText *StartPage,
                            QivShortText *ConfigResult);
QIVDLL_EXPORT void PrintIt(const char *Language, int32_t PreviewWidth, int32_t PreviewHeight,
                           const char *ProgramDir, const QivShortText *SiteNumber,
                           const QivShortText *SiteName, const QivShortText *PrintMode,
                           const QivShortText *FieldFontName, bool OnTop);
QIVDLL_EXPORT void StartWebAdress(const char *Address, bool ForceShell, const QivShortText *BrowserMode,
                                  QivWindowHandle OwnerWindow);
QIVDLL_EXPORT void GetInput(const char *Language, const QivShortText *OldName,
                            const QivShortText *FieldFontName, bool OnTop, QivShortText *NewName);
QIVDLL_EXPORT void ShowAbout(const char *Language, const QivShortText *VersionText,
                             const QivShortText *BrowserMode, bool OnTop);

#ifdef __cplusplus
}
#endif

#endif
