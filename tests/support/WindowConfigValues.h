#pragma once
// What the window keeps of a Config.QIV it read and writes at its next save: a refused line
// leaves the value that the window starts with.

#include "WindowConfig.h"

inline windowconfig::ConfigValues keptByWindow(const windowconfig::ConfigRead &r)
{
    using namespace windowconfig;
    ConfigValues v;
    v.currentSite = r.currentSite.value_or(QStringLiteral("1"));
    v.pageIndex = r.pageIndex.value_or(0);
    v.siteNames = r.siteNames;
    v.zoomIndex = r.zoomIndex.value_or(QStringLiteral("5"));
    v.stayOnTop = r.stayOnTop == StayOnTopRequest::On;
    v.backupDir = r.backupDir;
    v.trayMode = r.trayMode.value_or(QStringLiteral("0"));
    v.wordWrapMode = r.wordWrapMode.value_or(QStringLiteral("1"));
    v.lastBackupTime = r.lastBackupTime;
    v.skinDir = r.skinDir;
    v.windowLeft = r.windowLeft;
    v.windowTop = r.windowTop;
    v.backupPathCaption = r.backupPathCaption;
    v.fieldFontName = fontNameFor(r.fontIndex.value_or(QStringLiteral("0")));
    v.browserMode = r.browserMode.value_or(QStringLiteral("0"));
    v.plugins = r.plugins;
    return v;
}
