// Moving between the note fields with the keyboard, and following links in the notes.
#include "FormFixture.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>

namespace {

TForm1 *startWithSites(FormFixture &f)
{
    // Twenty sites named S1 to S20, each written with 24 empty entries, and Config.QIV starting
    // with "1". The window opens on site 1, and Ctrl+Up from there has site 20 to reach.
    QStringList names;
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("S%1").arg(n);
    f.writeConfig(QStringLiteral("1"), names);
    for (int n = 1; n <= 20; ++n)
        f.writePlainSite(n, QList<QStringList>(24));
    return f.start();
}

// Pages 0 to 2 of the data rows are chosen through TabSet1. internalLinks shows that Notebook1's
// current index follows the tab index.
void showPageOf(TForm1 *form, int page) { form->control<controls::TabSet>(QStringLiteral("TabSet1"))->setTabIndex(page); }

// Puts the caret into a field and presses a key there.
void press(controls::NoteField *field, int caret, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    field->setFocus();
    // A selection of length 0 leaves only the caret, at the given position.
    field->setSelection(caret, 0);
    QTest::keyClick(field, key, mods);
}

// Returns an empty name when no widget has the focus, so the comparison fails instead of crashing.
QString focused() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

} // namespace

class TestFieldKeys : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void shiftReturnKeepsTheCaretOfTheTarget();
    void bigFieldsDesignLinksOnlyTitleAndField();
    void ctrlUpSwitchesSites();
    void doubleClickOpensAWebLink();
    void linksByKind_data();
    void linksByKind();
    void internalLinks();
    void playAllWritesThePlayList();
};

void TestFieldKeys::moves_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("to");              // the field with the focus afterwards
    QTest::addColumn<QStringList>("linesAfter"); // the lines of the field left

    // In these rows the moves follow the layout, not the field numbers. Return leaves heading de5
    // for Rich4 and Shift+Tab leaves it for Rich1. Up from Rich7's first line goes to de9, and
    // Down from its last line goes to de11. Left at the very start of de3 goes to de2.
    const int none = int(Qt::NoModifier);
    QTest::newRow("Return in a heading goes down") << 0 << "de5" << QStringList{"Kopf"} << 2 << int(Qt::Key_Return) << none
                                                  << "Rich4" << QStringList{"Kopf"};
    QTest::newRow("Return in a text field breaks the line")
        << 0 << "Rich4" << QStringList{"ab"} << 1 << int(Qt::Key_Return) << none << "Rich4" << QStringList{"a", "b"};
    QTest::newRow("up inside a text field") << 2 << "Rich7" << QStringList{"a", "b", "c"} << 6 << int(Qt::Key_Up)
                                            << none << "Rich7" << QStringList{"a", "b", "c"};
    QTest::newRow("up on line 0") << 2 << "Rich7" << QStringList{"a", "b"} << 1 << int(Qt::Key_Up) << none << "de9"
                                  << QStringList{"a", "b"};
    QTest::newRow("left at the very start") << 0 << "de3" << QStringList{"x"} << 0 << int(Qt::Key_Left) << none << "de2"
                                            << QStringList{"x"};
    QTest::newRow("left at the start of a later line") << 0 << "Rich2" << QStringList{"a", "b"} << 3
                                                       << int(Qt::Key_Left) << none << "Rich2" << QStringList{"a", "b"};
    // Rich1 has nothing before it, so Left at its start keeps the focus.
    QTest::newRow("left without a target") << 0 << "Rich1" << QStringList{"a"} << 0 << int(Qt::Key_Left) << none
                                           << "Rich1" << QStringList{"a"};
    QTest::newRow("right at the very end") << 0 << "Rich1" << QStringList{"ab"} << 2 << int(Qt::Key_Right) << none
                                           << "Rich2" << QStringList{"ab"};
    QTest::newRow("shift right at the end stays") << 0 << "Rich1" << QStringList{"ab"} << 2 << int(Qt::Key_Right)
                                                  << int(Qt::ShiftModifier) << "Rich1" << QStringList{"ab"};
    // Rich11's last line has no field below it on page 2.
    QTest::newRow("down on the last line without a target")
        << 2 << "Rich11" << QStringList{"a"} << 1 << int(Qt::Key_Down) << none << "Rich11" << QStringList{"a"};
    QTest::newRow("down on the last line") << 2 << "Rich7" << QStringList{"a", "b"} << 3 << int(Qt::Key_Down) << none
                                           << "de11" << QStringList{"a", "b"};
    // A heading takes no tabs: Tab leaves it as Return does, Shift+Tab as Shift+Return.
    QTest::newRow("Tab in a heading goes down") << 0 << "de5" << QStringList{"Kopf"} << 2 << int(Qt::Key_Tab) << none
                                               << "Rich4" << QStringList{"Kopf"};
    QTest::newRow("Shift+Tab in a heading goes up") << 0 << "de5" << QStringList{"Kopf"} << 2 << int(Qt::Key_Backtab)
                                                    << int(Qt::ShiftModifier) << "Rich1" << QStringList{"Kopf"};
    QTest::newRow("Tab in a text field is typed") << 0 << "Rich4" << QStringList{"ab"} << 1 << int(Qt::Key_Tab) << none
                                                  << "Rich4" << QStringList{"a\tb"};
    QTest::newRow("page up on line 0 does nothing") << 1 << "Rich6" << QStringList{"a"} << 1 << int(Qt::Key_PageUp)
                                                    << none << "Rich6" << QStringList{"a"};
}

void TestFieldKeys::moves()
{
    QFETCH(int, page);
    QFETCH(QString, from);
    QFETCH(QStringList, lines);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, to);
    QFETCH(QStringList, linesAfter);
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    showPageOf(form, page);
    auto *field = form->control<controls::NoteField>(from);
    field->setLines(lines);
    press(field, caret, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(focused(), to);
    QCOMPARE(field->lines(), linesAfter);
    // A field reached by a plain move gets its caret at 0, whatever it held before.
    if (to != from)
        QCOMPARE(form->control<controls::NoteField>(to)->selStart(), 0);
    // None of these keys switches sites.
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
}

void TestFieldKeys::shiftReturnKeepsTheCaretOfTheTarget()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->de(3)->setLines({QStringLiteral("Kopfzeile")});
    form->de(3)->setSelection(4, 0);
    form->Rich(2)->setLines({QStringLiteral("a"), QStringLiteral("b")});
    // Unlike a plain move, Shift+Return into de3 keeps de3's caret at 4 and does not reset it to
    // 0.
    press(form->Rich(2), 3, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("de3"));
    QCOMPARE(form->de(3)->selStart(), 4);
    QCOMPARE(form->Rich(2)->lines(), (QStringList{"a", "b"}));
}

void TestFieldKeys::bigFieldsDesignLinksOnlyTitleAndField()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    // The design change asks a question; queueing Yes in advance lets trigger return.
    f.boxes.queueAnswer(platform::BoxAnswer::Yes);
    form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger();
    showPageOf(form, 2);
    press(form->de(8), 0, Qt::Key_Return);
    QCOMPARE(focused(), QStringLiteral("Rich7"));
    form->de(8)->setLines({QStringLiteral("Titel")});
    form->de(8)->setSelection(3, 0);
    press(form->Rich(7), 0, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(focused(), QStringLiteral("de8"));
    // In this design, Shift+Return into de8 puts the caret at 0 although it had been set to 3.
    // Right and Left at the ends of Rich7 then lead nowhere.
    QCOMPARE(form->de(8)->selStart(), 0);
    form->Rich(7)->setLines({QStringLiteral("ab")});
    press(form->Rich(7), 2, Qt::Key_Right);
    QCOMPARE(focused(), QStringLiteral("Rich7"));
    press(form->Rich(7), 0, Qt::Key_Left);
    QCOMPARE(focused(), QStringLiteral("Rich7"));
}

void TestFieldKeys::ctrlUpSwitchesSites()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    // Ctrl+Up from site 1 wraps to site 20, and Alt+Down from 20 wraps back to site 1.
    press(form->Rich(1), 0, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(form->st.CurrentSite, QStringLiteral("20"));
    press(form->Rich(1), 0, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
}

void TestFieldKeys::doubleClickOpensAWebLink()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    // With BrowserMode "0", a web link goes to BrowserNavigate with the line's text as its target.
    // The double click lands 20 pixels right of the first character, inside the link.
    form->st.BrowserMode = QStringLiteral("0");
    form->Rich(1)->setLines({QStringLiteral("www.example.org")});
    form->Rich(1)->setSelection(0, 0);
    const QRect first = form->Rich(1)->cursorRect();
    QTest::mouseDClick(form->Rich(1)->viewport(), Qt::LeftButton, Qt::NoModifier, first.center() + QPoint(20, 0));
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().action, platform::ShellAction::BrowserNavigate);
    QCOMPARE(f.shell.calls().first().target, QStringLiteral("www.example.org"));
}

void TestFieldKeys::linksByKind_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    // action is a ShellAction value, or -1 for rows where no shell call may happen. selected is
    // the text the field must select.
    QTest::addColumn<int>("action"); // -1: nothing
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("selected");
    // Mail after "Mail:" opens "Mailto:" plus the address. A drive path keeps its single blanks
    // and stops at the double blank. A link that starts after the caret, as in the last row, is
    // not followed.
    QTest::newRow("mail after a colon") << "Mail:hans@example.org" << 12 << int(platform::ShellAction::Open)
                                        << "Mailto:hans@example.org" << "hans@example.org";
    QTest::newRow("drive path with single blanks through the shell")
        << "C:\\Meine Dateien\\a.txt  x" << 10 << int(platform::ShellAction::Open) << "C:\\Meine Dateien\\a.txt"
        << "C:\\Meine Dateien\\a.txt";
    QTest::newRow("no marker, nothing opens") << "nur Text" << 3 << -1 << "" << "";
    QTest::newRow("candidate behind the caret") << "siehe www.example.org" << 2 << -1 << "" << "";
}

void TestFieldKeys::linksByKind()
{
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(int, action);
    QFETCH(QString, target);
    QFETCH(QString, selected);
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->st.BrowserMode = QStringLiteral("1");
    form->Rich(3)->setLines({line});
    form->Rich(3)->setSelection(caret, 0);
    // The handler is called directly, so the caret set above, not a mouse position, decides which
    // text is read.
    form->Memo1DblClick(form->Rich(3));
    if (action < 0) {
        QVERIFY(f.shell.calls().isEmpty());
        return;
    }
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(int(f.shell.calls().first().action), action);
    QCOMPARE(f.shell.calls().first().target, target);
    QCOMPARE(form->Rich(3)->selectedText(), selected);
}

void TestFieldKeys::internalLinks()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->Rich(1)->setLines({QStringLiteral("siehe (1/3) und [12/6]")});
    // Caret 8 is inside "(1/3)", which switches Notebook1 and TabSet1 to index 2. Caret 19 is
    // inside "[12/6]", which moves the window to site 12.
    form->Rich(1)->setSelection(8, 0);
    form->Memo1DblClick(form->Rich(1));
    QCOMPARE(form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex(), 2);
    QCOMPARE(form->control<controls::TabSet>(QStringLiteral("TabSet1"))->tabIndex(), 2);

    form->Rich(1)->setSelection(19, 0);
    form->Memo1DblClick(form->Rich(1));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("12"));
    // The site that was left holds what it held.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(39), QStringLiteral("siehe (1/3) und [12/6]"));
}

void TestFieldKeys::playAllWritesThePlayList()
{
    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    form->Rich(5)->setLines({QStringLiteral("/music/a.mp3"), QStringLiteral("/music/Grün.mp3")});
    // The menu handler finds its field through the popupComponent property, so it has to be set
    // before the click handler runs.
    form->control<QMenu>(QStringLiteral("PopupRichText"))
        ->setProperty("popupComponent", QVariant::fromValue<QObject *>(form->Rich(5)));
    form->MenueAllesSpielenClick();
    // The play list goes into the fixture folder with one line per field line, the non-ASCII name
    // included. It is handed to the shell once, and the whole field is left selected.
    QCOMPARE(f.fileLines(QStringLiteral("OutList.m3u")), (QStringList{"/music/a.mp3", "/music/Grün.mp3"}));
    QCOMPARE(f.shell.calls().size(), 1);
    QCOMPARE(f.shell.calls().first().target, f.path(QStringLiteral("OutList.m3u")));
    QCOMPARE(form->Rich(5)->selLength(), form->Rich(5)->textLength());
}

QTEST_MAIN(TestFieldKeys)
#include "tst_fieldkeys.moc"
