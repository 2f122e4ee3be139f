#include "ConfigRules.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace configrules {

using namespace configfile;

namespace {

// A choice among the items of a radio group: the number when it names an item, else the
// design item.
int itemFor(int number, int count, int designItem) { return number >= 0 && number < count ? number : designItem; }

} // namespace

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
    ReadOutcome out;
    out.settings = start;
    Settings &s = out.settings;
    // Each step first checks that its line is there; a number line must hold a number.
    auto has = [&](int line) {
        if (line < lines.size())
            return true;
        out.failure = ReadFailure::MissingLine;
        out.failedAt = line;
        return false;
    };
    auto number = [&](int line, int *value) {
        if (!has(line))
            return false;
        const std::optional<int> n = readNumber(lines.at(line));
        if (!n) {
            out.failure = ReadFailure::NotANumber;
            out.failedAt = line;
            return false;
        }
        *value = *n;
        return true;
    };

    if (!has(CurrentSiteLine))
        return out;
    s.currentSite = lines.at(CurrentSiteLine);
    QStringList kept;
    for (int line = CurrentPageLine; line <= CurrentPageLine + KeptLineCount - 1; ++line) {
        if (!has(line)) {
            s.keptLines = kept;
            return out;
        }
        kept << lines.at(line);
    }
    s.keptLines = kept;

    int value = 0;
    if (!number(ZoomIndexLine, &value))
        return out;
    s.zoomItem = itemFor(value, ZoomItemCount, DesignZoomItem);
    if (!has(StayOnTopLine))
        return out;
    s.stayOnTop = lines.at(StayOnTopLine) == QLatin1String("1");
    if (!has(BackupDirLine))
        return out;
    s.backupDir = backupDirRule(lines.at(BackupDirLine), programDir).left(255);
    if (!number(TrayModeLine, &value))
        return out;
    s.trayItem = itemFor(value, 2, 1);
    if (!number(WordWrapModeLine, &value))
        return out;
    s.wordWrapItem = itemFor(value, 2, 1);
    if (!has(LastBackupTimeLine))
        return out;
    s.lastBackupTime = lines.at(LastBackupTimeLine);
    if (!has(SkinDirLine))
        return out;
    s.skinDir = lines.at(SkinDirLine).left(255);
    if (!has(WindowLeftLine))
        return out;
    s.windowLeft = lines.at(WindowLeftLine);
    if (!has(WindowTopLine))
        return out;
    s.windowTop = lines.at(WindowTopLine);
    if (!has(BackupPathCaptionLine))
        return out;
    s.backupPathCaption = lines.at(BackupPathCaptionLine);
    if (!has(FieldFontNameLine))
        return out;
    const QString font = lines.at(FieldFontNameLine);
    s.fontItem = font == QLatin1String("Arial") ? 1 : font == QLatin1String("Tahoma") ? 2 : 0;
    s.fieldFontName = fontNameOfItem(s.fontItem);
    if (!has(BrowserModeLine))
        return out;
    const QString browser = lines.at(BrowserModeLine);
    s.browserItem = browser == QLatin1String("1") ? 1 : 0;
    if (!has(StartMarkerLine))
        return out;
    s.startMarker = lines.at(StartMarkerLine);
    for (int i = 0; i < PluginSlotCount; ++i) {
        const int first = FirstPluginLine + 3 * i;
        if (!has(first))
            return out;
        s.plugins[i].name = lines.at(first).left(255);
        if (!has(first + 1))
            return out;
        s.plugins[i].flag = lines.at(first + 1).left(255);
        if (!has(first + 2))
            return out;
        s.plugins[i].target = lines.at(first + 2);
    }
    return out;
}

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

QStringList compose(const Settings &s, const QString &versionText)
{
    QStringList lines;
    lines << s.currentSite;
    for (int i = 0; i < KeptLineCount; ++i)
        lines << s.keptLines.value(i);
    lines << QString::number(s.zoomItem) << (s.stayOnTop ? QStringLiteral("1") : QStringLiteral("0")) << s.backupDir
          << QString::number(s.trayItem) << QString::number(s.wordWrapItem) << s.lastBackupTime << s.skinDir
          << s.windowLeft << s.windowTop << s.backupPathCaption << s.fieldFontName << QString::number(s.browserItem)
          << QStringLiteral("Start! ") + versionText;
    for (const PluginSlot &slot : s.plugins)
        lines << slot.name << slot.flag << slot.target;
    return lines;
}

QString fontNameOfItem(int item)
{
    switch (item) {
    case 1:
        return QStringLiteral("Arial");
    case 2:
        return QStringLiteral("Tahoma");
    default:
        return QStringLiteral("Times New Roman");
    }
}

int centred(int screenExtent, int dialogExtent)
{
    // The default rounding mode takes halves to the even number.
    return int(std::nearbyint(screenExtent / 2.0 - dialogExtent / 2.0));
}

QString skinCaption(const QString &skinDir, const QString &programDir)
{
    const bool named = !skinDir.isEmpty() && QFileInfo(skinDir).isDir() && skinDir != programDir + QStringLiteral("Skins");
    if (!named)
        return QStringLiteral("Skin: ...");
    QString folder = skinDir;
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return QStringLiteral("Skin: ") + folder.section(QLatin1Char('/'), -1);
}

QString pluginStatus(int slot, const QString &target, bool usable, const QString &installedText,
                     const QString &notInstalledText)
{
    if (usable)
        return installedText + QStringLiteral(":   ") + target;
    if (slot <= 6)
        return notInstalledText + QStringLiteral(":   ") + target;
    return notInstalledText + QStringLiteral("    ") + target;
}

QString pluginCount(int usable, bool german)
{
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
