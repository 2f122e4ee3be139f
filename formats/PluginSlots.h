#pragma once
// The ten plugin plugins: the default fill and the test whether a target is usable.

#include "AsciiCase.h"
#include "ConfigFile.h"

namespace pluginslots {

// True when the target exists as a file or folder, or holds "@", "HTTP", "WWW", "//" or
// "FTP" in any letter case (only a to z count as letters).
bool TargetLooksValid(const QString &target);

// Fills empty plugins from the default table. Slot 1 falls back to the calculator of the
// Windows folder only when that folder is given and no one but its owner can write it.
void TestPlugins(configfile::PluginSlots &plugins, const QString &programDir, const QString &windowsFolder,
                 const QString &supportMailAddress, const QString &homePageAddress);

// Callers of the plugin rules keep reaching the shared case rule under this name.
using asciicase::upperAsciiOnly;

} // namespace pluginslots
