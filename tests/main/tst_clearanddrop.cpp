// Clearing the open site, dropped files, and the messages and log of the main window.
#include "FormFixture.h"
#include "FileAttributes.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QUrl>

namespace {

// Writes a config whose open site is "3" unless told otherwise, with the names eins to vier, and
// an empty file for each of those four sites, "01 Site.QIV" to "04 Site.QIV".
TForm1 *startWithNamedSites(FormFixture &f, const QString &site = QStringLiteral("3"))
{
    f.writeConfig(site, {"eins", "zwei", "drei", "vier"});
    // Existing site files, so that loading keeps the names.
    for (int n = 1; n <= 4; ++n)
        platform::writeAnsiLines(f.path(QStringLiteral("0%1 Site.QIV").arg(n)), {});
    TForm1 *form = f.start();
    // An empty file is a site whose page names are empty; give the open one some content.
    if (form) {
        form->Rich(7)->setLines({QStringLiteral("Text")});
        form->de(1)->replaceFirstLine(QStringLiteral("Titel"));
        form->control<controls::TabSet>(QStringLiteral("TabSet1"))->setTabText(2, QStringLiteral("Seite"));
        // Saved so that each test starts with Modified false and this content on disk.
        form->Save(form);
    }
    return form;
}

// Builds file URLs from the paths and sends a drag enter and then a drop at (5, 5) to the target,
// in the order a real drag delivers them.
void dropOn(QWidget *target, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

} // namespace

class TestClearAndDrop : public QObject {
    Q_OBJECT
private slots:
    void declinedClearChangesNothing();
    void clearEmptiesTheSiteAndDropsItsName();
    void dropOnATextFieldAppendsSorted();
    void dropBesideTheTextFields_data();
    void dropBesideTheTextFields();
    void dropTakesTheLock();
    void dropKeepsCaretAndHistory_data();
    void dropKeepsCaretAndHistory();
    void messageCodes_data();
    void messageCodes();
    void logViewToggles();
};

// A No answer leaves the fields, the site caption and Modified as they were; only the begin and
// end entries reach the log.
void TestClearAndDrop::declinedClearChangesNothing()
{
    FormFixture f;
    TForm1 *form = startWithNamedSites(f);
    QVERIFY(form);
    // The log size before the click lets the check look only at entries that the clear wrote.
    const int logSize = form->logLines().size();
    f.boxes.queueAnswer(platform::BoxAnswer::No);
    form->ClearClick(form);
    QCOMPARE(f.boxes.texts(), QStringList{QStringLiteral("Soll diese 'Site' wirklich gelöscht werden: drei?")});
    QCOMPARE(form->Rich(7)->lines(), QStringList{"Text"});
    QCOMPARE(form->Site(3)->caption(), QStringLiteral("drei"));
    QVERIFY(!form->st.Modified);
    QCOMPARE(form->logLines().mid(logSize), (QStringList{"(Clear Site Button)", "(Clear End)"}));
}

// With Yes, the open site's fields, page names and site name are emptied, while other sites keep
// their names and all 20 site controls stay visible. The site is marked modified and its file made
// read-only.
void TestClearAndDrop::clearEmptiesTheSiteAndDropsItsName()
{
    FormFixture f;
    TForm1 *form = startWithNamedSites(f);
    QVERIFY(form);
    f.boxes.queueAnswer(platform::BoxAnswer::Yes);
    form->ClearClick(form);
    QVERIFY(form->Rich(7)->lines().isEmpty());
    QVERIFY(form->de(1)->firstLine().isEmpty());
    const auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    for (int i = 0; i < 6; ++i)
        QCOMPARE(tabs->tabText(i), QStringLiteral(" - "));
    QCOMPARE(form->Site(3)->caption(), QString());
    QCOMPARE(form->Site(4)->caption(), QStringLiteral("vier"));
    for (int n = 1; n <= 20; ++n)
        QVERIFY(form->Site(n)->isVisibleTo(form));
    QVERIFY(form->st.Modified);
    // A read-only site file is the same lock that dropTakesTheLock expects after a drop.
    QVERIFY(platform::isReadOnly(f.path(QStringLiteral("03 Site.QIV"))));
    // The site list was written, without the deleted name.
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).mid(2, 4), (QStringList{"eins", "zwei", "", "vier"}));
    // The emptied site reaches its file with the next save.
    QVERIFY(form->Save(form));
    QCOMPARE(f.fileLines(QStringLiteral("03 Site.QIV")).size(), 63);
}

// Dropped paths go after the existing line, sorted without regard to case as a, B, C, with page
// index 2 current; Rich(7) of the same site stays untouched.
void TestClearAndDrop::dropOnATextFieldAppendsSorted()
{
    FormFixture f;
    TForm1 *form = startWithNamedSites(f);
    QVERIFY(form);
    form->Rich(8)->setLines({QStringLiteral("vorher")});
    form->control<QStackedWidget>(QStringLiteral("Notebook1"))->setCurrentIndex(2);
    const QString dir = f.folder.path() + QLatin1Char('/');
    dropOn(form->Rich(8)->viewport(), {dir + "C.txt", dir + "a.txt", dir + "B.txt"});
    QCOMPARE(form->Rich(8)->lines(), (QStringList{"vorher", dir + "a.txt", dir + "B.txt", dir + "C.txt"}));
    QCOMPARE(form->Rich(7)->lines(), QStringList{"Text"});
}

// Rows give the page index to show, the widget the files fall on and the note field expected to
// take them. Heading de14 on index 3 feeds Rich(12), and the frame picture and the page itself on
// index 5 feed Rich(22).
void TestClearAndDrop::dropBesideTheTextFields_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("field");
    QTest::newRow("title heading of page 4") << 3 << "de14" << 12;
    QTest::newRow("frame picture, page 6") << 5 << "ImageLeft" << 22;
    QTest::newRow("page 6 beside the fields") << 5 << "Page6" << 22;
}

// Calling WMDropFiles directly, with the paths and the widget under them, skips the drag events
// that dropOn sends.
void TestClearAndDrop::dropBesideTheTextFields()
{
    QFETCH(int, page);
    QFETCH(QString, target);
    QFETCH(int, field);
    FormFixture f;
    TForm1 *form = startWithNamedSites(f);
    QVERIFY(form);
    form->control<QStackedWidget>(QStringLiteral("Notebook1"))->setCurrentIndex(page);
    QWidget *under = form->control<QWidget>(target);
    QVERIFY(under);
    // Names in the order given, not sorted.
    form->WMDropFiles({"/x/Z.txt", "/x/a.txt"}, under);
    QCOMPARE(form->Rich(field)->lines(), (QStringList{"/x/Z.txt", "/x/a.txt"}));
}

// A drop alone marks the site modified and makes the open site's file read-only.
void TestClearAndDrop::dropTakesTheLock()
{
    FormFixture f;
    TForm1 *form = startWithNamedSites(f);
    QVERIFY(form);
    QVERIFY(!form->st.Modified);
    form->WMDropFiles({"/x/a.txt"}, form->Rich(9));
    QVERIFY(form->st.Modified);
    QVERIFY(platform::isReadOnly(f.path(QStringLiteral("03 Site.QIV"))));
}

// Rows give the widget under the drop, the field that takes the files and the caret offset before
// the drop. 13 is the end of "Text", a two-character break and "getippt": 4 + 2 + 7.
void TestClearAndDrop::dropKeepsCaretAndHistory_data()
{
    QTest::addColumn<QString>("under");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("caret");
    QTest::newRow("onto the field with the caret") << "Rich8" << 8 << 3;
    QTest::newRow("beside the fields, caret at the end") << "de8" << 7 << 13;
    QTest::newRow("onto the field, caret at the start") << "Rich7" << 7 << 0;
}

void TestClearAndDrop::dropKeepsCaretAndHistory()
{
    QFETCH(QString, under);
    QFETCH(int, field);
    QFETCH(int, caret);
    FormFixture f;
    TForm1 *form = startWithNamedSites(f);
    QVERIFY(form);
    form->control<QStackedWidget>(QStringLiteral("Notebook1"))->setCurrentIndex(2);
    controls::NoteField *target = form->Rich(field);
    target->setLines({QStringLiteral("Text")});
    target->setFocus();
    // The caret goes to the end of "Text", and Return plus the typed text add a second line, so
    // the history holds typing before the drop.
    target->setSelection(int(target->textLength()), 0);
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClicks(target, QStringLiteral("getippt"));
    const QStringList typed = target->lines();
    target->setSelection(caret, 0);

    // The paths follow the typed lines, the caret returns to its offset and focus stays on the
    // field.
    form->WMDropFiles({"/x/a.txt", "/x/b.txt"}, form->control<QWidget>(under));
    QCOMPARE(target->lines(), (typed + QStringList{"/x/a.txt", "/x/b.txt"}));
    QCOMPARE(target->selStart(), caret);
    QCOMPARE(QApplication::focusWidget(), target);
    // The drop is one step of the history; what was typed before it can still be undone.
    target->undo();
    QCOMPARE(target->lines(), typed);
    // A second undo removes the typed line and returns to the state set by setLines.
    target->undo();
    QCOMPARE(target->lines(), QStringList{"Text"});
}

// shown is the box text, with <dir> replaced by the data folder, and <same> in logged means the
// log entry equals the box text. Site 5 is open, so codes #3 and #4 name "05 Site.QIV". Sys#1 is
// only logged, while lower-case "sys#1" is taken as plain text and shown and logged unchanged.
void TestClearAndDrop::messageCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("shown"); // empty: no box
    QTest::addColumn<QString>("logged"); // empty: nothing logged
    const QString folder = QStringLiteral("<dir>");
    QTest::newRow("#3 names the open site")
        << "#3" << "<dir>05 Site.QIV wurde n i c h t gespeichert. Vielleicht ist die Zieldatei schreibgeschützt "
                   "oder ein Netzlaufwerk, das nicht mehr reagiert?"
        << "<same>";
    QTest::newRow("#4") << "#4" << "<dir>05 Site.QIV wurde NICHT! gespeichert. Vielleicht ist die Zieldatei "
                                   "schreibgeschützt oder ein Netzlaufwerk, das nicht mehr reagiert?"
                        << "<same>";
    QTest::newRow("Sys#1 is only logged") << "Sys#1" << ""
                                          << "01 SYS - Config.QIV enthält Fehler. Die Datei wird nun regeneriert!";
    QTest::newRow("codes keep their case") << "sys#1" << "sys#1" << "sys#1";
    QTest::newRow("empty text") << "" << "" << "";
    QTest::newRow("own text") << "Hallo" << "Hallo" << "Hallo";
}

void TestClearAndDrop::messageCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    QFETCH(QString, logged);
    FormFixture f;
    f.writeConfig(QStringLiteral("5"));
    TForm1 *form = f.start();
    QVERIFY(form);
    const QString dir = f.folder.path() + QLatin1Char('/');
    // The folder path is filled in here because it is known only once the fixture exists.
    shown.replace(QStringLiteral("<dir>"), dir);
    if (logged == QLatin1String("<same>"))
        logged = shown;
    const int logSize = form->logLines().size();
    form->Msg(code);
    // Each row expects exactly one box and one new log entry, or none when the row's text is
    // empty.
    QCOMPARE(f.boxes.texts(), shown.isEmpty() ? QStringList() : QStringList{shown});
    QCOMPARE(form->logLines().mid(logSize), logged.isEmpty() ? QStringList() : QStringList{logged});
}

// The log view starts hidden; the first click shows it inside its parent and logs the opening, and
// the second click hides it and logs the closing.
void TestClearAndDrop::logViewToggles()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    auto *log = form->control<QPlainTextEdit>(QStringLiteral("ErrorLog"));
    QVERIFY(!log->isVisibleTo(form));
    form->ViewErrorButtonClick();
    QVERIFY(log->isVisibleTo(log->parentWidget()));
    // Seen only while the sixth page is shown.
    QVERIFY(!log->isVisible() || form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex() == 5);
    QCOMPARE(form->logLines().last(), QStringLiteral("....Log Opened -> "));
    // What was written while it was hidden stands in it, in order, before the opening.
    const QStringList shown = log->toPlainText().split(QLatin1Char('\n'));
    // The view holds every log line in order, including those written before it was opened, such
    // as the load entries.
    QCOMPARE(shown, form->logLines());
    QVERIFY(shown.indexOf(QStringLiteral("(Load Begin)")) >= 0);
    QVERIFY(shown.indexOf(QStringLiteral("(Load Begin)")) < shown.indexOf(QStringLiteral("(Load End)")));
    form->ViewErrorButtonClick();
    QVERIFY(!log->isVisibleTo(log->parentWidget()));
    QCOMPARE(form->logLines().last(), QStringLiteral("....Log Closed <-"));
    QVERIFY(log->isReadOnly());
}

QTEST_MAIN(TestClearAndDrop)
#include "tst_clearanddrop.moc"
