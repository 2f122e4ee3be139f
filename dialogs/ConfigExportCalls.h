#pragma once
// The library's own exports as the configuration dialog calls them. The dialog calls them
// directly; tests put recorders in their place.

#include "QivDll.h"

namespace dialogs {

struct ConfigExportCalls {
    decltype(&::ShowAbout) showAbout = &::ShowAbout;
    decltype(&::StartHelp) startHelp = &::StartHelp;
    decltype(&::PrintIt) printIt = &::PrintIt;
    decltype(&::Backup) backup = &::Backup;
};

ConfigExportCalls &configExportCalls();

} // namespace dialogs
