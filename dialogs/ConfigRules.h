#pragma once
// The configuration dialog's reading and writing of Config.QIV, and the small rules of its
// pages. No widgets: the dialog shows what these give and collects what they take.

#include "ConfigFile.h"
#include "ZoomSteps.h"

#include <QString>
#include <QStringList>

namespace configrules {

using configfile::PluginSlots;

inline constexpr int KeptLineCount = 21; // lines 1 to 21: the page index and the 20 site names

// Everything the dialog takes from the file: the choices its controls hold and the values it
// keeps for writing them back.
struct Settings {
    // Controls, at their design values until a line sets them.
    int zoomItem = zoomsteps::DesignStep;
    bool stayOnTop = false;
    int trayItem = 1;
    int wordWrapItem = 1;
    int fontItem = 0;
    int browserItem = 0;
    QString backupPathCaption = QStringLiteral("...");

    // Values kept by the dialog's unit from one call to the next.
    QString currentSite;
    QStringList keptLines;
    QString backupDir;
    QString lastBackupTime;
    QString skinDir;
    QString windowLeft;
    QString windowTop;
    QString startMarker;
    QString fieldFontName;
    PluginSlots plugins;
};

// The values of an earlier call with the controls back at their design values: where a
// new dialog starts before it reads the file.
Settings carriedOver(const Settings &earlier);

enum class ReadFailure { None, Unopenable, MissingLine, NotANumber };

struct ReadOutcome {
    Settings settings;
    ReadFailure failure = ReadFailure::None;
    // The line at which reading stopped, -1 when it did not.
    int failedAt = -1;
    bool ok() const { return failure == ReadFailure::None; }
    bool reached(int line) const { return failure == ReadFailure::None || line < failedAt; }
};

// Reads the lines in order over start; reading stops at the first missing line or number
// line that is no number, and what lies after it keeps its value in start.
ReadOutcome read(const QStringList &lines, const QString &programDir, const Settings &start);
// A file that could not be opened: the kept lines become empty and nothing else is taken.
ReadOutcome unopenable(const Settings &start);

// The 65 lines the dialog writes; the start marker is "Start! " + versionText.
QStringList compose(const Settings &settings, const QString &versionText);

QString fontNameOfItem(int item);

// The dialog's left (or top) edge centred on the screen, halves rounded to the even number.
int centred(int screenExtent, int dialogExtent);

// The caption of the skin label for a skin folder.
QString skinCaption(const QString &skinDir, const QString &programDir);

// The status line of plugin slot 1 to 10.
QString pluginStatus(int slot, const QString &target, bool usable, const QString &installedText,
                     const QString &notInstalledText);
QString pluginCount(int usable, bool german);

// The name a dropped file gives its slot: the file name, less its last four characters when
// it is longer than six.
QString droppedName(const QString &path);

// What the Start button hands to the desktop for a target.
QString startTarget(const QString &target);

} // namespace configrules
