#pragma once
// The main window's rules for the lines of Config.QIV: what it takes from each line it reads,
// and the lines it writes. Pure rules: the window applies the result in the order of the lines.

#include "ConfigFile.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace windowconfig {

using configfile::PluginSlot;
using configfile::PluginSlots;

enum class StayOnTopRequest { Off, On, Flip };

// What each line asks; a value that its rule refuses is empty (the old value stays).
struct ConfigRead {
    // The first line that makes the file damaged (missing, or a number line that is no
    // number); -1 for an undamaged file. Nothing from that line on is applied.
    int damagedAt = -1;
    bool reached(int line) const { return damagedAt < 0 || line < damagedAt; }

    std::optional<QString> currentSite;
    std::optional<int> pageIndex; // 0 to 6; 6 names no page
    QStringList siteNames;        // as many as the file holds, up to 20
    std::optional<QString> zoomIndex;
    StayOnTopRequest stayOnTop = StayOnTopRequest::Flip;
    QString backupDir;            // the folder taken, or the fallback
    std::optional<QString> trayMode;
    std::optional<QString> wordWrapMode;
    QString lastBackupTime;
    QString skinDirLine;          // the line as it stands, for the log
    QString skinDir;              // the folder taken, or the fallback
    bool skinTaken = false;       // the line's folder was taken (only then is it loaded as a skin)
    int windowLeft = 0;
    int windowTop = 0;
    QString backupPathCaption;
    std::optional<QString> fontIndex; // "0", "1" or "2" for a known font name
    std::optional<QString> browserMode;
    bool firstRun = false;        // the start marker line is empty
    PluginSlots plugins;
    int pluginLinesRead = 0;      // plugin lines before the damage (0 to 30)
};

ConfigRead read(const QStringList &lines, const QString &programDir);

// The skin folder rule: taken when it exists, differs from programDir + "Skins" and, with "/"
// after it or without, from programDir; otherwise programDir + "Skins", or programDir without
// that folder.
QString skinDirRule(const QString &line, const QString &programDir, bool *taken = nullptr);

// The window keeps the field font as the text of its index.
QString fontIndexFor(const QString &fontName); // "" for an unknown name
QString fontNameFor(const QString &fontIndex); // "" for an unknown index

struct ConfigValues {
    QString currentSite;
    int pageIndex = 0;
    QStringList siteNames;
    QString zoomIndex;
    bool stayOnTop = false;
    QString backupDir;
    QString trayMode;
    QString wordWrapMode;
    QString lastBackupTime;
    QString skinDir;
    int windowLeft = 20;
    int windowTop = 20;
    QString backupPathCaption;
    QString fieldFontName;
    QString browserMode;
    PluginSlots plugins;
};

// The 65 lines that the main program writes.
QStringList compose(const ConfigValues &values);

} // namespace windowconfig
