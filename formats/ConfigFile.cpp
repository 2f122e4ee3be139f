#include "ConfigFile.h"

#include "SiteFile.h"

#include <QDir>
#include <QFileInfo>

namespace configfile {

namespace {

bool folderExists(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// The folder as the rules compare it with the program folder: followed by a "/", even when
// it already ends in one.
QString followedBySlash(const QString &folder) { return folder + QLatin1Char('/'); }

// The number lines; every other line is compared as text.
bool isNumberLine(int line)
{
    return line == CurrentSiteLine || line == CurrentPageLine || line == ZoomIndexLine || line == TrayModeLine
        || line == WordWrapModeLine || line == WindowLeftLine || line == WindowTopLine;
}

} // namespace

QString fileName(const QString &programDir) { return programDir + QStringLiteral("Config.QIV"); }
QString startMarker() { return QStringLiteral("Start! ") + sitefile::versionText(); }

QStringList dataFileNames()
{
    QStringList names{fileName(QString())};
    for (int site = 1; site <= SiteCount; ++site)
        names << sitefile::siteFileName(QString(), QString::number(site));
    return names;
}

QString defaultSiteName(int site)
{
    if (site == 1)
        return QStringLiteral("ToDo");
    return site == 2 ? QStringLiteral("Notizen") : QString();
}

QStringList newFileLines()
{
    QStringList lines;
    for (int i = 0; i < NewFileLineCount; ++i)
        lines << QString();
    lines[CurrentSiteLine] = QStringLiteral("1");
    lines[CurrentPageLine] = QStringLiteral("0");
    lines[FirstSiteNameLine] = defaultSiteName(1);
    lines[FirstSiteNameLine + 1] = defaultSiteName(2);
    const char *defaults[] = {"5", "0", "-", "0", "1", "-", "-", "20", "20", "-", "TNR", "0"};
    for (int i = 0; i < 12; ++i)
        lines[ZoomIndexLine + i] = QString::fromLatin1(defaults[i]);
    return lines;
}

std::optional<int> readNumber(const QString &text)
{
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    if (i == text.size())
        return std::nullopt;
    for (int j = i; j < text.size(); ++j) {
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QString backupDirRule(const QString &line, const QString &programDir, bool *taken)
{
    const bool take = folderExists(line) && followedBySlash(line) != programDir;
    if (taken)
        *taken = take;
    return take ? line : programDir + QStringLiteral("Backup");
}

QString skinDirRule(const QString &line, const QString &programDir, bool *taken)
{
    const QString standard = programDir + QStringLiteral("Skins");
    // The program folder is never a skin, whether or not the line ends in "/": the fallback
    // writes it with its "/", and reading that back as a skin would fail on every other start.
    const bool take = folderExists(line) && line != standard && followedBySlash(line) != programDir
        && line != programDir;
    if (taken)
        *taken = take;
    if (take)
        return line;
    return folderExists(standard) ? standard : programDir;
}

QString fontIndexFor(const QString &fontName)
{
    if (fontName == QLatin1String("Times New Roman"))
        return QStringLiteral("0");
    if (fontName == QLatin1String("Arial"))
        return QStringLiteral("1");
    if (fontName == QLatin1String("Tahoma"))
        return QStringLiteral("2");
    return QString();
}

QString fontNameFor(const QString &fontIndex)
{
    if (fontIndex == QLatin1String("0"))
        return QStringLiteral("Times New Roman");
    if (fontIndex == QLatin1String("1"))
        return QStringLiteral("Arial");
    if (fontIndex == QLatin1String("2"))
        return QStringLiteral("Tahoma");
    return QString();
}

ConfigRead read(const QStringList &lines, const QString &programDir)
{
    ConfigRead r;
    for (int line = 0; line < LineCount; ++line) {
        if (line >= lines.size() || (isNumberLine(line) && !readNumber(lines.at(line)))) {
            r.damagedAt = line;
            break;
        }
    }
    auto at = [&](int line) { return lines.value(line); };
    auto number = [&](int line) { return readNumber(at(line)).value_or(0); };
    auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };

    if (r.reached(CurrentSiteLine) && inRange(number(CurrentSiteLine), 1, SiteCount))
        r.currentSite = QString::number(number(CurrentSiteLine)); // "05" and "+5" name site 5
    if (r.reached(CurrentPageLine) && inRange(number(CurrentPageLine), 0, 6))
        r.pageIndex = number(CurrentPageLine);
    for (int n = 0; n < SiteCount && r.reached(FirstSiteNameLine + n); ++n)
        r.siteNames << at(FirstSiteNameLine + n);
    if (r.reached(ZoomIndexLine) && inRange(number(ZoomIndexLine), 0, 6))
        r.zoomIndex = QString::number(number(ZoomIndexLine));
    if (at(StayOnTopLine) == QLatin1String("0"))
        r.stayOnTop = StayOnTopRequest::Off;
    else if (at(StayOnTopLine) == QLatin1String("1"))
        r.stayOnTop = StayOnTopRequest::On;
    r.backupDir = backupDirRule(at(BackupDirLine), programDir);
    if (r.reached(TrayModeLine) && inRange(number(TrayModeLine), 0, 1))
        r.trayMode = QString::number(number(TrayModeLine));
    if (r.reached(WordWrapModeLine) && inRange(number(WordWrapModeLine), 0, 1))
        r.wordWrapMode = QString::number(number(WordWrapModeLine));
    r.lastBackupTime = at(LastBackupTimeLine);
    r.skinDirLine = at(SkinDirLine);
    r.skinDir = skinDirRule(r.skinDirLine, programDir, &r.skinTaken);
    r.windowLeft = number(WindowLeftLine);
    r.windowTop = number(WindowTopLine);
    r.backupPathCaption = at(BackupPathCaptionLine);
    const QString font = fontIndexFor(at(FieldFontNameLine));
    if (!font.isEmpty())
        r.fontIndex = font;
    const QString browser = at(BrowserModeLine);
    if (browser == QLatin1String("0") || browser == QLatin1String("1"))
        r.browserMode = browser;
    r.firstRun = at(StartMarkerLine).isEmpty();
    for (int i = 0; i < PluginSlotCount; ++i) {
        const int first = FirstPluginLine + 3 * i;
        if (r.reached(first))
            r.plugins[i].name = at(first).left(255);
        if (r.reached(first + 1))
            r.plugins[i].flag = at(first + 1).left(255);
        if (r.reached(first + 2))
            r.plugins[i].target = at(first + 2);
    }
    r.pluginLinesRead = qBound(0, (r.damagedAt < 0 ? LineCount : r.damagedAt) - FirstPluginLine, 3 * PluginSlotCount);
    return r;
}

QStringList compose(const ConfigValues &v)
{
    QStringList lines;
    lines << v.currentSite << QString::number(v.pageIndex);
    for (int n = 0; n < SiteCount; ++n)
        lines << v.siteNames.value(n);
    lines << v.zoomIndex << (v.stayOnTop ? QStringLiteral("1") : QStringLiteral("0")) << v.backupDir << v.trayMode
          << v.wordWrapMode << v.lastBackupTime << v.skinDir << QString::number(v.windowLeft)
          << QString::number(v.windowTop) << v.backupPathCaption << v.fieldFontName << v.browserMode << startMarker();
    for (const PluginSlot &slot : v.plugins)
        lines << slot.name << slot.flag << slot.target;
    return lines;
}

} // namespace configfile
