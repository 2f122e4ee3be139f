/*
 * Models Config.QIV as a fixed run of 65 lines whose types come from the Layout table, with
 * readers and writers for text, numbers, flags, site names and plugin triples. ConfigLines pads a
 * short file to 65 lines but remembers how many lines were really read, so has and firstUnreadable
 * can tell a missing line from an empty one. newFileLines builds the default file through the same
 * setters and pads it to 81 lines. Helpers map field font names to indexes, build file names and
 * the start marker, and apply the shared backup folder rule.
 */
#include "ConfigFile.h"

#include "SiteFile.h"
#include "ZoomSteps.h"

#include <QDir>
#include <QFileInfo>

namespace configfile {

namespace {

// The file that replaces a missing one holds lines past the 65 that are read, all empty.
constexpr int NewFileLineCount = 81;

// An empty path is rejected before any file lookup.
bool folderExists(const QString &path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

} // namespace

LineType lineType(int line)
{
    for (const LineRun &run : Layout) {
        if (line >= run.first && line < run.first + run.count)
            return run.type;
    }
    // Lines outside 0 to 64 count as text.
    return LineType::Text;
}

bool isNumberLine(int line) { return lineType(line) == LineType::Number; }

std::optional<int> fieldFontIndex(const QString &name)
{
    for (int i = 0; i < int(FieldFonts.size()); ++i) {
        if (name == QLatin1String(FieldFonts[i]))
            return i;
    }
    return std::nullopt;
}

QString fieldFontName(int index)
{
    // A negative or too large index gives an empty name instead of reading past the table.
    return index >= 0 && index < int(FieldFonts.size()) ? QString::fromLatin1(FieldFonts[index]) : QString();
}

QString fileName(const QString &programDir) { return programDir + QStringLiteral("Config.QIV"); }
QString startMarker() { return startMarker(sitefile::versionText()); }
QString startMarker(const QString &versionText) { return QStringLiteral("Start! ") + versionText; }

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
    // Any other number, 0 and negatives included, gives an empty name.
    return site == 2 ? QStringLiteral("Notizen") : QString();
}

QStringList newFileLines()
{
    ConfigLines c;
    c.setNumber(CurrentSiteLine, 1);
    c.setNumber(CurrentPageLine, 0);
    c.setText(FirstSiteNameLine, defaultSiteName(1));
    c.setText(FirstSiteNameLine + 1, defaultSiteName(2));
    c.setNumber(ZoomIndexLine, zoomsteps::DesignStep);
    c.setFlag(StayOnTopLine, false);
    c.setText(BackupDirLine, QStringLiteral("-"));
    c.setNumber(TrayModeLine, 0);
    c.setNumber(WordWrapModeLine, 1);
    c.setText(LastBackupTimeLine, QStringLiteral("-"));
    c.setText(SkinDirLine, QStringLiteral("-"));
    c.setNumber(WindowLeftLine, 20);
    c.setNumber(WindowTopLine, 20);
    c.setText(BackupPathCaptionLine, QStringLiteral("-"));
    // A name of no field font: the fields keep the font they have.
    c.setText(FieldFontNameLine, QStringLiteral("TNR"));
    c.setFlag(BrowserModeLine, false);
    // Lines left unset, such as the start marker and all plugin lines, stay empty; the list is
    // then padded from 65 to 81 lines.
    QStringList lines = c.file();
    while (lines.size() < NewFileLineCount)
        lines << QString();
    return lines;
}

std::optional<int> readNumber(const QString &text)
{
    int i = 0;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    // A lone sign or an empty text is no number: for "-", i reaches the size, and for "", i stays
    // at 0, which is the size.
    if (i == text.size())
        return std::nullopt;
    for (int j = i; j < text.size(); ++j) {
        if (text[j] < QLatin1Char('0') || text[j] > QLatin1Char('9'))
            return std::nullopt;
    }
    // The digit scan has already rejected every other character, so toInt fails here only for a
    // value beyond int range, such as "99999999999", which gives none.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

ConfigLines::ConfigLines() : m_lines(LineCount, QString()) {}

ConfigLines::ConfigLines(const QStringList &file) : m_lines(file.mid(0, LineCount)), m_held(int(m_lines.size()))
{
    while (m_lines.size() < LineCount)
        m_lines << QString();
}

int ConfigLines::firstUnreadable(bool (*readsAsNumber)(int line)) const
{
    for (int line = 0; line < LineCount; ++line) {
        // A missing line stops the reader even when it is a text line, so for the 30-line file
        // above the answer is at most 30.
        if (!has(line) || (readsAsNumber(line) && !number(line)))
            return line;
    }
    return -1;
}

std::optional<bool> ConfigLines::flag(int line) const
{
    const QString t = text(line);
    if (t == QLatin1String("1"))
        return true;
    if (t == QLatin1String("0"))
        return false;
    return std::nullopt;
}

void ConfigLines::takePlugins(PluginSlots &into, int stopAt) const
{
    const auto reached = [stopAt](int line) { return stopAt < 0 || line < stopAt; };
    for (int i = 0; i < PluginSlotCount; ++i) {
        const int first = FirstPluginLine + 3 * i;
        if (reached(first))
            into[i].name = text(first).left(255);
        if (reached(first + 1))
            into[i].flag = text(first + 1).left(255);
        if (reached(first + 2))
            into[i].target = text(first + 2);
    }
}

void ConfigLines::setText(int line, const QString &text)
{
    // Out-of-range lines are ignored, so a plugin slot whose lines pass 64 writes nothing there.
    if (line >= 0 && line < LineCount)
        m_lines[line] = text;
}

void ConfigLines::setFlag(int line, bool on) { setText(line, on ? QStringLiteral("1") : QStringLiteral("0")); }

void ConfigLines::setPlugin(int slot, const PluginSlot &plugin)
{
    const int first = FirstPluginLine + 3 * slot;
    setText(first, plugin.name);
    setText(first + 1, plugin.flag);
    setText(first + 2, plugin.target);
}

QString backupDirRule(const QString &line, const QString &programDir, bool *taken)
{
    // The folder as compared with the program folder is followed by a "/", even when it
    // already ends in one.
    const bool take = folderExists(line) && line + QLatin1Char('/') != programDir;
    if (taken)
        *taken = take;
    // Example: with programDir "/opt/q/", the line "/opt/q" compares as "/opt/q/", is refused and
    // gives "/opt/q/Backup"; an existing "/data/bk" is returned as it stands.
    return take ? line : programDir + QStringLiteral("Backup");
}

} // namespace configfile
