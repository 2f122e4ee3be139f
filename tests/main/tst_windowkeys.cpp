// The keys of the main window, and the characters that follow them.
#include "FormFixture.h"
#include "SiteFile.h"
#include "TabSet.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

// Three sites let the site keys move and wrap: Up from site 1 lands on site 3.
TForm1 *startWithSites(FormFixture &f)
{
    f.writeThreeSites();
    return f.start();
}

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    void keyTable_data();
    void keyTable();
};

void TestWindowKeys::keyTable_data()
{
    // Each row types "x" into a field, so the site is modified, then presses one key in the find
    // box. The "saved" column looks for that "x" in 01 Site.QIV. "page" is the notebook index
    // afterwards and "site" the current site.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("findText");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<bool>("refuseExit");
    // What the key did.
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("findFocused");
    QTest::addColumn<bool>("stayOnTop");
    QTest::addColumn<bool>("logShown");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("site");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int shift = Qt::ShiftModifier;
    //                                 key            mods        find      page refuse saved  find   top    log    page site
    QTest::newRow("F3, empty box") << int(Qt::Key_F3) << none << "" << 0 << false << false << false << false << false << 0 << "1";
    // F3 with text in the box searches for it: the edit is saved and site 3 becomes current. With
    // an empty box, F3 does nothing.
    QTest::newRow("F3 searches") << int(Qt::Key_F3) << none << "Site 3" << 0 << false << true << false << false << false << 0 << "3";
    QTest::newRow("F4") << int(Qt::Key_F4) << none << "abc" << 0 << false << false << true << false << false << 0 << "1";
    QTest::newRow("Alt+F") << int(Qt::Key_F) << alt << "abc" << 0 << false << false << true << false << false << 0 << "1";
    QTest::newRow("Ctrl+F") << int(Qt::Key_F) << ctrl << "abc" << 0 << false << false << true << false << false << 0 << "1";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "" << 0 << false << true << false << false << false << 0 << "1";
    QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << ctrl + shift << "" << 0 << false << true << false << false << false << 0 << "1";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << alt << "" << 0 << false << true << false << false << false << 0 << "1";
    QTest::newRow("Ctrl+Alt+S") << int(Qt::Key_S) << ctrl + alt << "" << 0 << false << true << false << false << false << 0 << "1";
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << "" << 0 << false << false << false << true << false << 0 << "1";
    QTest::newRow("Alt+T") << int(Qt::Key_T) << alt << "" << 0 << false << false << false << true << false << 0 << "1";
    // Ctrl+T and Alt+T both switch stay on top, but pressing Ctrl and Alt together does not. Save
    // keys, by contrast, still save with both held.
    QTest::newRow("Ctrl+Alt+T") << int(Qt::Key_T) << ctrl + alt << "" << 0 << false << false << false << false << false << 0 << "1";
    QTest::newRow("Alt+L") << int(Qt::Key_L) << alt << "" << 0 << false << false << false << false << true << 0 << "1";
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << "" << 0 << false << false << false << false << true << 0 << "1";
    QTest::newRow("Ctrl+Shift+L") << int(Qt::Key_L) << ctrl + shift << "" << 0 << false << false << false << false << false << 0 << "1";
    QTest::newRow("Ctrl+Alt+L") << int(Qt::Key_L) << ctrl + alt << "" << 0 << false << false << false << false << false << 0 << "1";
    // Escape asks to leave. Here the site file has changed on disk and the question is answered
    // No, so nothing is written and the form stays open.
    QTest::newRow("refused Esc") << int(Qt::Key_Escape) << none << "" << 0 << true << false << false << false << false << 0 << "1";
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << alt << "" << 0 << false << true << false << false << false << 0 << "2";
    QTest::newRow("Ctrl+Down") << int(Qt::Key_Down) << ctrl << "" << 0 << false << true << false << false << false << 0 << "2";
    // Up from site 1 wraps round to the last site, 3, and saves the edit on the way.
    QTest::newRow("Alt+Up wraps") << int(Qt::Key_Up) << alt << "" << 0 << false << true << false << false << false << 0 << "3";
    QTest::newRow("Ctrl+Up wraps") << int(Qt::Key_Up) << ctrl << "" << 0 << false << true << false << false << false << 0 << "3";
    QTest::newRow("Ctrl+Shift+Up") << int(Qt::Key_Up) << ctrl + shift << "" << 0 << false << false << false << false << false << 0 << "1";
    // Alt+Right and Alt+Left step the page and stop at 0 and 5. Ctrl+Right leaves the page where
    // it was.
    QTest::newRow("Alt+Right") << int(Qt::Key_Right) << alt << "" << 0 << false << false << false << false << false << 1 << "1";
    QTest::newRow("Alt+Right on the last page") << int(Qt::Key_Right) << alt << "" << 5 << false << false << false << false << false << 5 << "1";
    QTest::newRow("Alt+Left") << int(Qt::Key_Left) << alt << "" << 3 << false << false << false << false << false << 2 << "1";
    QTest::newRow("Alt+Left on the first page") << int(Qt::Key_Left) << alt << "" << 0 << false << false << false << false << false << 0 << "1";
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << "" << 2 << false << false << false << false << false << 2 << "1";
}

void TestWindowKeys::keyTable()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, findText);
    QFETCH(int, startPage);
    QFETCH(bool, refuseExit);
    QFETCH(bool, saved);
    QFETCH(bool, findFocused);
    QFETCH(bool, stayOnTop);
    QFETCH(bool, logShown);
    QFETCH(int, page);
    QFETCH(QString, site);

    FormFixture f;
    TForm1 *form = startWithSites(f);
    QVERIFY(form);
    auto *find = form->control<QLineEdit>(QStringLiteral("EditFind"));
    auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    // Setting the tab also moves the notebook, since rows whose key does nothing expect page to
    // equal startPage.
    tabs->setTabIndex(startPage);
    form->Rich(2)->setFocus();
    // The typed "x" marks the site modified, so saving has something to write and the file shows
    // whether a key saved.
    QTest::keyClicks(form->Rich(2), QStringLiteral("x"));
    QVERIFY(form->st.Modified);
    if (refuseExit) {
        // Another instance saved the site meanwhile, and this one declines to write over it.
        QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")),
                                         sitefile::compose({QStringList(28), QStringList(6, QStringLiteral(" - ")), {},
                                                            false, true, QList<QStringList>{{QStringLiteral("B")}}})));
        f.boxes.queueAnswer(platform::BoxAnswer::No);
    }
    find->setText(findText);
    find->setFocus();
    // Clearing the selection means findFocused rows prove that the key itself selected the whole
    // text.
    find->deselect();

    QTest::keyClick(find, Qt::Key(key), Qt::KeyboardModifiers(mods));

    // No key in the table ends the program, not even Escape.
    QVERIFY(!form->exitRequested());
    QCOMPARE(form->st.CurrentSite, site);
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).contains(QStringLiteral("x")), saved);
    QCOMPARE(form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex(), page);
    QCOMPARE(form->control<QAction>(QStringLiteral("MenueStayOnTop"))->isChecked(), stayOnTop);
    auto *log = form->control<QPlainTextEdit>(QStringLiteral("ErrorLog"));
    // isVisibleTo() on the parent checks the log's own shown state, apart from whether the window
    // is on screen.
    QCOMPARE(log->isVisibleTo(log->parentWidget()), logShown);
    if (refuseExit)
        QVERIFY(form->st.Modified);
    if (findFocused) {
        QCOMPARE(QApplication::focusWidget(), find);
        QCOMPARE(find->selectedText(), findText);
    } else {
        // Otherwise the box is emptied and focused again, so the typing check starts from an empty
        // box.
        find->clear();
        find->setFocus();
    }
    // The key's own character is used up with it: the next one typed arrives.
    QTest::keyClicks(find, QStringLiteral("hello"));
    QCOMPARE(find->text(), QStringLiteral("hello"));
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
