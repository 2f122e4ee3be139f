/*
 * The print preview's text for a site, built without any widget. inhaltGenerieren writes a title
 * block, then walks the six pages. For each page it can add a header group, and through printTest
 * it appends each of the page's text fields with its title and rule lines, skipping fields that
 * hold next to nothing. The switch and header words sit in one process-wide PageTexts that
 * useGermanPageTexts overwrites. buttonPlaces places the four buttons from the preview's size and
 * the mode.
 */
#include "PrintContent.h"

#include "SiteFile.h"

namespace printcontent {

namespace {

// Pages of the site and their text fields with the heading line that titles each.
struct PageFields {
    int first;
    int last;
    // Example: field 7 on the third page has offset 2, so its title is heading 9, which is puffer
    // index 8.
    int headingOffset; // title of field k is heading k + offset (1-based)
};
// The six pages cover fields 1 to 24 without gaps or overlap.
const PageFields pages[6] = {{1, 5, 1}, {6, 6, 1}, {7, 11, 2}, {12, 16, 3}, {17, 21, 4}, {22, 24, 4}};

void addPageHeader(QStringList &preview, int page, const QString &pageWord, const QString &pageName)
{
    preview << QStringLiteral(" ");
    // The first page gets one blank line before its rule, every later page two.
    if (page > 1)
        preview << QStringLiteral(" ");
    preview << ruleLS();
    QString header;
    // Pages 1 and 2 pad the bracket differently from pages 3 to 6, e.g. "[   Page  1   ]" against
    // "[    Page  3    ]".
    if (page == 1)
        header = QStringLiteral("[   ") + pageWord + QStringLiteral("  1   ]");
    else if (page == 2)
        header = QStringLiteral("[    ") + pageWord + QStringLiteral("  2   ]");
    else
        header = QStringLiteral("[    ") + pageWord + QStringLiteral("  ") + QString::number(page) +
                 QStringLiteral("    ]");
    preview << header + QString(56, QLatin1Char(' ')) + pageName;
    preview << ruleLS() << QStringLiteral(" ") << QStringLiteral(" ");
}

} // namespace

PrintMode printMode(const QString &name)
{
    if (name == QLatin1String("All"))
        return PrintMode::All;
    if (name == QLatin1String("Memo"))
        return PrintMode::Memo;
    return PrintMode::Other;
}

PageTexts &pageTexts()
{
    // One instance for the process, created at the first call; a German call changes it for every
    // later call.
    static PageTexts texts;
    return texts;
}

void useGermanPageTexts()
{
    PageTexts &t = pageTexts();
    t.pagesOff = QStringLiteral("Seitentrennung aus");
    t.showPages = QStringLiteral("Seiten trennen");
    t.page = QStringLiteral("Seite");
}

QString ruleLN() { return QString(47, QLatin1Char('_')); }
QString ruleLP() { return QString(73, QLatin1Char('.')); }

QString ruleLS()
{
    // One tilde plus 50 " ~" pairs: 101 characters.
    QString line = QStringLiteral("~");
    for (int i = 1; i < 51; ++i)
        line += QStringLiteral(" ~");
    return line;
}

bool siteFilePath(const QString &programDir, const QString &siteNumber, QString *path)
{
    bool isNumber = false;
    // Surrounding blanks are accepted for the check, but siteFileName gets the site number as
    // given, blanks included.
    siteNumber.trimmed().toInt(&isNumber);
    if (!isNumber)
        return false;
    *path = sitefile::siteFileName(programDir, siteNumber);
    return true;
}

QStringList fieldLines(const QStringList &puffer, int k) { return sitefile::previewFieldLines(puffer, k); }

void printTest(QStringList &preview, const QStringList &puffer, int k, const QString &title)
{
    const QStringList joinPuffer = fieldLines(puffer, k);
    qsizetype length = 0;
    // Each line counts its length plus 2. One line "x" gives 3 and is skipped, "xy" gives 4 and is
    // printed, and so do two empty lines.
    for (const QString &line : joinPuffer)
        length += line.size() + 2;
    if (joinPuffer.isEmpty() || length <= 3)
        return;
    preview << ruleLN();
    // A title is printed only when longer than one character and not two blanks.
    if (title.size() > 1 && title != QLatin1String("  "))
        preview << title << ruleLP();
    preview += joinPuffer;
    preview << QStringLiteral(" ") << QStringLiteral(" ");
}

QStringList inhaltGenerieren(const QStringList &puffer, const QString &siteName, const QString &siteNumber,
                             bool pageHeaders, const QString &pageWord)
{
    QStringList preview;
    preview << QStringLiteral("    ") + siteName + QStringLiteral("     [Site ") + siteNumber + QStringLiteral("]");
    const QString colons = QStringLiteral("   ") + QString(33, QLatin1Char(':'));
    preview << colons << colons << QStringLiteral(" ");
    for (int p = 1; p <= 6; ++p) {
        // Page names follow the 28 headings in the file; missing lines read as empty.
        if (pageHeaders)
            addPageHeader(preview, p, pageWord, puffer.value(sitefile::FirstPageNameLine + p - 1));
        const PageFields &page = pages[p - 1];
        for (int k = page.first; k <= page.last; ++k)
            printTest(preview, puffer, k, puffer.value(k + page.headingOffset - 1));
    }
    return preview;
}

ButtonPlaces buttonPlaces(int previewWidth, int previewHeight, PrintMode mode)
{
    ButtonPlaces places;
    // All four buttons hang from the right edge: 180 pixels in from it.
    const int switchLeft = previewWidth - 180;
    // The design heights, kept when the mode builds no preview.
    int switchTop = 362;
    int rowTop = 330;
    if (mode == PrintMode::All) {
        // Example: a 600x400 preview gives the switch at (420, 362) and the row at 330, with Setup
        // at 420, Abort at 502 and Print at 339. These are the design heights, reached at a
        // preview height of 400.
        switchTop = previewHeight - 38;
        rowTop = switchTop - 32;
    } else if (mode == PrintMode::Memo) {
        // Memo puts the row at the bottom; the hidden switch keeps the design height of 362.
        rowTop = previewHeight - 38;
        places.switchShown = false;
    }
    places.btnPrintSwitch = QPoint(switchLeft, switchTop);
    places.buttonSetup = QPoint(switchLeft, rowTop);
    places.printAbort = QPoint(switchLeft + 82, rowTop);
    places.printButton = QPoint(switchLeft - 81, rowTop);
    return places;
}

} // namespace printcontent
