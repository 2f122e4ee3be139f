#pragma once
// Config.QIV: its lines in their order, what each holds, the field fonts that a line names and
// the start marker with the program's version. QIV and the configuration dialog read and write
// the file through this model; each keeps its own rules of what a value does. No widgets.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace configfile {

inline constexpr int LineCount = 65;
inline constexpr int SiteCount = 20;
inline constexpr int PluginSlotCount = 10;

enum Line {
    CurrentSiteLine = 0,
    CurrentPageLine = 1,
    FirstSiteNameLine = 2,
    ZoomIndexLine = 22,
    StayOnTopLine = 23,
    BackupDirLine = 24,
    TrayModeLine = 25,
    WordWrapModeLine = 26,
    LastBackupTimeLine = 27,
    SkinDirLine = 28,
    WindowLeftLine = 29,
    WindowTopLine = 30,
    BackupPathCaptionLine = 31,
    FieldFontNameLine = 32,
    BrowserModeLine = 33,
    StartMarkerLine = 34,
    FirstPluginLine = 35,
};

// What a line holds: a whole number, "0" or "1", or any text.
enum class LineType { Number, Flag, Text };

// The file's lines, in order: each run of lines of one meaning and its type.
struct LineRun {
    Line first;
    int count;
    LineType type;
};
inline constexpr LineRun Layout[] = {
    {CurrentSiteLine, 1, LineType::Number},   {CurrentPageLine, 1, LineType::Number},
    {FirstSiteNameLine, SiteCount, LineType::Text}, {ZoomIndexLine, 1, LineType::Number},
    {StayOnTopLine, 1, LineType::Flag},       {BackupDirLine, 1, LineType::Text},
    {TrayModeLine, 1, LineType::Number},      {WordWrapModeLine, 1, LineType::Number},
    {LastBackupTimeLine, 1, LineType::Text},  {SkinDirLine, 1, LineType::Text},
    {WindowLeftLine, 1, LineType::Number},    {WindowTopLine, 1, LineType::Number},
    {BackupPathCaptionLine, 1, LineType::Text}, {FieldFontNameLine, 1, LineType::Text},
    {BrowserModeLine, 1, LineType::Flag},     {StartMarkerLine, 1, LineType::Text},
    {FirstPluginLine, 3 * PluginSlotCount, LineType::Text},
};

constexpr bool layoutCoversTheFile()
{
    int next = 0;
    for (const LineRun &run : Layout) {
        if (run.first != next || run.count < 1)
            return false;
        next += run.count;
    }
    return next == LineCount;
}
static_assert(layoutCoversTheFile(), "the runs of lines follow one another and make the whole file");

LineType lineType(int line);

// The fonts of the text fields, by the index that QIV and the dialog give them.
inline constexpr std::array<const char *, 3> FieldFonts = {"Times New Roman", "Arial", "Tahoma"};
std::optional<int> fieldFontIndex(const QString &name); // none for a name not in the table
QString fieldFontName(int index);                       // "" for an index not in the table

QString fileName(const QString &programDir); // programDir + "Config.QIV"
// The data files of the program folder, the set that a backup holds: "Config.QIV", then the
// site files "01 Site.QIV" to "20 Site.QIV".
QStringList dataFileNames();
// "Start! " and the version text: the program's own, or the one a caller names.
QString startMarker();
QString startMarker(const QString &versionText);

// The name that a new file gives the site ("ToDo", "Notizen"), empty for sites 3 to 20.
QString defaultSiteName(int site);
// The file that a missing Config.QIV is replaced by: 81 lines.
QStringList newFileLines();

// A whole decimal number: an optional sign and digits, nothing else.
std::optional<int> readNumber(const QString &text);

struct PluginSlot {
    QString name;
    QString flag;
    QString target;
};
using PluginSlots = std::array<PluginSlot, PluginSlotCount>;

// The lines of one file, each taken and set in its line's type. A line is set as text too,
// where a reader carries it as it stands.
class ConfigLines {
public:
    ConfigLines();                                 // LineCount empty lines
    explicit ConfigLines(const QStringList &file); // as read; what follows the file is missing

    bool has(int line) const { return line >= 0 && line < m_held; }
    // The first line at which a reader stops: missing, or one that it reads as a number
    // (readsAsNumber) holding no number; -1 for none.
    int firstUnreadable(bool (*readsAsNumber)(int line)) const;

    QString text(int line) const { return m_lines.value(line); }
    std::optional<int> number(int line) const { return readNumber(text(line)); }
    std::optional<bool> flag(int line) const; // "1" or "0"
    QString siteName(int n) const { return text(FirstSiteNameLine + n); } // n from 0
    // The plugin lines before stopAt (all for -1) into their slots, names and flags cut to the 255
    // characters of a short text; the lines from stopAt on leave what the slots held.
    void takePlugins(PluginSlots &into, int stopAt) const;

    void setText(int line, const QString &text);
    void setNumber(int line, int value) { setText(line, QString::number(value)); }
    void setFlag(int line, bool on);
    void setPlugin(int slot, const PluginSlot &plugin);

    // The LineCount lines to write.
    QStringList file() const { return m_lines; }

private:
    QStringList m_lines;
    int m_held = LineCount;
};

// Whether a line is one of the number lines.
bool isNumberLine(int line);

// The backup folder rule that QIV and the dialog share: the folder when it exists and, with
// "/" after it, differs from programDir; otherwise programDir + "Backup".
QString backupDirRule(const QString &line, const QString &programDir, bool *taken = nullptr);

} // namespace configfile
