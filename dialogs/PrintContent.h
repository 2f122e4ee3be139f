#pragma once
// What the print preview shows, without any widget: the preview of a whole site built from
// the lines of its site file, the page texts of the process, and where the buttons go.

#include <QPoint>
#include <QString>
#include <QStringList>

namespace printcontent {

enum class PrintMode { All, Memo, Other };
PrintMode printMode(const QString &name); // compared exactly

// The switch captions and the word of the page header lines. They start in English; once a
// call in German has replaced them they stay German for the life of the process.
struct PageTexts {
    QString pagesOff = QStringLiteral("Pages Off");
    QString showPages = QStringLiteral("Show Pages");
    QString page = QStringLiteral("Page");
};
PageTexts &pageTexts();
void useGermanPageTexts();

// The rule lines.
QString ruleLN();
QString ruleLP();
QString ruleLS();

// The site file of a site number; false when the number is not a whole number.
bool siteFilePath(const QString &programDir, const QString &siteNumber, QString *path);

// The lines of text field k (1 to 24) as the preview cuts the site file's lines.
QStringList fieldLines(const QStringList &puffer, int k);

// Appends field k with its title to the preview, when it holds more than a blank.
void printTest(QStringList &preview, const QStringList &puffer, int k, const QString &title);

// The whole preview of a site; pageHeaders adds the header group of each of the six pages.
QStringList inhaltGenerieren(const QStringList &puffer, const QString &siteName, const QString &siteNumber,
                             bool pageHeaders, const QString &pageWord);

// Where the four buttons stand for a preview of the given size; the switch shows only in "All".
struct ButtonPlaces {
    QPoint printButton;
    QPoint buttonSetup;
    QPoint printAbort;
    QPoint btnPrintSwitch;
    bool switchShown = true;
};
ButtonPlaces buttonPlaces(int previewWidth, int previewHeight, PrintMode mode);

} // namespace printcontent
