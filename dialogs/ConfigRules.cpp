/*
 * Turns the lines of Config.QIV into Settings and back, and supplies the small captions, names and
 * numbers the dialog's pages show. carriedOver resets the control choices of an earlier Settings
 * to the design values. read lays the file over those start settings: it finds the first line it
 * cannot take, records where and why, and then takes each field only when reached() says its line
 * comes before that stop. Every later field keeps the value it had in start. unopenable gives the
 * outcome for a file that could not be opened. compose writes every field back by line through
 * ConfigLines.
 */
#include "ConfigRules.h"

#include "ZoomSteps.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace configrules {

using namespace configfile;

namespace {

// A choice among the items of a radio group: the number when it names an item, else the
// design item.
int itemFor(int number, int count, int designItem) { return number >= 0 && number < count ? number : designItem; }

// The lines of the dialog's own choices: the only ones it reads as numbers.
bool readsAsNumber(int line) { return line == ZoomIndexLine || line == TrayModeLine || line == WordWrapModeLine; }

} // namespace

// Everything of the earlier call is copied, then each control choice is taken from a default-built
// Settings. For example, an earlier zoomItem of 3 goes back to the design step, while skinDir and
// the plugin slots carry over unchanged.
Settings carriedOver(const Settings &earlier)
{
    Settings s = earlier;
    const Settings design;
    s.zoomItem = design.zoomItem;
    s.stayOnTop = design.stayOnTop;
    s.trayItem = design.trayItem;
    s.wordWrapItem = design.wordWrapItem;
    s.fontItem = design.fontItem;
    s.browserItem = design.browserItem;
    s.backupPathCaption = design.backupPathCaption;
    return s;
}

ReadOutcome read(const QStringList &lines, const QString &programDir, const Settings &start)
{
    const ConfigLines file(lines);
    ReadOutcome out;
    out.settings = start;
    Settings &s = out.settings;
    // Reading stops at the first missing line or number line that is no number; the lines that
    // the dialog only carries are never numbers to it.
    out.failedAt = file.firstUnreadable(readsAsNumber);
    // A stop line that exists in the file can only have failed the number test, so it is
    // NotANumber. A stop beyond the file's end is MissingLine.
    if (out.failedAt >= 0)
        out.failure = file.has(out.failedAt) ? ReadFailure::NotANumber : ReadFailure::MissingLine;
    // reached() is true when nothing failed or when the line lies before failedAt. A stop at or
    // before the site line therefore leaves every field as start had it.
    if (!out.reached(CurrentSiteLine))
        return out;
    s.currentSite = file.text(CurrentSiteLine);
    // The kept lines are replaced as far as the file reaches.
    s.keptLines.clear();
    for (int line = CurrentPageLine; line < CurrentPageLine + KeptLineCount && out.reached(line); ++line)
        s.keptLines << file.text(line);

    if (out.reached(ZoomIndexLine))
        s.zoomItem = itemFor(*file.number(ZoomIndexLine), zoomsteps::StepCount, zoomsteps::DesignStep);
    if (out.reached(StayOnTopLine))
        s.stayOnTop = file.flag(StayOnTopLine).value_or(false);
    if (out.reached(BackupDirLine))
        s.backupDir = backupDirRule(file.text(BackupDirLine), programDir).left(255);
    if (out.reached(TrayModeLine))
        s.trayItem = itemFor(*file.number(TrayModeLine), 2, 1);
    if (out.reached(WordWrapModeLine))
        s.wordWrapItem = itemFor(*file.number(WordWrapModeLine), 2, 1);
    if (out.reached(LastBackupTimeLine))
        s.lastBackupTime = file.text(LastBackupTimeLine);
    if (out.reached(SkinDirLine))
        s.skinDir = file.text(SkinDirLine).left(255);
    if (out.reached(WindowLeftLine))
        s.windowLeft = file.text(WindowLeftLine);
    if (out.reached(WindowTopLine))
        s.windowTop = file.text(WindowTopLine);
    if (out.reached(BackupPathCaptionLine))
        s.backupPathCaption = file.text(BackupPathCaptionLine);
    if (out.reached(FieldFontNameLine)) {
        // A name the table does not hold is the first font.
        s.fontItem = fieldFontIndex(file.text(FieldFontNameLine)).value_or(0);
        s.fieldFontName = fontNameOfItem(s.fontItem);
    }
    if (out.reached(BrowserModeLine))
        s.browserItem = file.flag(BrowserModeLine).value_or(false) ? 1 : 0;
    if (out.reached(StartMarkerLine))
        s.startMarker = file.text(StartMarkerLine);
    file.takePlugins(s.plugins, out.failedAt);
    return out;
}

// failedAt is CurrentSiteLine, so reached() holds only for lines before it. The site line and
// everything after it keep their start values, apart from the site name and kept lines cleared
// here.
ReadOutcome unopenable(const Settings &start)
{
    ReadOutcome out;
    out.settings = start;
    out.settings.currentSite.clear();
    out.settings.keptLines = QStringList(KeptLineCount, QString());
    out.failure = ReadFailure::Unopenable;
    out.failedAt = CurrentSiteLine;
    return out;
}

// The start marker is built from versionText, so a marker read from the file is not written back.
// Control choices go out as numbers or flags, and everything else as text.
QStringList compose(const Settings &s, const QString &versionText)
{
    ConfigLines file;
    file.setText(CurrentSiteLine, s.currentSite);
    for (int i = 0; i < KeptLineCount; ++i)
        file.setText(CurrentPageLine + i, s.keptLines.value(i));
    file.setNumber(ZoomIndexLine, s.zoomItem);
    file.setFlag(StayOnTopLine, s.stayOnTop);
    file.setText(BackupDirLine, s.backupDir);
    file.setNumber(TrayModeLine, s.trayItem);
    file.setNumber(WordWrapModeLine, s.wordWrapItem);
    file.setText(LastBackupTimeLine, s.lastBackupTime);
    file.setText(SkinDirLine, s.skinDir);
    file.setText(WindowLeftLine, s.windowLeft);
    file.setText(WindowTopLine, s.windowTop);
    file.setText(BackupPathCaptionLine, s.backupPathCaption);
    file.setText(FieldFontNameLine, s.fieldFontName);
    file.setNumber(BrowserModeLine, s.browserItem);
    file.setText(StartMarkerLine, startMarker(versionText));
    for (int i = 0; i < PluginSlotCount; ++i)
        file.setPlugin(i, s.plugins[i]);
    return file.file();
}

QString fontNameOfItem(int item)
{
    // An item the group does not hold is the first font.
    const QString name = fieldFontName(item);
    // Any item for which fieldFontName returns an empty name falls back to the name of item 0.
    return name.isEmpty() ? fieldFontName(0) : name;
}

// Worked example: screen 1024 and dialog 501 give 512 - 250.5 = 261.5, which rounds to 262. A
// dialog of 503 gives 260.5, which rounds to 260.
int centred(int screenExtent, int dialogExtent)
{
    // The default rounding mode takes halves to the even number.
    return int(std::nearbyint(screenExtent / 2.0 - dialogExtent / 2.0));
}

QString skinCaption(const QString &skinDir, const QString &programDir)
{
    // Three cases fall back to the plain caption: an empty path, a path that is not an existing
    // folder, and the exact string programDir + "Skins". The comparison is textual, so the same
    // folder written with a trailing slash counts as named.
    const bool named = !skinDir.isEmpty() && QFileInfo(skinDir).isDir() && skinDir != programDir + QStringLiteral("Skins");
    if (!named)
        return QStringLiteral("Skin: ...");
    QString folder = skinDir;
    // Trailing slashes are stripped, keeping at least one character, so the last section is the
    // folder itself. For example, "C:/QIV/Skins/Blue/" gives "Skin: Blue".
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QStringLiteral("Skin: ") + folder.section(QLatin1Char('/'), -1);
}

QString pluginStatus(int slot, const QString &target, bool usable, const QString &installedText,
                     const QString &notInstalledText)
{
    if (usable)
        return installedText + QStringLiteral(":   ") + target;
    // Slots 1 to 6 put a colon before the target; slots 7 to 10 use four spaces instead. For
    // example, slot 8 with an empty target gives notInstalledText followed by four spaces.
    if (slot <= 6)
        return notInstalledText + QStringLiteral(":   ") + target;
    return notInstalledText + QStringLiteral("    ") + target;
}

QString pluginCount(int usable, bool german)
{
    // For example, 3 usable slots in German give "3 / 10 Plugins installiert".
    return QString::number(usable)
         + (german ? QStringLiteral(" / 10 Plugins installiert") : QStringLiteral(" / 10 Plugins installed"));
}

QString droppedName(const QString &path)
{
    QString file = path;
    while (file.size() > 1 && file.endsWith(QLatin1Char('/')))
        file.chop(1);
    QString name = file.section(QLatin1Char('/'), -1);
    if (name.size() > 6)
        name.chop(4);
    return name;
}

QString startTarget(const QString &target)
{
    return target.contains(QLatin1Char('@')) ? QStringLiteral("Mailto:") + target : target;
}

} // namespace configrules
