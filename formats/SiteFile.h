#pragma once
// The format of a site file: 38 description lines, the end-of-description marker, the lines
// of the 24 text fields with "____k" between field k and k + 1, and the end-of-file marker.
// Pure rules, no widgets.

#include <QList>
#include <QString>
#include <QStringList>

namespace sitefile {

inline constexpr int HeadingCount = 28;
inline constexpr int PageCount = 6;
inline constexpr int TextFieldCount = 24;
inline constexpr int DescriptionLineCount = 38;
// The lines of a site whose text fields are all empty.
inline constexpr int EmptySiteLineCount = 63;

inline constexpr int FirstPageNameLine = 28;
inline constexpr int VersionLine = 34;
inline constexpr int SavedAtLine = 35;
inline constexpr int CalendarShownLine = 36;
inline constexpr int SiteDesignLine = 37;

QString versionText();       // "V " and the program's version
QString endOfDescMarker();   // "@@@END OF DESC@@@"
QString endOfFileMarker();   // "@@@END OF FILE@@@"
QString fieldSeparator(int k); // "____" + k
QString unnamedPage();       // " - "

// "0" for sites below 10, else empty; white space around the number is passed over.
QString siteFilePrefix(const QString &currentSite);
QString siteFileName(const QString &programDir, const QString &currentSite);

struct SiteContent {
    QStringList headings;   // 28 first lines of de1 .. de28
    QStringList pageNames;  // 6 tab captions
    QString savedAt;
    bool calendarShown = false;
    bool standardDesign = true;
    QList<QStringList> fields; // 24 text fields, each its lines
};

// The lines of a site file in the order of the format.
QStringList compose(const SiteContent &site);

// Line i of the file, or an empty text where the file is shorter.
QString lineAt(const QStringList &lines, int i);

// Whether a line would be taken for a marker (letter case ignored).
bool looksLikeMarker(const QString &line);
// A line as it is stored: one that would be taken for a marker gets a trailing blank, so that
// typed text never cuts the file.
QString storedLine(const QString &line);

struct CutSite {
    QList<QStringList> fields; // the 24 text fields
    // The file is not as written: a marker missing or out of place, lines after the end
    // marker, a marker text among the lines. No line is dropped even then.
    bool damaged = false;
};

// The 24 runs of lines between the markers. Each marker is the first line after the one
// before it that equals it (the end-of-description marker is looked for from line 38 first);
// a missing marker lets the field before it run on to the next marker found, so that every
// line after the description block lands in some field, in file order. For a file as written
// this is the plain rule: the first line of the file equal to each marker.
CutSite cutSite(const QStringList &lines);
QList<QStringList> cutFields(const QStringList &lines);

// The print preview's cut, plainer than the window's and kept apart from it on purpose: each
// marker is the first line of the whole file that equals it, only a to z compared without
// regard to case; a missing opening marker stands before line 0, and a missing closing marker,
// or one that does not come after the opening marker, gives no lines. Field 24 runs from
// "____23" both to a "____24" line and to the end marker. For a file as written both cuts
// agree; for a damaged one the preview may show lines that the window puts elsewhere.
QStringList previewFieldLines(const QStringList &lines, int k);

// The file's line count minus 63 in decimal, "0" when negative.
QString textLineCount(qsizetype fileLineCount);

// The provisional file of the missing-file path: 28 lines "1", six " - ", seven "1".
QStringList missingFileLines();

} // namespace sitefile
