// Times a search pass that finds nothing over 20 site files of about 1 MB each: every file
// is read once and scanned, no site is loaded into fields. Then the same through the main
// window: a pass with its only hit in the last site, which loads only that site.
#include "AnsiTextFile.h"
#include "BenchReport.h"
#include "ConfigFile.h"
#include "HeapPages.h"
#include "SiteFile.h"
#include "SiteSearch.h"

#include "Form1.h"
#include "MessageBox.h"
#include "ProgramFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The generated lines hold "ZEBRA" and "streifen" only apart, never this joined word, so the first
// part expects no hit at all.
const QString SearchText = QStringLiteral("zebrastreifen");

sitefile::SiteContent bigSite(int number)
{
    sitefile::SiteContent site;
    for (int i = 0; i < sitefile::HeadingCount; ++i)
        site.headings << QStringLiteral("Überschrift %1 der Seite %2").arg(i + 1).arg(number);
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << QStringLiteral("Seite %1").arg(i + 1);
    // Each text field gets 615 numbered lines of about 70 characters, which comes to the roughly 1
    // MB per file the header speaks of.
    for (int k = 0; k < sitefile::TextFieldCount; ++k) {
        QStringList field;
        for (int i = 0; i < 615; ++i)
            field << QStringLiteral("%1 %2 Grüße aus Köln, Straße ZEBRA und streifen, lorem ipsum dolor")
                         .arg(k, 2, 10, QLatin1Char('0'))
                         .arg(i, 5, 10, QLatin1Char('0'));
        site.fields << field;
    }
    return site;
}

// The window's part of a pass: the open site's fields in memory, every other site pre-scanned.
class FileSites : public sitesearch::SiteAccess {
public:
    // Only a reference to the open site is kept, so that content must outlive the object; in main,
    // `first` outlives every FileSites.
    FileSites(const QString &dir, const sitefile::SiteContent &open) : m_dir(dir), m_open(open) {}
    // Each call counts one scanned site and reads that site's file from disk. It reports true only
    // when the pre-scan says Hit.
    bool enterSite(int site) override
    {
        ++scanned;
        const QString path = sitefile::siteFileName(m_dir, QString::number(site));
        return sitesearch::preScanSiteFile(path, SearchText) == sitesearch::PreScan::Hit;
    }
    // Lines of the open site come from the in-memory copy, never from its file.
    QStringList fieldLines(const QString &fieldName) override { return sitesearch::fieldLinesOf(m_open, fieldName); }
    int scanned = 0;

private:
    QString m_dir;
    const sitefile::SiteContent &m_open;
};

} // namespace

int main(int argc, char *argv[])
{
    // The heap as the program prepares it.
    platform::prepareHeap(platform::HeapReserve);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const QString dir = folder.path() + QLatin1Char('/');
    qint64 bytes = 0;
    sitefile::SiteContent first;
    for (int n = 1; n <= sitesearch::SiteCount; ++n) {
        const sitefile::SiteContent site = bigSite(n);
        const QString path = sitefile::siteFileName(dir, QString::number(n));
        platform::writeAnsiLines(path, sitefile::compose(site));
        bytes += QFileInfo(path).size();
        // The content of site 1 is kept as the site the pass treats as open.
        if (n == 1)
            first = site;
    }
    // The average divides the total of all files by 20.
    std::printf("20 site files, %.2f MB each on average\n", bytes / 20.0 / (1024 * 1024));

    const int runs = 9;
    std::vector<double> scanAll, pass;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        int hits = 0;
        // Each Hit comparison adds 1 through the bool-to-int conversion, so `hits` is the number
        // of files that matched.
        for (int n = 1; n <= sitesearch::SiteCount; ++n)
            hits += sitesearch::preScanSiteFile(sitefile::siteFileName(dir, QString::number(n)), SearchText)
                == sitesearch::PreScan::Hit;
        scanAll.push_back(t.nsecsElapsed() / 1e6);

        // A fresh FileSites each run restarts `scanned` at 0, and a reset state starts the step as
        // for a new search text.
        FileSites sites(dir, first);
        sitesearch::SearchState st;
        sitesearch::resetForNewText(st);
        t.restart();
        const bool found = sitesearch::searchStep(st, SearchText, 1, sites).has_value();
        pass.push_back(t.nsecsElapsed() / 1e6);
        // The expected result is no file hit, no result, and 19 scans: every site but the open
        // one. A mismatch is only printed and does not stop the run.
        if (hits || found || sites.scanned != 19)
            std::printf("unexpected: %d files hit, pass found %d, %d files scanned\n", hits, found, sites.scanned);
    }
    report("pre-scan of all 20 files", scanAll);
    report("pass: open site's fields + 19 pre-scans", pass);

    // Through the window: the open site is 1, the only hit lies in site 20, the last of the pass.
    sitefile::SiteContent last = bigSite(20);
    // Site 20 is rewritten with one extra line in its last field (index 23), the only line in any
    // file holding the joined word.
    last.fields[23].append(QStringLiteral("hier das Zebrastreifen-Ende"));
    platform::writeAnsiLines(sitefile::siteFileName(dir, QStringLiteral("20")), sitefile::compose(last));
    // The config is built by hand: "1" and "0", then 20 site names, which makes 22 lines, the
    // length writeBenchConfig pads to. The tail is the same except for Arial as the font.
    QStringList config = {"1", "0"};
    for (int n = 1; n <= 20; ++n)
        config << QStringLiteral("Site %1").arg(n);
    config << QStringList{"5", "0", "-", "0", "1", "-", "-", "20", "20", "-", "Arial", "0", configfile::startMarker()};
    for (int i = 0; i < 30; ++i)
        config << QString();
    platform::writeAnsiLines(dir + QStringLiteral("Config.QIV"), config);
    // The box hook answers boxes without showing them and must stay alive for the whole window
    // loop.
    platform::BoxTestHook boxes;
    platform::setProgramDirForTest(dir);
    std::vector<double> windowPass;
    int loads = 0;
    for (int r = 0; r < runs; ++r) {
        // Each run builds a new window from the same files, so every pass starts from the same
        // state.
        TForm1 form;
        if (!QTest::qWaitFor([&] { return !form.st.StartupPhase; }, 10000))
            return 1;
        form.control<QLineEdit>(QStringLiteral("EditFind"))->setText(SearchText);
        // The log length is taken before the click, so only "(Load Begin)" lines written by this
        // pass are counted.
        const int logBefore = form.logLines().size();
        QElapsedTimer t;
        t.start();
        form.ButtonFindClick();
        windowPass.push_back(t.nsecsElapsed() / 1e6);
        // `loads` is overwritten each run, so the printed count is the one from the last run.
        loads = form.logLines().mid(logBefore).count(QStringLiteral("(Load Begin)"));
        if (form.st.CurrentSite != QLatin1String("20") || !form.st.SearchHitActive)
            std::printf("unexpected: the hit was not found in site 20\n");
    }
    report("window: pass with the hit in site 20", windowPass);
    std::printf("sites loaded by that pass: %d\n", loads);
    return 0;
}
