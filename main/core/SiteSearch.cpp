#include "SiteSearch.h"

#include "AnsiTextFile.h"
#include "AsciiCase.h"
#include "LinePositions.h"
#include "NoteFields.h"

#include <algorithm>

namespace sitesearch {

namespace {

void forgetLastHit(SearchState &st)
{
    st.LastHitPos = -1;
    st.LastHitLine = -1;
}

struct LineHit {
    int line = 0;
    int pos = 0; // 1-based
};

// The first occurrence of the upper-cased search text in the field's lines from firstLine on.
// On the line of the last hit it is looked for behind that hit's first character, however long
// the line: every later occurrence, an overlapping one too, comes in its turn.
std::optional<LineHit> searchLines(const SearchState &st, const QStringList &lines, const QString &upperText,
                                   int firstLine)
{
    for (int i = std::max(firstLine, 0); i < lines.size(); ++i) {
        const QString upperLine = asciicase::upperAsciiOnly(lines.at(i));
        const qsizetype from = i == st.LastHitLine ? std::max(st.LastHitPos, 0) : 0;
        const qsizetype at = upperLine.indexOf(upperText, from);
        if (at >= 0)
            return LineHit{i, int(at) + 1};
    }
    return std::nullopt;
}

} // namespace

void resetForNewText(SearchState &st)
{
    st.FindResume = false;
    forgetLastHit(st);
    st.LastHitField = 1;
    st.SearchField = 1;
}

int nextSite(int site)
{
    return site >= SiteCount ? 1 : site + 1;
}

std::optional<SearchHit> searchFields(SearchState &st, const QString &searchText, const FieldLines &lines)
{
    if (st.FindResume)
        st.SearchField = st.LastHitField;
    const QString upperText = asciicase::upperAsciiOnly(searchText);
    if (st.SiteHasMatch && !upperText.isEmpty()) {
        for (; st.SearchField <= notefields::FieldCount; ++st.SearchField) {
            const QString name = notefields::searchOrderField(st.SearchField);
            const QStringList fieldLines = lines(name);
            const int firstLine = st.FindResume ? st.LastHitLine : 0;
            st.FindResume = false;
            if (const std::optional<LineHit> found = searchLines(st, fieldLines, upperText, firstLine)) {
                st.LastHitLine = found->line;
                st.LastHitPos = found->pos;
                st.FindResume = true;
                st.LastHitField = st.SearchField;
                st.LastHitSite = st.SearchSite;
                SearchHit hit;
                hit.site = st.SearchSite;
                hit.field = st.SearchField;
                hit.fieldName = name;
                hit.page = notefields::searchOrderPage(st.SearchField);
                hit.line = found->line;
                hit.pos = found->pos;
                hit.selStart = linepos::positionOf(fieldLines, found->line, found->pos - 1);
                hit.selLength = int(searchText.size());
                return hit;
            }
            forgetLastHit(st);
        }
    }
    // The site gave no hit.
    st.FindResume = false;
    forgetLastHit(st);
    st.SearchField = 1;
    return std::nullopt;
}

QStringList fieldLinesOf(const sitefile::SiteContent &site, const QString &fieldName)
{
    const int page = notefields::pageOfField(fieldName);
    if (page < 0)
        return {};
    if (fieldName.startsWith(QLatin1String("de")))
        return {site.headings.value(fieldName.mid(2).toInt() - 1)};
    return site.fields.value(fieldName.mid(4).toInt() - 1);
}

std::optional<SearchHit> searchFields(SearchState &st, const QString &searchText, const sitefile::SiteContent &site)
{
    return searchFields(st, searchText, [&site](const QString &name) { return fieldLinesOf(site, name); });
}

std::optional<SearchHit> searchStep(SearchState &st, const QString &searchText, int currentSite, SiteAccess &sites)
{
    if (st.FindResume) {
        st.SearchSite = st.LastHitSite;
    } else {
        st.SearchStartSite = std::clamp(currentSite, 1, SiteCount);
        st.SearchSite = st.SearchStartSite;
        // The open site is searched in its fields without a pre-scan.
        st.SiteHasMatch = true;
    }
    const FieldLines lines = [&sites](const QString &name) { return sites.fieldLines(name); };
    while (st.SearchSite <= SiteCount) {
        if (std::optional<SearchHit> hit = searchFields(st, searchText, lines))
            return hit;
        sites.leaveSite(st.SearchSite);
        const int next = nextSite(st.SearchSite);
        if (next == st.SearchStartSite) {
            st.SearchSite = EndOfSites;
            break;
        }
        st.SearchSite = next;
        st.SiteHasMatch = sites.enterSite(next);
    }
    // The pass has ended without a hit: the next step starts a new one.
    st.FindResume = false;
    forgetLastHit(st);
    st.SearchField = 1;
    st.SearchSite = st.SearchStartSite;
    return std::nullopt;
}

bool bytesHoldText(QByteArray bytes, const QString &searchText)
{
    const QString upperText = asciicase::upperAsciiOnly(searchText);
    if (upperText.isEmpty() || upperText.contains(QLatin1Char('\r')) || upperText.contains(QLatin1Char('\n')))
        return false;
    // A character outside the code page never stands in a site file.
    const QByteArray needle = platform::encodeAnsi(upperText);
    if (platform::decodeAnsi(needle) != upperText)
        return false;
    // Without line breaks in the needle a match never spans two lines.
    asciicase::upperAsciiOnlyInPlace(bytes);
    return bytes.indexOf(needle) >= 0;
}

PreScan preScanSiteFile(const QString &path, const QString &searchText)
{
    // A FIFO or a device in a site file's place is never read: it could block the search.
    platform::BytesRead read = platform::readFileBytes(path);
    if (read.status != platform::ReadStatus::Ok)
        return PreScan::Unreadable;
    return bytesHoldText(std::move(read.bytes), searchText) ? PreScan::Hit : PreScan::NoHit;
}

} // namespace sitesearch
