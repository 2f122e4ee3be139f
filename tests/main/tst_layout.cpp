// The two layout designs of a site, word wrap and the field font.
#include "FormFixture.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QAction>

namespace {

// Writes a configuration naming one site "Notizen" and sets its word-wrap and font entries. It
// then writes site 01 with six pages named "Seite", Rich1 holding "eins" and Rich2 "zwei". The
// form it returns may be null, so each caller checks it.
TForm1 *startWith(FormFixture &f, const QString &wordWrap = QStringLiteral("1"),
                  const QString &font = QStringLiteral("Times New Roman"))
{
    f.writeConfig(QStringLiteral("1"), {"Notizen"});
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    // Config lines are zero-based indices into Config.QIV: 26 holds the word-wrap mode and 32 the
    // field font.
    config[26] = wordWrap;
    config[32] = font;
    platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config);
    platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")),
                             sitefile::compose({QStringList(28), QStringList(6, QStringLiteral("Seite")), {}, false,
                                                true, QList<QStringList>{{"eins"}, {"zwei"}}}));
    return f.start();
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void choosingTheCheckedDesignDoesNothing();
    void confirmedDesignChangeEmptiesTheSiteButKeepsItsName();
    void declinedDesignChangeKeepsEverything();
    void wordWrap_data();
    void wordWrap();
    void wordWrapAtStartUpNeitherSavesNorLoads();
    void fieldFontFromTheConfiguration();
    void calendarShownIsReadAndWritten_data();
    void calendarShownIsReadAndWritten();
};

// The standard design is already checked, so triggering it again must ask nothing, write no log
// line, keep the check and leave the site unmodified.
void TestLayout::choosingTheCheckedDesignDoesNothing()
{
    FormFixture f;
    TForm1 *form = startWith(f);
    QVERIFY(form);
    const int logSize = form->logLines().size();
    form->control<QAction>(QStringLiteral("MenueDesignStandard"))->trigger();
    QVERIFY(f.boxes.asked().isEmpty());
    QCOMPARE(form->logLines().size(), logSize);
    QVERIFY(form->control<QAction>(QStringLiteral("MenueDesignStandard"))->isChecked());
    QVERIFY(!form->st.Modified);
}

void TestLayout::confirmedDesignChangeEmptiesTheSiteButKeepsItsName()
{
    FormFixture f;
    TForm1 *form = startWith(f);
    QVERIFY(form);
    // The queued Yes answers the warning that a new design deletes the site's data.
    f.boxes.queueAnswer(platform::BoxAnswer::Yes);
    form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger();
    QCOMPARE(f.boxes.texts(),
             QStringList{QStringLiteral("Durch ein neues Design werden alle Daten dieser Site gelöscht! Soll diese "
                                        "'Site' wirklich gelöscht werden: Notizen?")});
    // After the change the fields are empty and the first tab's name falls back to " - ", yet the
    // site button keeps its caption.
    QVERIFY(form->Rich(1)->lines().isEmpty());
    QCOMPARE(form->control<controls::TabSet>(QStringLiteral("TabSet1"))->tabText(0), QStringLiteral(" - "));
    QCOMPARE(form->Site(1)->caption(), QStringLiteral("Notizen"));
    QVERIFY(form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->isChecked());
    QVERIFY(!form->control<QAction>(QStringLiteral("MenueDesignStandard"))->isChecked());
    // In big fields Rich1 is exactly 4 wider than Rich6, and the heading de2 over it is hidden.
    QCOMPARE(form->Rich(1)->width(), form->Rich(6)->width() + 4);
    QVERIFY(!form->de(2)->isVisibleTo(form));
    QCOMPARE(form->control<QAction>(QStringLiteral("MenueDesign"))->property("tag").toInt(), 0);
    const QStringList log = form->logLines();
    QVERIFY(log.contains(QStringLiteral("- - - DesignSelect 1 = große Felder")));
    QCOMPARE(log.last(), QStringLiteral("- - - DesignSelect END"));
    // The design is stored with the next save, and back in the standard design the fields return.
    QVERIFY(form->Save(form));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(sitefile::SiteDesignLine), QStringLiteral("1"));
    f.boxes.queueAnswer(platform::BoxAnswer::Yes);
    form->control<QAction>(QStringLiteral("MenueDesignStandard"))->trigger();
    QVERIFY(form->de(2)->isVisibleTo(form));
    // Back in the standard design Rich1 has the same width as its neighbour Rich2, as before the
    // change.
    QCOMPARE(form->Rich(1)->width(), form->Rich(2)->width());
}

void TestLayout::declinedDesignChangeKeepsEverything()
{
    FormFixture f;
    TForm1 *form = startWith(f);
    QVERIFY(form);
    const QRect rich1 = form->Rich(1)->geometry();
    // A No keeps the text, the geometry and the checked standard action. The site is still marked
    // modified, and MenueDesign's tag reads 99.
    f.boxes.queueAnswer(platform::BoxAnswer::No);
    form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger();
    QCOMPARE(form->Rich(1)->lines(), QStringList{"eins"});
    QCOMPARE(form->Rich(1)->geometry(), rich1);
    QVERIFY(form->control<QAction>(QStringLiteral("MenueDesignStandard"))->isChecked());
    QVERIFY(!form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->isChecked());
    QVERIFY(form->st.Modified);
    QCOMPARE(form->control<QAction>(QStringLiteral("MenueDesign"))->property("tag").toInt(), 99);
    // The next command asks again.
    f.boxes.queueAnswer(platform::BoxAnswer::No);
    form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger();
    // The earlier refusal is not remembered, so both triggers asked.
    QCOMPARE(f.boxes.asked().size(), 2);
}

void TestLayout::wordWrap_data()
{
    // mode is the stored word-wrap setting, and standard picks the design. fields is the wrap
    // expected on Rich1 and Rich24, wide the wrap expected on Rich6 and Rich22. With wrap off,
    // Rich6 and Rich22 still wrap in the standard design but not in big fields.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("standard");
    QTest::addColumn<bool>("fields");
    QTest::addColumn<bool>("wide");
    QTest::newRow("off, standard") << "0" << true << false << true;
    QTest::newRow("off, big fields") << "0" << false << false << false;
    QTest::newRow("on, standard") << "1" << true << true << true;
    QTest::newRow("on, big fields") << "1" << false << true << true;
}

void TestLayout::wordWrap()
{
    QFETCH(QString, mode);
    QFETCH(bool, standard);
    QFETCH(bool, fields);
    QFETCH(bool, wide);
    FormFixture f;
    TForm1 *form = startWith(f, mode);
    QVERIFY(form);
    if (!standard) {
        f.boxes.queueAnswer(platform::BoxAnswer::Yes);
        form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger();
    }
    // The wrap setting is applied after the design change, so the design in force decides the
    // result.
    form->RadioWordWrapClick(form);
    QCOMPARE(form->Rich(1)->wordWrap(), fields);
    QCOMPARE(form->Rich(24)->wordWrap(), fields);
    QCOMPARE(form->Rich(6)->wordWrap(), wide);
    QCOMPARE(form->Rich(22)->wordWrap(), wide);
}

// At start-up the wrap handler logs "(Word Wrap)" right after its click entry. Only one "(Load
// Begin)", from the start timer, appears, and it comes after the wrap.
void TestLayout::wordWrapAtStartUpNeitherSavesNorLoads()
{
    FormFixture f;
    TForm1 *form = startWith(f, QStringLiteral("0"));
    QVERIFY(form);
    const QStringList log = form->logLines();
    const int wrap = log.indexOf(QStringLiteral("(RadioWordWrap Click = 0"));
    QVERIFY(wrap >= 0);
    QCOMPARE(log.at(wrap + 1), QStringLiteral("(Word Wrap)"));
    // Only the start timer's load follows.
    QCOMPARE(log.count(QStringLiteral("(Load Begin)")), 1);
    QVERIFY(log.indexOf(QStringLiteral("(Load Begin)")) > wrap);
}

void TestLayout::fieldFontFromTheConfiguration()
{
    FormFixture f;
    TForm1 *form = startWith(f, QStringLiteral("1"), QStringLiteral("Arial"));
    QVERIFY(form);
    QCOMPARE(form->st.FieldFontName, QStringLiteral("Arial"));
    QCOMPARE(form->Rich(3)->font().family(), QStringLiteral("Arial"));
    QCOMPARE(form->de(28)->font().family(), QStringLiteral("Arial"));
    QVERIFY(form->logLines().contains(QStringLiteral("(Font Select  = 1)")));
    form->SaveConfig(form);
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(32), QStringLiteral("Arial"));
}

void TestLayout::calendarShownIsReadAndWritten_data()
{
    // stored is the calendar line written into both site files, and shown is what loading makes of
    // it. savedFromPage is the tab selected before the save, and written is what the save puts
    // back. "2" and an empty line both read as shown and are saved as "1". The page saved from
    // never changes the result.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("savedFromPage");
    QTest::addColumn<QString>("written");
    QTest::newRow("0, saved from page 1") << "0" << false << 0 << "0";
    QTest::newRow("0, saved from page 3") << "0" << false << 2 << "0";
    QTest::newRow("1, saved from page 3") << "1" << true << 2 << "1";
    QTest::newRow("1, saved from page 6") << "1" << true << 5 << "1";
    QTest::newRow("2 leaves the design's panel") << "2" << true << 2 << "1";
    QTest::newRow("empty leaves the design's panel") << "" << true << 0 << "1";
}

void TestLayout::calendarShownIsReadAndWritten()
{
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    QFETCH(int, savedFromPage);
    QFETCH(QString, written);
    FormFixture f;
    // Both sites get the same stored value, so a site switch reloads the same line.
    f.writeConfig(QStringLiteral("1"), {"eins", "zwei"});
    for (const QString &name : {QStringLiteral("01 Site.QIV"), QStringLiteral("02 Site.QIV")}) {
        QStringList lines = sitefile::compose({QStringList(28), QStringList(6, QStringLiteral("Seite")), {}, true,
                                               true, QList<QStringList>{{"eins"}}});
        lines[sitefile::CalendarShownLine] = stored;
        QVERIFY(platform::writeAnsiLines(f.path(name), lines));
    }
    // The first load runs while the window is still hidden.
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->calendarShown(), shown);
    form->control<controls::TabSet>(QStringLiteral("TabSet1"))->setTabIndex(savedFromPage);
    // Editing Rich1 marks the site modified so that Save actually writes the file.
    form->Rich(1)->setLines({QStringLiteral("geändert")});
    QVERIFY(form->st.Modified);
    QVERIFY(form->Save(form));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(sitefile::CalendarShownLine), written);
    // Later loads read it alike.
    form->SiteClick(form->Site(2));
    QCOMPARE(form->calendarShown(), shown);
    // KalenderEin sets the calendar before switching back. Reloading site 1 then has to follow
    // what the save wrote, not this change.
    form->KalenderEin();
    form->SiteClick(form->Site(1));
    QCOMPARE(form->calendarShown(), written == QLatin1String("1"));
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
