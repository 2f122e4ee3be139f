#pragma once
// The search over all sites, step by step: the resume state, the search within the fields of
// one site in SearchOrder, the pre-scan of a site file, and the pass over the 20 sites from
// the open one. The window keeps the controls (colours, gauge, buttons, focus, selection);
// everything it decides on is here.

#include "SiteFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace sitesearch {

inline constexpr int SiteCount = 20;
// SearchSite past the last site: the site loop has ended.
inline constexpr int EndOfSites = 22;

// The search's state between steps. SearchHitActive and FindBoxClicked belong to the window,
// which sets SearchHitActive exactly when a step returns a hit.
struct SearchState {
    bool FindResume = false;
    bool SiteHasMatch = false;
    int SearchStartSite = 1;
    int SearchStartPage = 0;
    int SearchSite = 1;
    int SearchField = 1;
    int LastHitSite = 1;
    int LastHitField = 1;
    int LastHitLine = -1;
    int LastHitPos = -1;
};

// A new, non-empty search text (also a site click): the next step starts a new pass.
void resetForNewText(SearchState &st);

// The site that follows in a pass: 20 is followed by 1.
int nextSite(int site);

// An occurrence selected in a field.
struct SearchHit {
    int site = 0;
    int field = 0;     // position in SearchOrder, 1..52
    QString fieldName; // de1..de28, Rich1..Rich24
    int page = 0;      // tab index 0..5 of the field's page
    int line = 0;      // 0-based line in the field
    int pos = 0;       // 1-based position in that line
    int selStart = 0;  // caret position in the field, a line break counting 2
    int selLength = 0; // the search text's length
};

// The lines of a field of the site being searched, by field name: its paragraphs, as the site
// file holds them. A soft wrap is no line break, so a phrase that the field shows over two rows
// is found as the user reads it, and a site file scans as its open fields search.
using FieldLines = std::function<QStringList(const QString &fieldName)>;

// Searches the fields of site SearchSite, from SearchField (or from the last hit when
// FindResume is set) to the end of SearchOrder. Skips the site when SiteHasMatch is clear.
std::optional<SearchHit> searchFields(SearchState &st, const QString &searchText, const FieldLines &lines);
std::optional<SearchHit> searchFields(SearchState &st, const QString &searchText, const sitefile::SiteContent &site);

// The lines of a field in a site's content: a heading is its one line.
QStringList fieldLinesOf(const sitefile::SiteContent &site, const QString &fieldName);

// What the pass needs of the window.
class SiteAccess {
public:
    virtual ~SiteAccess() = default;
    // The pass moves on to the site: it becomes the open site, its file is pre-scanned and,
    // when the scan finds the text, loaded into the fields. Returns the scan's answer.
    virtual bool enterSite(int site) = 0;
    // The site gave no hit.
    virtual void leaveSite(int site) { Q_UNUSED(site); }
    // The lines of a field of the open site.
    virtual QStringList fieldLines(const QString &fieldName) = 0;
};

// One search step from the open site currentSite (1..20): continues after the last hit, or
// starts a new pass. Returns the next hit, or none when the pass has ended without one; the
// window then shows SearchStartSite on SearchStartPage again.
std::optional<SearchHit> searchStep(SearchState &st, const QString &searchText, int currentSite,
                                    SiteAccess &sites);

// Whether an ANSI site file's bytes hold the search text on some line (a to z compared
// without regard to case). Takes the bytes by value to fold them in place.
bool bytesHoldText(QByteArray bytes, const QString &searchText);

enum class PreScan { Hit, NoHit, Unreadable };

// Reads the site file whole, once, and scans it; no site is loaded. A file that is not a
// regular file, or too big for the machine to hold, is Unreadable and is not read.
PreScan preScanSiteFile(const QString &path, const QString &searchText);

} // namespace sitesearch
