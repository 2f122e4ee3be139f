// Times a search pass that finds nothing over 20 site files of about 1 MB each: every file
// is read once and scanned, no site is loaded into fields.
#include "AnsiTextFile.h"
#include "BenchReport.h"
#include "SiteFile.h"
#include "SiteSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString SearchText = QStringLiteral("zebrastreifen");

sitefile::SiteContent bigSite(int number)
{
    sitefile::SiteContent site;
    for (int i = 0; i < sitefile::HeadingCount; ++i)
        site.headings << QStringLiteral("Überschrift %1 der Seite %2").arg(i + 1).arg(number);
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << QStringLiteral("Seite %1").arg(i + 1);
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
    FileSites(const QString &dir, const sitefile::SiteContent &open) : m_dir(dir), m_open(open) {}
    bool enterSite(int site) override
    {
        ++scanned;
        const QString path = sitefile::siteFileName(m_dir, QString::number(site));
        return sitesearch::preScanSiteFile(path, SearchText) == sitesearch::PreScan::Hit;
    }
    QStringList fieldLines(const QString &fieldName) override { return sitesearch::fieldLinesOf(m_open, fieldName); }
    int scanned = 0;

private:
    QString m_dir;
    const sitefile::SiteContent &m_open;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString dir = folder.path() + QLatin1Char('/');
    qint64 bytes = 0;
    sitefile::SiteContent first;
    for (int n = 1; n <= sitesearch::SiteCount; ++n) {
        const sitefile::SiteContent site = bigSite(n);
        const QString path = sitefile::siteFileName(dir, QString::number(n));
        platform::writeAnsiLines(path, sitefile::compose(site));
        bytes += QFileInfo(path).size();
        if (n == 1)
            first = site;
    }
    std::printf("20 site files, %.2f MB each on average\n", bytes / 20.0 / (1024 * 1024));

    const int runs = 9;
    std::vector<double> scanAll, pass;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        int hits = 0;
        for (int n = 1; n <= sitesearch::SiteCount; ++n)
            hits += sitesearch::preScanSiteFile(sitefile::siteFileName(dir, QString::number(n)), SearchText)
                == sitesearch::PreScan::Hit;
        scanAll.push_back(t.nsecsElapsed() / 1e6);

        FileSites sites(dir, first);
        sitesearch::SearchState st;
        sitesearch::resetForNewText(st);
        t.restart();
        const bool found = sitesearch::searchStep(st, SearchText, 1, sites).has_value();
        pass.push_back(t.nsecsElapsed() / 1e6);
        if (hits || found || sites.scanned != 19)
            std::printf("unexpected: %d files hit, pass found %d, %d files scanned\n", hits, found, sites.scanned);
    }
    report("pre-scan of all 20 files", scanAll);
    report("pass: open site's fields + 19 pre-scans", pass);
    return 0;
}
