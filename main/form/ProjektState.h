#pragma once
// The unit-level state of the main window: everything that outlives one handler.

#include "ConfigFile.h"
#include "ZoomSteps.h"

#include <QString>
#include <QStringList>

class TUxColorButton;

struct ProjektState {
    QString ProgramDir;
    QString CurrentSite = QStringLiteral("1");
    QString SiteFilePrefix;
    QString SiteSavedAt;
    QString SiteTextLineCount = QStringLiteral("0");

    bool Modified = false;
    bool Loading = true;
    bool Starting = true;
    bool StartupPhase = true;
    bool MinimizedToTray = false;
    bool FirstRun = false;
    bool SwitchingSite = false;

    // The open site's file exists but could not be read (not a regular file, or too big for
    // the machine): the site is write-protected, and a save must not replace the file.
    bool SiteFileUnreadable = false;
    // Config.QIV exists but could not be read: it is never replaced by what this run holds.
    bool ConfigUnreadable = false;
    // This instance set the open site's lock.
    bool LockTaken = false;
    // The fields hold text typed while another instance held the lock: not in Modified, and
    // not to be dropped without asking.
    bool UntrackedChanges = false;

    int WindowLeft = 20;
    int WindowTop = 20;
    int TodayDay = 1;
    int TodayMonth = 1;
    int TodayYear = 2000;
    QString MonthLabel;

    int SiteButtonWidth = 75;
    int SiteButtonOffset = 9;
    int SelectedSiteButtonOffset = 1;
    int BaseScreenWidth = 1280;
    int BaseScreenHeight = 1024;
    int ZoomScreenWidth = 1280;
    int ZoomScreenHeight = 1024;

    TUxColorButton *SelectedSiteButton = nullptr;
    bool SelectedSiteKnown = false;
    bool ClickPending = false;
    int LastTabClicked = 0;
    bool KeyConsumed = false;
    bool SearchHitActive = false;
    bool NavigatingUp = false;

    // Settings of Config.QIV. The one-character ones start at the values of a new file, so
    // that a refused line never leaves a value that the next write could not read back.
    QString ZoomIndex = QString::number(zoomsteps::DesignStep);
    QString TrayMode = QStringLiteral("0");
    QString WordWrapMode = QStringLiteral("1");
    bool WordWrapOn = true;
    QString BrowserMode = QStringLiteral("0");
    QString FontIndex;
    QString FieldFontName = QStringLiteral("Times New Roman");
    QString BackupDir;
    QString SkinDir;
    QString LastBackupTime;
    QString BackupPathCaption;
    configfile::PluginSlots Plugins;

    // Entries 1 to 5; the start-up sets 2 (site), 3 (page) and 4 (design) to German.
    QStringList ConfirmTexts = QStringList(5, QString());
};
