#pragma once
// Links written as plain text in the notes: which link a double-click means, what it selects
// and how it is followed; the jump target of an internal link; the play list of a field.
// Pure rules: the window selects, saves, switches and opens.

#include <QString>
#include <QStringList>
#include <optional>

namespace notelinks {

enum class LinkKind { None, Web, Mail, NetworkPath, DrivePath, Internal };

// What the window does with the link.
enum class LinkAction {
    None,           // nothing at all
    Mailto,         // the shell opens mailtoAddress(address)
    WarpToPage,     // an internal jump: warpTarget(address), then Save and switch
    StartWebAdress, // the dialog library's launcher, with forceShell
};

struct FoundLink {
    LinkKind kind = LinkKind::None;
    // The link text; for mail the whole address, its local part included.
    QString address;
    // The occurrence of the address to select in the field, as a caret position and length.
    // When selects is false the field keeps its selection.
    bool selects = false;
    int selStart = 0;
    int selLength = 0;
    LinkAction action = LinkAction::None;
    bool forceShell = false; // true exactly for a drive path
};

// A row that the field shows, as positions (a line break counting 2): its first position and
// the one behind its last character. The rows of a wrapped line join without a gap: a soft wrap
// is no line break.
struct RowSpan {
    int start = 0;
    int end = 0;
};

// The link that begins before the caret on the row that holds it. lines are the field's lines;
// caretPosition is the end of the field's selection, a line break counting 2; row is the shown
// row that holds the caret, none where the field shows each line as one row (no word wrap).
// Where the wrap falls inside a word, the row is read with the whole word, and a link that
// reaches the row's end runs on to its separator: a link that the wrap splits is one link.
FoundLink findLink(const QStringList &lines, int caretPosition, std::optional<RowSpan> row = std::nullopt);

// "Mailto:" followed by the address.
QString mailtoAddress(const QString &address);

// Where an internal link such as "(3/2)" or "[12/6]" leads. Zero means "not valid".
struct WarpTarget {
    int page = 0;     // 1..6: save and show that page
    int site = 0;     // 1..20: switch to that site, or show pageRead on the open one
    int pageRead = 0; // the page part's leading number, read as far as it goes
    bool operator==(const WarpTarget &o) const
    {
        return page == o.page && site == o.site && pageRead == o.pageRead;
    }
};
WarpTarget warpTarget(const QString &linkText);

// The play list of "Alles s&pielen": programDir + "OutList.m3u", holding the field's lines
// as the field shows them, nothing added.
QString outListFileName(const QString &programDir);
QStringList outListLines(const QStringList &fieldLines);

} // namespace notelinks
