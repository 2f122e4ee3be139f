// libFuzzer target for Config.QIV. The input is a whole file, read by the window's rules and by
// the configuration dialog's, each through the text file reader. What each took, written back
// and read again, gives the same values and a file that is not damaged.

#include "ConfigRules.h"
#include "FuzzInputFile.h"
#include "WindowConfigValues.h"

namespace {

// No such folder: the folder rules fall back to its standard folders.
const QString ProgramDir = QStringLiteral("/nonexistent-qiv-program-folder/");

// Aborting makes libFuzzer record the current input as a crash, with the reason on stderr.
[[noreturn]] void failure(const char *what)
{
    std::fprintf(stderr, "Config.QIV fuzz failure: %s\n", what);
    std::abort();
}

// Compares every slot field by field and returns false at the first name, flag or target that
// differs.
bool samePlugins(const configfile::PluginSlots &a, const configfile::PluginSlots &b)
{
    for (int i = 0; i < configfile::PluginSlotCount; ++i) {
        if (a[i].name != b[i].name || a[i].flag != b[i].flag || a[i].target != b[i].target)
            return false;
    }
    return true;
}

// Reads the file as the window does, checks the reading against its bounds, then writes back what
// the window keeps and requires the same values on a second reading.
void windowRoundTrip(const QStringList &lines)
{
    using namespace configfile;
    using namespace windowconfig;
    const ConfigRead r = read(lines, ProgramDir);
    // damagedAt is -1 for an undamaged file or else a line index below LineCount; at most three
    // plugin lines are read per slot.
    if (r.damagedAt < -1 || r.damagedAt >= LineCount || r.siteNames.size() > SiteCount
        || r.pluginLinesRead < 0 || r.pluginLinesRead > 3 * PluginSlotCount)
        failure("the window's reading is out of its bounds");
    if (r.pageIndex && (*r.pageIndex < 0 || *r.pageIndex > 6))
        failure("a page index out of range was taken");

    // Only the values the window keeps are written back, so the comparison below is against these,
    // not against the raw reading.
    const ConfigValues v = keptByWindow(r);

    const ConfigRead again = read(throughFile(compose(v)), ProgramDir);
    // The second reading yields SiteCount names, so the kept names are padded with empty ones
    // before comparing.
    QStringList names = v.siteNames;
    while (names.size() < SiteCount)
        names << QString();
    if (again.damagedAt != -1)
        failure("a file the window wrote reads as damaged");
    // The stay-on-top request counts as set only when it reads On, the font is compared by name,
    // and a written file must never read as a first run.
    if (again.currentSite != v.currentSite || again.pageIndex != v.pageIndex || again.siteNames != names
        || again.zoomIndex != v.zoomIndex || (again.stayOnTop == StayOnTopRequest::On) != v.stayOnTop
        || again.backupDir != v.backupDir || again.trayMode != v.trayMode || again.wordWrapMode != v.wordWrapMode
        || again.lastBackupTime != v.lastBackupTime || again.skinDir != v.skinDir || again.windowLeft != v.windowLeft
        || again.windowTop != v.windowTop || again.backupPathCaption != v.backupPathCaption
        || fontNameFor(again.fontIndex.value_or(QString())) != v.fieldFontName
        || again.browserMode != v.browserMode || again.firstRun || !samePlugins(again.plugins, v.plugins))
        failure("a value the window wrote does not read back");
}

// A file the dialog refuses ends the check; only an accepted reading is written back, under the
// version text "V 1.55", and must read again as accepted with the same settings.
void dialogRoundTrip(const QStringList &lines)
{
    using namespace configrules;
    const ReadOutcome r = read(lines, ProgramDir, Settings());
    if (!r.ok())
        return;
    const Settings &s = r.settings;
    const ReadOutcome again = read(throughFile(compose(s, QStringLiteral("V 1.55"))), ProgramDir, Settings());
    const Settings &t = again.settings;
    if (!again.ok())
        failure("a file the dialog wrote reads as damaged");
    if (t.zoomItem != s.zoomItem || t.stayOnTop != s.stayOnTop || t.trayItem != s.trayItem
        || t.wordWrapItem != s.wordWrapItem || t.fontItem != s.fontItem || t.browserItem != s.browserItem
        || t.backupPathCaption != s.backupPathCaption || t.currentSite != s.currentSite || t.keptLines != s.keptLines
        || t.backupDir != s.backupDir || t.lastBackupTime != s.lastBackupTime || t.skinDir != s.skinDir
        || t.windowLeft != s.windowLeft || t.windowTop != s.windowTop || t.fieldFontName != s.fieldFontName
        || !samePlugins(t.plugins, s.plugins))
        failure("a value the dialog wrote does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Both readers get the same decoded lines, so one input checks both round trips.
    const QStringList lines = linesOfInputFile(data, size);
    windowRoundTrip(lines);
    dialogRoundTrip(lines);
    return 0;
}
