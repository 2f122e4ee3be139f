/*
 * Table-driven Qt tests for the notelinks functions. findLink is given the field's lines, a caret
 * offset and, in the row tests, the shown row that holds the caret, and each case checks the
 * returned FoundLink's kind, address, selection, action and shell flag. warpTarget turns a
 * bracketed "site/page" text into page, site and the page number as read. Caret and selection
 * offsets run through all lines as one text, and each line break counts as two characters.
 * parseMarked lets the row tests write lines, caret and soft wraps in one marked string.
 */
#include "NoteLinks.h"

#include <QTest>

using namespace notelinks;

// Registers the two enums with the meta-type system, which the typed QTest columns and QFETCH
// below need in order to hold them.
Q_DECLARE_METATYPE(notelinks::LinkKind)
Q_DECLARE_METATYPE(notelinks::LinkAction)

class TestNoteLinks : public QObject {
    Q_OBJECT
private slots:
    void findLink_data();
    void findLink();
    void findLinkOnARow_data();
    void findLinkOnARow();
    void warpTarget_data();
    void warpTarget();
    void mailtoAndPlayList();
};

void TestNoteLinks::findLink_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caret");
    QTest::addColumn<LinkKind>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("selStart"); // -1: the field keeps its selection
    QTest::addColumn<LinkAction>("action");
    QTest::addColumn<bool>("forceShell");

    const auto none = LinkAction::None;
    const auto web = LinkAction::StartWebAdress;

    QTest::newRow("no marker") << QStringList{"nur Text hier"} << 8 << LinkKind::None << "" << -1 << none << false;
    // The only candidate starts at 6, after the caret at 3, so nothing is found.
    QTest::newRow("candidate behind the caret")
        << QStringList{"siehe www.a.de"} << 3 << LinkKind::None << "" << -1 << none << false;
    // A caret at 6 sits on the candidate's first character and still finds nothing, so the caret
    // must lie past the start of the address.
    QTest::newRow("caret right before the candidate")
        << QStringList{"siehe www.a.de"} << 6 << LinkKind::None << "" << -1 << none << false;
    // Caret 6 lies inside the drive path, yet the expected result is None because the web marker
    // later on the line decides what the line holds.
    QTest::newRow("web marker behind a drive path decides the line")
        << QStringList{"C:\\Daten\\x.txt www.a.de"} << 6 << LinkKind::None << "" << -1 << none << false;
    // The address starts at 6 and is 8 long, so it spans 6 to 14, and caret 12 falls inside it.
    QTest::newRow("web address") << QStringList{"siehe www.a.de jetzt"} << 12 << LinkKind::Web << "www.a.de" << 6
                                 << web << false;
    QTest::newRow("web marker in any letter case")
        << QStringList{"Www.A.de"} << 3 << LinkKind::Web << "Www.A.de" << 0 << web << false;
    QTest::newRow("scheme dropped before www")
        << QStringList{"http://www.a.de/x"} << 15 << LinkKind::Web << "www.a.de/x" << 7 << web << false;
    QTest::newRow("scheme dropped before ftp")
        << QStringList{"http://ftp.a.de"} << 12 << LinkKind::Web << "ftp.a.de" << 7 << web << false;
    // With no www or ftp marker the scheme stays in the address, which starts at 0 and ends at the
    // blank.
    QTest::newRow("scheme kept when it is the only marker")
        << QStringList{"http://a.de/x y"} << 10 << LinkKind::Web << "http://a.de/x" << 0 << web << false;
    QTest::newRow("two web addresses, caret in the second")
        << QStringList{"www.a.de www.b.de"} << 14 << LinkKind::Web << "www.b.de" << 9 << web << false;
    QTest::newRow("web address before a mail, caret in the web address")
        << QStringList{"www.a.de an@b.de"} << 4 << LinkKind::Web << "www.a.de" << 0 << web << false;
    QTest::newRow("ends at a tab before a blank")
        << QStringList{"www.a.de\tx y"} << 4 << LinkKind::Web << "www.a.de" << 0 << web << false;
    // Caret 14 lies in the second spelling, but the selection starts at 0. The address is searched
    // for without regard to letter case, and its first hit is selected.
    QTest::newRow("address found twice: the first is selected")
        << QStringList{"www.a.de WWW.A.DE"} << 14 << LinkKind::Web << "WWW.A.DE" << 0 << web << false;
    // The second address starts at 9 + 300 + 1 = 310, so caret 315 lies inside it. It is still not
    // taken, because it lies more than 255 characters past the first address.
    QTest::newRow("further candidates only within 255 characters")
        << QStringList{QStringLiteral("www.a.de ") + QString(300, QLatin1Char('x')) + QStringLiteral(" www.b.de")}
        << 315 << LinkKind::Web << "www.a.de" << 0 << web << false;
    // "erste" is 5 long and its line break adds 2, so the second line starts at 7. The address
    // starts 4 further on, at 11, and caret 15 lies within it.
    QTest::newRow("caret on the second line counts the line break as two")
        << QStringList{"erste", "und www.a.de"} << 7 + 8 << LinkKind::Web << "www.a.de" << 7 + 4 << web << false;

    QTest::newRow("mail address") << QStringList{"an hans@b.de"} << 9 << LinkKind::Mail << "hans@b.de" << 3
                                  << LinkAction::Mailto << false;
    // The colon at 4 bounds the local part, so "hans" starts at 5.
    QTest::newRow("mail local part begins behind a colon")
        << QStringList{"Mail:hans@b.de"} << 11 << LinkKind::Mail << "hans@b.de" << 5 << LinkAction::Mailto << false;
    // Of the blank, the colon and the tab, the tab at 5 is nearest to the "@", so the local part
    // starts at 6.
    QTest::newRow("mail local part: blank, then colon, then tab")
        << QStringList{"x y:a\tb@c.de"} << 8 << LinkKind::Mail << "b@c.de" << 6 << LinkAction::Mailto << false;
    // The mail candidate starts at the "@" (index 4), which is after caret 3, so nothing is found.
    QTest::newRow("mail candidate begins at the @")
        << QStringList{"hans@b.de"} << 3 << LinkKind::None << "" << -1 << none << false;

    // The path runs over the single blanks and ends at the double blank. It is opened as a web
    // address, with the shell forced.
    QTest::newRow("drive path with single blanks")
        << QStringList{"Datei C:\\Program Files\\QIV\\a b.txt  weiter"} << 12 << LinkKind::DrivePath
        << "C:\\Program Files\\QIV\\a b.txt" << 6 << web << true;
    QTest::newRow("drive path ends at a tab")
        << QStringList{"D:\\a b\tc"} << 3 << LinkKind::DrivePath << "D:\\a b" << 0 << web << true;
    // The kind is found, but the address before the marker is empty, so there is no selection and
    // no action.
    QTest::newRow("drive path behind a tab is empty: nothing happens")
        << QStringList{"\t:\\x"} << 3 << LinkKind::DrivePath << "" << -1 << none << false;
    // A network path ends at the blank and, unlike a drive path, does not force the shell.
    QTest::newRow("network path") << QStringList{"\\\\srv\\share\\x y"} << 5 << LinkKind::NetworkPath
                                  << "\\\\srv\\share\\x" << 0 << web << false;

    QTest::newRow("internal link in round brackets")
        << QStringList{"siehe (3/2) dort"} << 9 << LinkKind::Internal << "(3/2)" << 6 << LinkAction::WarpToPage
        << false;
    QTest::newRow("internal link in square brackets")
        << QStringList{"[12/6]"} << 3 << LinkKind::Internal << "[12/6]" << 0 << LinkAction::WarpToPage << false;
    // "(3)" has no slash, so the search moves on to the square link at 4.
    QTest::newRow("a round bracket that is no link is passed over")
        << QStringList{"(3) [1/2]"} << 6 << LinkKind::Internal << "[1/2]" << 4 << LinkAction::WarpToPage << false;
    // The caret lies in the square link, but the round one later on the line is the one looked at,
    // so nothing is found.
    QTest::newRow("round brackets take precedence over square ones")
        << QStringList{"[1/2] (3/4)"} << 3 << LinkKind::None << "" << -1 << none << false;
    // A ":\" at index 0 has no drive letter before it, so the round link at 4 is found instead.
    QTest::newRow("a colon-backslash that opens the text is no drive path")
        << QStringList{":\\x (1/2)"} << 8 << LinkKind::Internal << "(1/2)" << 4 << LinkAction::WarpToPage << false;
}

void TestNoteLinks::findLink()
{
    QFETCH(QStringList, lines);
    QFETCH(int, caret);
    QFETCH(LinkKind, kind);
    QFETCH(QString, address);
    QFETCH(int, selStart);
    QFETCH(LinkAction, action);
    QFETCH(bool, forceShell);

    // Without a row argument, the caret's whole line is searched as one row.
    const FoundLink link = notelinks::findLink(lines, caret);
    QCOMPARE(link.kind, kind);
    QCOMPARE(link.address, address);
    // A negative selStart in the table means the field's own selection stays, so selects must be
    // false.
    QCOMPARE(link.selects, selStart >= 0);
    if (selStart >= 0) {
        QCOMPARE(link.selStart, selStart);
        // The selection always covers exactly the returned address.
        QCOMPARE(link.selLength, int(address.size()));
    }
    QCOMPARE(link.action, action);
    QCOMPARE(link.forceShell, forceShell);
}

namespace {

// A field's text written with its shown rows: "\n" ends a line, "|" marks a soft wrap, "^" the
// caret. Gives the lines, the caret position and the row that holds the caret (none when the
// caret's line has no soft wrap: the field shows it as one row).
struct Marked {
    QStringList lines;
    int caret = 0;
    // This stays empty when the caret's line has no "|".
    std::optional<RowSpan> row;
};

// Marker characters are dropped from the line text, and positions are measured in the text without
// them. Each "|" records the length already built as a wrap point.
Marked parseMarked(const QString &text)
{
    Marked m;
    int lineStart = 0;
    for (const QString &marked : text.split(QLatin1Char('\n'))) {
        QString line;
        QList<int> wraps;
        int caretColumn = -1;
        for (QChar c : marked) {
            if (c == QLatin1Char('|'))
                wraps << int(line.size());
            else if (c == QLatin1Char('^'))
                caretColumn = int(line.size());
            else
                line += c;
        }
        if (caretColumn >= 0) {
            m.caret = lineStart + caretColumn;
            if (!wraps.isEmpty()) {
                // Bounding the wrap list with 0 and the line length makes each adjacent pair the
                // start and end of one row.
                wraps.prepend(0);
                wraps << int(line.size());
                // A caret where a row ends and the next begins stands in the next.
                for (int i = 0; i + 1 < wraps.size(); ++i) {
                    // For "a|b^" the bounds are [0,1,2] and caret 2 matches only the last pair,
                    // because the last row also takes its end. A caret at 1 likewise falls in row
                    // {1,2}.
                    if (caretColumn >= wraps[i] && (caretColumn < wraps[i + 1] || i + 2 == wraps.size()))
                        m.row = RowSpan{lineStart + wraps[i], lineStart + wraps[i + 1]};
                }
            }
        }
        m.lines << line;
        // The 2 keeps the offsets in step with findLink's count of a line break as two characters.
        lineStart += int(line.size()) + 2;
    }
    return m;
}

} // namespace

void TestNoteLinks::findLinkOnARow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address"); // empty: nothing happens
    QTest::addColumn<int>("selStart");
    QTest::addColumn<LinkAction>("action");

    const auto web = LinkAction::StartWebAdress;
    const auto mail = LinkAction::Mailto;
    const auto none = LinkAction::None;
    // "write to " is 9 long, so the mail address at the caret starts at 9 on the first row, while
    // the web address sits two wraps later.
    const QString issueText = QStringLiteral("write to bob@example^.org |about the plan and also |remember to look "
                                             "at the |project page www.example.org later");
    QTest::newRow("mail address on the first row, a web address on a later one")
        << issueText << "bob@example.org" << 9 << mail;
    // Without wraps there is no row, and the whole line, including its later web marker, decides,
    // so nothing is found.
    QTest::newRow("the same line shown as one row") << QString(issueText).remove(QLatin1Char('|')) << "" << -1 << none;
    // The second row starts after the 18 characters of "zuerst etwas Text ".
    QTest::newRow("a link at the start of the second row")
        << "zuerst etwas Text |www.a^.de und mehr" << "www.a.de" << 18 << web;
    QTest::newRow("a link on the row before is not this row's")
        << "www.a.de und |dann wei^ter" << "" << -1 << none;
    QTest::newRow("a web marker before the caret, a mail address at it")
        << "oben |www.a.de oder an@b^.de" << "an@b.de" << 19 << mail;
    // The caret lies past the web address on its row, yet that address is still returned.
    QTest::newRow("a web marker before the caret, the caret behind its address")
        << "oben |www.a.de und wei^ter |unten" << "www.a.de" << 5 << web;
    QTest::newRow("a mail address on the row before, a web address at the caret")
        << "an bob@b.de |und www.a^.de" << "www.a.de" << 16 << web;
    QTest::newRow("a link as the last word of a row") << "siehe www.a^.de |und dann" << "www.a.de" << 6 << web;
    // The address is joined across the wrap, so the selection spans both rows from 6.
    QTest::newRow("a link that the wrap splits, caret in its first part")
        << "siehe www.exam^ple.org/some-|path weiter" << "www.example.org/some-path" << 6 << web;
    QTest::newRow("a link that the wrap splits, caret in its second part")
        << "siehe www.example.org/some-|pa^th weiter" << "www.example.org/some-path" << 6 << web;
    QTest::newRow("a drive path over a wrap at a blank")
        << "Datei C:\\Pro^gram |Files\\a.txt  weiter" << "C:\\Program Files\\a.txt" << 6 << web;
    // The first line's 5 characters plus 2 for the break, plus "x ", put the address at 9.
    QTest::newRow("a row of the second line counts the line break as two")
        << "erste\nx |www.a^.de" << "www.a.de" << 9 << web;
}

void TestNoteLinks::findLinkOnARow()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QFETCH(int, selStart);
    QFETCH(LinkAction, action);

    const Marked m = parseMarked(text);
    const FoundLink link = notelinks::findLink(m.lines, m.caret, m.row);
    QCOMPARE(link.address, address);
    QCOMPARE(link.action, action);
    QCOMPARE(link.selects, selStart >= 0);
    if (selStart >= 0) {
        QCOMPARE(link.selStart, selStart);
        QCOMPARE(link.selLength, int(address.size()));
    }
    // In every row, forceShell holds exactly when a drive path was found.
    QCOMPARE(link.forceShell, link.kind == LinkKind::DrivePath);
}

void TestNoteLinks::warpTarget_data()
{
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("site");
    QTest::addColumn<int>("pageRead");

    QTest::newRow("site 3 page 2") << "(3/2)" << 2 << 3 << 2;
    QTest::newRow("site 12 page 6 in square brackets") << "[12/6]" << 6 << 12 << 6;
    // The row names count from one, so "]" is the seventh character. The expected site is 12, not
    // 123.
    QTest::newRow("closing bracket at 7") << "[123/4]" << 4 << 12 << 4;
    QTest::newRow("closing round bracket at 8 ignores the link") << "(1234/5)" << 0 << 0 << 0;
    QTest::newRow("closing square bracket at 8 ignores the link") << "[1234/5]" << 0 << 0 << 0;
    QTest::newRow("no closing bracket") << "(3/2" << 0 << 0 << 0;
    // An opening "[" closed by ")" is still read.
    QTest::newRow("opening bracket not matched") << "[3/2)" << 2 << 3 << 2;
    // The ")" at the third character closes "(3)" too early, so the "]" is used. That gives page 2
    // and site 0.
    QTest::newRow("early round bracket falls back to the square one") << "(3)/2]" << 2 << 0 << 2;
    // pageRead keeps the 9 that was read, while page stays 0.
    QTest::newRow("page above 6 is read but not valid") << "(3/9)" << 0 << 3 << 9;
    QTest::newRow("site above 20") << "(25/2)" << 2 << 0 << 2;
    // The trailing letter leaves page at 0, but 2 is still read into pageRead.
    QTest::newRow("page part with a trailing letter") << "(3/2x)" << 0 << 3 << 2;
    QTest::newRow("leading blanks are skipped") << "( 3/ 2)" << 2 << 3 << 2;
    QTest::newRow("no slash") << "(1234)" << 0 << 0 << 0;
}

void TestNoteLinks::warpTarget()
{
    QFETCH(QString, linkText);
    QFETCH(int, page);
    QFETCH(int, site);
    QFETCH(int, pageRead);
    const WarpTarget target = notelinks::warpTarget(linkText);
    QCOMPARE(target.page, page);
    QCOMPARE(target.site, site);
    QCOMPARE(target.pageRead, pageRead);
}

void TestNoteLinks::mailtoAndPlayList()
{
    // The prefix is written with a capital M.
    QCOMPARE(mailtoAddress(QStringLiteral("hans@b.de")), QStringLiteral("Mailto:hans@b.de"));
    // The play-list name is appended directly to the folder, so the folder is passed with its
    // trailing separator.
    QCOMPARE(outListFileName(QStringLiteral("/q/")), QStringLiteral("/q/OutList.m3u"));
    // An empty field gives an empty play list.
    QVERIFY(outListLines(QStringList()).isEmpty());
}

// Runs the tests with a core application, since they need no widgets.
QTEST_GUILESS_MAIN(TestNoteLinks)
#include "tst_notelinks.moc"
