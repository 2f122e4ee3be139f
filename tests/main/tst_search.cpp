// The search over all sites, driven through the window.
#include "FormFixture.h"
#include "FileAttributes.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QStackedWidget>

namespace {

// Writes the site files; fields[k] of site n are given as text with "|" between lines.
void writeSite(FormFixture &f, int n, const QMap<int, QString> &fields, const QStringList &pageNames = {})
{
    // The site gets 28 empty headings and six page names of " - " unless others are given, and it
    // keeps the standard design. Each of the 24 fields gets a list of lines, empty when the map
    // lacks it, so field k sits at index k - 1.
    sitefile::SiteContent site;
    site.headings = QStringList(28);
    site.pageNames = pageNames.isEmpty() ? QStringList(6, QStringLiteral(" - ")) : pageNames;
    site.standardDesign = true;
    for (int k = 1; k <= 24; ++k)
        site.fields << (fields.contains(k) ? fields.value(k).split(QLatin1Char('|')) : QStringList());
    // The file name holds the site number in two digits, so site 5 is written to "05 Site.QIV".
    platform::writeAnsiLines(f.path(QStringLiteral("%1 Site.QIV").arg(n, 2, 10, QLatin1Char('0'))),
                             sitefile::compose(site));
}

// Writes a configuration that starts on the given site, with sites named S1 to S20. It then writes
// an empty file for every site that has none yet and starts the form. A site a case wants filled
// must be written before this call, since files that already exist are left as they are.
TForm1 *startOn(FormFixture &f, int site)
{
    QStringList names;
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("S%1").arg(n);
    f.writeConfig(QString::number(site), names);
    for (int n = 1; n <= 20; ++n) {
        if (!QFile::exists(f.path(QStringLiteral("%1 Site.QIV").arg(n, 2, 10, QLatin1Char('0')))))
            writeSite(f, n, {});
    }
    return f.start();
}

QString selectedText(TForm1 *form, const QString &field)
{
    // Reads the selection of a note field or heading control, found by its object name.
    return form->control<controls::NoteField>(field)->selectedText();
}

// "findme word0 word1 ... word59 findme end": 427 characters, many rows in Rich1.
QString longParagraph()
{
    // "findme " is 7 characters, word0 to word9 take 6 each and word10 to word59 take 7 each. The
    // second "findme" therefore starts at 7 + 60 + 350 = 417.
    QString text = QStringLiteral("findme ");
    for (int i = 0; i < 60; ++i)
        text += QStringLiteral("word%1 ").arg(i);
    return text + QStringLiteral("findme end");
}

// The column where the second row of Rich1's first line begins.
int secondRowStart(controls::NoteField *field)
{
    // A column lies on a later row once rowStart gives it a column above 0. The first such column
    // is where the second row starts, and -1 means the first line did not wrap.
    const int length = int(field->firstLine().size());
    for (int column = 1; column < length; ++column) {
        if (field->layout().rowStart({0, column}).column > 0)
            return column;
    }
    return -1;
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void findsAHitInAnotherSite();
    void twoHitsOnOneLineThenTheEndOfThePass();
    void textOnlyInAPageNameIsPassedOver();
    void lettersFoldOnlyAToZ();
    void emptyBoxSearchesForABlank();
    void returnAfterAHitFindsTheNext();
    void unsavedTextIsNeverLost();
    void unreadableSiteFileCountsAsNoHit();
    void fieldsTheDesignCoversArePassedOver_data();
    void fieldsTheDesignCoversArePassedOver();
    void everyHitTheUserSees_data();
    void everyHitTheUserSees();
    void hitsBesideASoftWrap_data();
    void hitsBesideASoftWrap();
};

// The pass starts on site 3, and the only hit is in field 8 of site 12. The search jumps there,
// turns to the page at index 2 and selects "Schatz", although the box holds "schatz".
void TestSearch::findsAHitInAnotherSite()
{
    FormFixture f;
    writeSite(f, 12, {{8, "erste Zeile|hier ist der Schatz"}});
    TForm1 *form = startOn(f, 3);
    QVERIFY(form);
    auto *box = form->control<QLineEdit>(QStringLiteral("EditFind"));
    box->setText(QStringLiteral("schatz"));
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("12"));
    QCOMPARE(form->control<controls::TabSet>(QStringLiteral("TabSet1"))->tabIndex(), 2);
    QCOMPARE(form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex(), 2);
    QCOMPARE(selectedText(form, QStringLiteral("Rich8")), QStringLiteral("Schatz"));
    // The start counts the break between lines as two characters: "erste Zeile" is 11, the break 2
    // and "hier ist der " 13.
    QCOMPARE(form->Rich(8)->selStart(), 11 + 2 + 13);
    QVERIFY(form->st.SearchHitActive);
    // A hit turns the find box's text green.
    QCOMPARE(box->palette().color(QPalette::Text), QColor(0, 128, 0));
    QVERIFY(!form->control<QProgressBar>(QStringLiteral("GaugeProgress"))->isVisible());
    // Only the site with the hit was loaded; the others were scanned as files.
    QCOMPARE(form->logLines().count(QStringLiteral("(Load Begin)")), 2);
    // After the switch, the button of site 12 lies 1 pixel right of the site panel, and that of
    // site 3, no longer current, lies 9 pixels right.
    const int panel = form->control<QWidget>(QStringLiteral("SitePanel"))->x();
    QCOMPARE(form->Site(12)->x(), panel + 1);
    QCOMPARE(form->Site(3)->x(), panel + 9);
}

void TestSearch::twoHitsOnOneLineThenTheEndOfThePass()
{
    FormFixture f;
    writeSite(f, 5, {{2, "Kaffee und Kaffee"}});
    TForm1 *form = startOn(f, 20);
    QVERIFY(form);
    // The start page is set to index 4 so that the end of the pass can be seen to restore it.
    form->control<controls::TabSet>(QStringLiteral("TabSet1"))->setTabIndex(4);
    auto *box = form->control<QLineEdit>(QStringLiteral("EditFind"));
    box->setText(QStringLiteral("kaffee"));
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("5"));
    QCOMPARE(form->Rich(2)->selStart(), 0);
    form->ButtonFindClick();
    // "Kaffee und " is 11 characters, so the second hit on the line starts at 11.
    QCOMPARE(form->Rich(2)->selStart(), 11);
    QCOMPARE(selectedText(form, QStringLiteral("Rich2")), QStringLiteral("Kaffee"));
    // No more hits: back to the start site and page, red text.
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("20"));
    QCOMPARE(form->control<QStackedWidget>(QStringLiteral("Notebook1"))->currentIndex(), 4);
    QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    QVERIFY(!form->st.SearchHitActive);
    // The next step starts a new pass and finds the first hit again.
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("5"));
    QCOMPARE(form->Rich(2)->selStart(), 0);
}

void TestSearch::textOnlyInAPageNameIsPassedOver()
{
    FormFixture f;
    writeSite(f, 2, {}, {"Zauberwort", " - ", " - ", " - ", " - ", " - "});
    writeSite(f, 4, {{24, "das Zauberwort"}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("Zauberwort"));
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("4"));
    QCOMPARE(selectedText(form, QStringLiteral("Rich24")), QStringLiteral("Zauberwort"));
    // Site 2 was loaded for its page name, gave no hit, and the pass went on.
    QCOMPARE(form->logLines().count(QStringLiteral("(Load Begin)")), 3);
}

void TestSearch::lettersFoldOnlyAToZ()
{
    // "ABC" finds "aBc", but "ärger" does not find "Ärger": only the letters A to Z match
    // regardless of case.
    FormFixture f;
    writeSite(f, 1, {{1, "aBc|Ärger"}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    auto *box = form->control<QLineEdit>(QStringLiteral("EditFind"));
    box->setText(QStringLiteral("ABC"));
    form->ButtonFindClick();
    QCOMPARE(selectedText(form, QStringLiteral("Rich1")), QStringLiteral("aBc"));
    box->setText(QStringLiteral("ärger"));
    form->ButtonFindClick();
    QVERIFY(!form->st.SearchHitActive);
}

void TestSearch::emptyBoxSearchesForABlank()
{
    FormFixture f;
    writeSite(f, 1, {{3, "zwei Worte"}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    // With an empty box, a click puts a single blank into it and finds the blank after "zwei", at
    // 4.
    form->ButtonFindClick();
    QCOMPARE(form->control<QLineEdit>(QStringLiteral("EditFind"))->text(), QStringLiteral(" "));
    QCOMPARE(form->Rich(3)->selStart(), 4);
}

void TestSearch::returnAfterAHitFindsTheNext()
{
    FormFixture f;
    writeSite(f, 1, {{1, "x eins"}, {2, "x zwei"}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    // The form is shown so that the field can take focus and receive the key clicks.
    form->show();
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("x"));
    form->ButtonFindClick();
    QVERIFY(form->Rich(1)->hasFocus() || form->Rich(1)->hasSelection());
    // Return right after a hit steps to the next hit instead of breaking the line. Rich1 keeps its
    // single line and the selection moves to Rich2.
    QTest::keyClick(form->Rich(1), Qt::Key_Return);
    QCOMPARE(selectedText(form, QStringLiteral("Rich2")), QStringLiteral("x"));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"x eins"});
    // After any other key, Return is a line break again.
    form->Rich(2)->setSelection(6, 0);
    QTest::keyClick(form->Rich(2), Qt::Key_End);
    QTest::keyClick(form->Rich(2), Qt::Key_Return);
    QTest::keyClicks(form->Rich(2), QStringLiteral("y"));
    QCOMPARE(form->Rich(2)->lines(), (QStringList{"x zwei", "y"}));
}

void TestSearch::unsavedTextIsNeverLost()
{
    FormFixture f;
    writeSite(f, 7, {{1, "Ziel"}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    // Rich5 of site 1 holds an edit that is not yet saved.
    form->Rich(5)->setLines({QStringLiteral("ungespeichert")});
    // From here on, every write to a path ending in "Site.QIV" fails, until the hook is cleared
    // with nullptr.
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Site.QIV")); });
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("Ziel"));
    form->ButtonFindClick();
    // Because site 1 cannot be saved, the search stays on it and the edit remains in the field.
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
    QCOMPARE(form->Rich(5)->lines(), QStringList{"ungespeichert"});
    platform::setWriteFailureForTest(nullptr);
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("7"));
    // Once writes work again, the same click saves site 1 before reaching site 7; the saved file
    // holds the edit at line index 43.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(39 + 4), QStringLiteral("ungespeichert"));
}

void TestSearch::unreadableSiteFileCountsAsNoHit()
{
    FormFixture f;
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    // Site 6's file is replaced by a folder of the same name, and site 8's file is removed.
    QFile::remove(f.path(QStringLiteral("06 Site.QIV")));
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("06 Site.QIV")));
    QFile::remove(f.path(QStringLiteral("08 Site.QIV")));
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("nirgends"));
    form->ButtonFindClick();
    // The pass treats both as sites without a hit, leaves the folder as it was and ends back on
    // site 1.
    QVERIFY(!form->st.SearchHitActive);
    QVERIFY(QFileInfo(f.path(QStringLiteral("06 Site.QIV"))).isDir());
    // A search never creates a missing site file.
    QVERIFY(!QFile::exists(f.path(QStringLiteral("08 Site.QIV"))));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
}

void TestSearch::fieldsTheDesignCoversArePassedOver_data()
{
    QTest::addColumn<bool>("bigFields");
    QTest::addColumn<int>("field"); // 1..24 a text field, 101..128 a heading
    QTest::addColumn<bool>("found");
    // With big fields, field 2, field 9 and heading 5 are covered and never found, while field 7,
    // heading 8 and field 6 are found. The standard design finds field 2.
    QTest::newRow("big fields, covered text field") << true << 2 << false;
    QTest::newRow("big fields, covered field on page 3") << true << 9 << false;
    QTest::newRow("big fields, covered heading") << true << 105 << false;
    QTest::newRow("big fields, the large field") << true << 7 << true;
    QTest::newRow("big fields, the page title") << true << 108 << true;
    QTest::newRow("big fields, page 2") << true << 6 << true;
    QTest::newRow("standard design, the same field") << false << 2 << true;
}

void TestSearch::fieldsTheDesignCoversArePassedOver()
{
    QFETCH(bool, bigFields);
    QFETCH(int, field);
    QFETCH(bool, found);
    FormFixture f;
    sitefile::SiteContent site;
    site.headings = QStringList(28);
    site.pageNames = QStringList(6, QStringLiteral(" - "));
    site.standardDesign = !bigFields;
    for (int k = 1; k <= 24; ++k)
        site.fields << QStringList();
    // Code 105 writes headings[4], which the control "de5" shows.
    if (field > 100)
        site.headings[field - 101] = QStringLiteral("das Ziel");
    else
        site.fields[field - 1] = QStringList{QStringLiteral("das Ziel")};
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("05 Site.QIV")), sitefile::compose(site)));
    TForm1 *form = startOn(f, 3);
    QVERIFY(form);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("ziel"));
    form->ButtonFindClick();
    QCOMPARE(form->st.SearchHitActive, found);
    // Without a hit the pass ends back on the start site 3.
    QCOMPARE(form->st.CurrentSite, found ? QStringLiteral("5") : QStringLiteral("3"));
    if (found) {
        const QString name = field > 100 ? QStringLiteral("de%1").arg(field - 100) : QStringLiteral("Rich%1").arg(field);
        QCOMPARE(selectedText(form, name), QStringLiteral("Ziel"));
        // A hit is reported only in a control that is visible within the form.
        QVERIFY(form->control<QWidget>(name)->isVisibleTo(form));
    }
}

void TestSearch::everyHitTheUserSees_data()
{
    QTest::addColumn<QString>("text"); // Rich1, "|" between lines
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QList<int>>("hits"); // the selection's start at each step, then the pass ends

    const QString paragraph = longParagraph();
    QTest::newRow("a hit on a row far below the first one") << paragraph << "findme" << true << QList<int>{0, 417};
    QTest::newRow("the same without word wrap") << paragraph << "findme" << false << QList<int>{0, 417};
    QTest::newRow("two hits in one row") << "Kaffee und Kaffee" << "kaffee" << true << QList<int>{0, 11};
    // In "aaaa" the hits start at 0, 1 and 2, so a hit may begin inside the previous one.
    QTest::newRow("overlapping hits") << "aaaa" << "aa" << true << QList<int>{0, 1, 2};
    // The second line starts after the 427 characters and the two-character break, so its "findme"
    // is at 429.
    QTest::newRow("a later line after a long one")
        << paragraph + QStringLiteral("|findme") << "findme" << true << QList<int>{0, 417, 429};
    // "ziel " and the first 12000 x's end at 12004, so the second "ziel", after a blank, starts at
    // 12006. The blank after it is at 12010 and the two gaps fill 12011 to 36010, so the third
    // starts after a blank at 36012.
    const QString gap(12000, QLatin1Char('x'));
    QTest::newRow("hits in pieces far apart in a line of 36,000 characters")
        << QStringLiteral("ziel ") + gap + QStringLiteral(" ziel ") + gap + gap + QStringLiteral(" ziel") << "ziel" << true
        << QList<int>{0, 12006, 36012};
}

// Each step selects the next hit exactly, in the order of the text; the step after the last
// ends the pass.
void TestSearch::everyHitTheUserSees()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, wrap);
    QFETCH(QList<int>, hits);
    FormFixture f;
    writeSite(f, 1, {{1, text}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    // The same hits are expected with and without word wrap.
    form->Rich(1)->setWordWrap(wrap);
    auto *box = form->control<QLineEdit>(QStringLiteral("EditFind"));
    box->setText(search);
    for (int start : hits) {
        form->ButtonFindClick();
        QVERIFY2(form->st.SearchHitActive, qPrintable(QStringLiteral("no hit at %1").arg(start)));
        QCOMPARE(form->Rich(1)->selStart(), start);
        // Each step must select exactly the search's length at the expected start. Comparing in
        // upper case lets the letter case differ.
        QCOMPARE(form->Rich(1)->selLength(), int(search.size()));
        QCOMPARE(selectedText(form, QStringLiteral("Rich1")).toUpper(), search.toUpper());
    }
    form->ButtonFindClick();
    QVERIFY(!form->st.SearchHitActive);
    // After the last hit the pass ends with red text, still on site 1, the only site with a hit.
    QCOMPARE(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
}

void TestSearch::hitsBesideASoftWrap_data()
{
    QTest::addColumn<bool>("phrase"); // the last word of the first row and the first of the second
    QTest::newRow("a hit as the last word of a row") << false;
    QTest::newRow("a phrase that a soft wrap splits") << true;
}

// The search reads a line as the user does: a soft wrap is no break, and the selection lies on
// the hit however the row runs.
void TestSearch::hitsBesideASoftWrap()
{
    QFETCH(bool, phrase);
    QString text;
    // Each word from "wa00" to "wa79" is four characters and a blank; trimmed drops the final
    // blank.
    for (int i = 0; i < 80; ++i)
        text += QStringLiteral("wa%1 ").arg(i, 2, 10, QLatin1Char('0'));
    FormFixture f;
    writeSite(f, 1, {{1, text.trimmed()}});
    TForm1 *form = startOn(f, 1);
    QVERIFY(form);
    controls::NoteField *field = form->Rich(1);
    const int second = secondRowStart(field);
    // The second row must begin right after a blank, and a start above 5 leaves a whole word in
    // front of it.
    QVERIFY2(second > 5 && text.at(second - 1) == QLatin1Char(' '), "the first row ends at a blank");
    // Each word is four characters and a blank.
    const int lastWord = second - 5;
    const int start = lastWord;
    // The phrase is nine characters: the first row's last word, the blank and the next word.
    const QString search = phrase ? text.mid(lastWord, 9) : text.mid(lastWord, 4);
    if (phrase)
        QCOMPARE(field->layout().rowStart({0, start + 8}).column, second);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(search);
    form->ButtonFindClick();
    QVERIFY(form->st.SearchHitActive);
    QCOMPARE(field->selStart(), start);
    QCOMPARE(field->selectedText(), search);
    // Found once: the next step ends the pass.
    form->ButtonFindClick();
    QVERIFY(!form->st.SearchHitActive);
}

// QTEST_MAIN creates the application object that the form's widgets need.
QTEST_MAIN(TestSearch)
#include "tst_search.moc"
