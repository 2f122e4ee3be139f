/*
 * Turns Config.QIV lines into a ConfigRead and ConfigValues back into lines, going through
 * ConfigLines for each numbered line. read applies each line only up to the first damaged one and
 * checks ranges, leaving refused values empty. The skin-folder and font-index helpers are used
 * both here and by the window.
 */
#include "WindowConfig.h"

#include <QFileInfo>

namespace windowconfig {

using namespace configfile;

QString skinDirRule(const QString &line, const QString &programDir, bool *taken)
{
    const QString standard = programDir + QStringLiteral("Skins");
    const auto folderExists = [](const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); };
    // The program folder is never a skin, whether or not the line ends in "/": the fallback
    // writes it with its "/", and reading that back as a skin would fail on every other start.
    const bool take = folderExists(line) && line != standard && line + QLatin1Char('/') != programDir
        && line != programDir;
    if (taken)
        *taken = take;
    if (take)
        return line;
    // The fallback is the standard Skins folder when it exists, else the program folder itself,
    // which is never taken when read back.
    return folderExists(standard) ? standard : programDir;
}

QString fontIndexFor(const QString &fontName)
{
    const std::optional<int> index = fieldFontIndex(fontName);
    return index ? QString::number(*index) : QString();
}

QString fontNameFor(const QString &fontIndex)
{
    // Only the index as the window writes it names a font: one digit.
    if (fontIndex.size() != 1)
        return QString();
    // The single character is turned into a number by its distance from '0', so "2" asks for font
    // 2.
    return fieldFontName(fontIndex[0].unicode() - '0');
}

ConfigRead read(const QStringList &lines, const QString &programDir)
{
    const ConfigLines file(lines);
    ConfigRead r;
    r.damagedAt = file.firstUnreadable(isNumberLine);
    // A missing or unreadable number counts as 0, which the range checks below then reject where 0
    // is out of range.
    auto number = [&](int line) { return file.number(line).value_or(0); };
    auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };

    if (r.reached(CurrentSiteLine) && inRange(number(CurrentSiteLine), 1, SiteCount))
        r.currentSite = QString::number(number(CurrentSiteLine)); // "05" and "+5" name site 5
    if (r.reached(CurrentPageLine) && inRange(number(CurrentPageLine), 0, 6))
        r.pageIndex = number(CurrentPageLine);
    for (int n = 0; n < SiteCount && r.reached(FirstSiteNameLine + n); ++n)
        r.siteNames << file.siteName(n);
    if (r.reached(ZoomIndexLine) && inRange(number(ZoomIndexLine), 0, 6))
        r.zoomIndex = QString::number(number(ZoomIndexLine));
    // An absent or unreadable flag leaves the request at Flip.
    if (const std::optional<bool> onTop = file.flag(StayOnTopLine))
        r.stayOnTop = *onTop ? StayOnTopRequest::On : StayOnTopRequest::Off;
    // The backup folder, window position, captions and skin line are read without the damage
    // check; only the numbered values above are gated by reached.
    r.backupDir = backupDirRule(file.text(BackupDirLine), programDir);
    if (r.reached(TrayModeLine) && inRange(number(TrayModeLine), 0, 1))
        r.trayMode = QString::number(number(TrayModeLine));
    if (r.reached(WordWrapModeLine) && inRange(number(WordWrapModeLine), 0, 1))
        r.wordWrapMode = QString::number(number(WordWrapModeLine));
    r.lastBackupTime = file.text(LastBackupTimeLine);
    r.skinDirLine = file.text(SkinDirLine);
    r.skinDir = skinDirRule(r.skinDirLine, programDir, &r.skinTaken);
    r.windowLeft = number(WindowLeftLine);
    r.windowTop = number(WindowTopLine);
    r.backupPathCaption = file.text(BackupPathCaptionLine);
    const QString font = fontIndexFor(file.text(FieldFontNameLine));
    if (!font.isEmpty())
        r.fontIndex = font;
    if (file.flag(BrowserModeLine))
        r.browserMode = file.text(BrowserModeLine);
    r.firstRun = file.text(StartMarkerLine).isEmpty();
    file.takePlugins(r.plugins, r.damagedAt);
    // For example, damage at FirstPluginLine + 7 gives 7, and damage before the plugin lines gives
    // 0. An undamaged file gives the lines from FirstPluginLine to LineCount, capped at three
    // lines per slot.
    r.pluginLinesRead = qBound(0, (r.damagedAt < 0 ? LineCount : r.damagedAt) - FirstPluginLine, 3 * PluginSlotCount);
    return r;
}

QStringList compose(const ConfigValues &v)
{
    ConfigLines file;
    file.setText(CurrentSiteLine, v.currentSite);
    file.setNumber(CurrentPageLine, v.pageIndex);
    for (int n = 0; n < SiteCount; ++n)
        file.setText(FirstSiteNameLine + n, v.siteNames.value(n));
    file.setText(ZoomIndexLine, v.zoomIndex);
    file.setFlag(StayOnTopLine, v.stayOnTop);
    file.setText(BackupDirLine, v.backupDir);
    file.setText(TrayModeLine, v.trayMode);
    file.setText(WordWrapModeLine, v.wordWrapMode);
    file.setText(LastBackupTimeLine, v.lastBackupTime);
    file.setText(SkinDirLine, v.skinDir);
    file.setNumber(WindowLeftLine, v.windowLeft);
    file.setNumber(WindowTopLine, v.windowTop);
    file.setText(BackupPathCaptionLine, v.backupPathCaption);
    file.setText(FieldFontNameLine, v.fieldFontName);
    file.setText(BrowserModeLine, v.browserMode);
    // The start marker is written on every save, which read uses to tell a first run from a later
    // one.
    file.setText(StartMarkerLine, startMarker());
    for (int i = 0; i < PluginSlotCount; ++i)
        file.setPlugin(i, v.plugins[i]);
    return file.file();
}

} // namespace windowconfig
