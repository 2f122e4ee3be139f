#pragma once
// Links written as plain text in the notes: which link a double-click means, what it selects
// and how it is followed; the jump target of an internal link; the play list of a field.
// Pure rules: the window selects, saves, switches and opens.

#include <QString>
#include <QStringList>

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

// The link that begins before the caret on the caret's line. lines are the field's lines as
// it shows them; caretPosition is the end of the field's selection, a line break counting 2.
FoundLink findLink(const QStringList &lines, int caretPosition);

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
