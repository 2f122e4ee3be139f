// Loading and saving the open site, change tracking and the lock between instances.
#include "FileSizeLimit.h"
#include "FormFixture.h"
#include "FileAttributes.h"
#include "SiteFile.h"
#include "TabSet.h"
#include "UxColorButton.h"

#include <QFileInfo>
#include <QStackedWidget>

namespace {

// A site file with the given fields and headings, as another instance may have written it.
QStringList siteWith(const QList<QStringList> &fields, const QString &title = QString(), bool standard = true)
{
    // Leaves every heading empty except the title in heading 0 and names page i+1 "Seite i+1".
    // Each text field takes fields.value(i), so fields beyond the list, or an empty list, give
    // fields without lines. standard sets the design flag written to the file.
    sitefile::SiteContent site;
    for (int i = 0; i < sitefile::HeadingCount; ++i)
        site.headings << QString();
    site.headings[0] = title;
    for (int i = 0; i < sitefile::PageCount; ++i)
        site.pageNames << QStringLiteral("Seite %1").arg(i + 1);
    site.savedAt = QStringLiteral("Mo, 1.Jan 10:00 ");
    site.standardDesign = standard;
    for (int i = 0; i < sitefile::TextFieldCount; ++i)
        site.fields << fields.value(i);
    return sitefile::compose(site);
}

// Gives the field focus before sending keys, so the keystrokes take the same path as the user's
// typing, through the change and lock handling.
void typeInto(controls::NoteField *field, const QString &text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

} // namespace

class TestSiteStore : public QObject {
    Q_OBJECT
private slots:
    void loadFillsFieldsAndPageNames();
    void typingAndSavingRoundTrips();
    void firstKeystrokeTakesTheLockOnce();
    void lockHeldByAnotherInstanceWarnsUntilIgnored();
    void fullHeadingShowsMessage5();
    void saveWithoutChangesTouchesNothing();
    void saveClearsEveryAttribute();
    void failedSaveKeepsTheText();
    void failedSaveKeepsTheSiteOpen();
    void unreadableSiteFileIsNeverReplaced();
    void shortSiteFileLoadsWhatItHas();
    void bigFieldsDesignLoadsWithoutQuestion();
};

void TestSiteStore::loadFillsFieldsAndPageNames()
{
    FormFixture f;
    f.writeConfig();
    QList<QStringList> fields;
    // Rich1 gets two lines and Rich2 to Rich24 one line each, "Feld 2" to "Feld 24". That makes 25
    // text lines, which SiteTextLineCount reports.
    fields << QStringList{"eins", "zwei"};
    for (int i = 1; i < 24; ++i)
        fields << QStringList{QStringLiteral("Feld %1").arg(i + 1)};
    QStringList lines = siteWith(fields, QStringLiteral("Titel"));
    // A 300-character saved-at line is cut to 255 on load.
    lines[sitefile::SavedAtLine] = QString(300, QLatin1Char('s'));
    QVERIFY(platform::writeAnsiLines(f.path("01 Site.QIV"), lines));
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->Rich(1)->lines(), (QStringList{"eins", "zwei"}));
    QCOMPARE(form->Rich(24)->lines(), QStringList{"Feld 24"});
    QCOMPARE(form->de(1)->firstLine(), QStringLiteral("Titel"));
    const auto *tabs = form->control<controls::TabSet>(QStringLiteral("TabSet1"));
    QCOMPARE(tabs->tabText(5), QStringLiteral("Seite 6"));
    QCOMPARE(form->st.SiteSavedAt.size(), 255);
    QCOMPARE(form->st.SiteTextLineCount, QStringLiteral("25"));
    // Loading fills the fields without leaving an undo step, marking a change or showing the save
    // button.
    QVERIFY(!form->Rich(1)->canUndo());
    QVERIFY(!form->control<QWidget>(QStringLiteral("ImageSaveButton"))->isVisibleTo(form));
}

void TestSiteStore::typingAndSavingRoundTrips()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    form->Rich(1)->setFocus();
    // keyClicks takes ASCII only; the umlauts arrive as an input method would put them.
    form->Rich(1)->insertText(QStringLiteral("Grüße"));
    QTest::keyClick(form->Rich(1), Qt::Key_Return);
    QTest::keyClicks(form->Rich(1), QStringLiteral("zweite Zeile"));
    typeInto(form->de(2), QStringLiteral("Kopf"));
    form->Rich(24)->setLines({QStringLiteral("unten")});
    QVERIFY(form->Save(form));
    const QStringList lines = f.fileLines(QStringLiteral("01 Site.QIV"));
    QCOMPARE(lines.size(), 63 + 3);
    QCOMPARE(lines.at(1), QStringLiteral("Kopf"));
    QCOMPARE(lines.mid(39, 2), (QStringList{"Grüße", "zweite Zeile"}));
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("unten"));
    QFile raw(f.path(QStringLiteral("01 Site.QIV")));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The file is written in the ANSI code page, one byte per umlaut, with CR LF after each line.
    QVERIFY(raw.readAll().contains("Gr\xFC\xDF" "e\r\nzweite Zeile\r\n"));
    QCOMPARE(form->st.SiteSavedAt, lines.at(sitefile::SavedAtLine));

    // A new window reads back what the first one wrote.
    f.form.reset();
    // Resetting the fixture's form has destroyed the first window, so this start reads the file
    // that window wrote.
    TForm1 *again = f.start();
    QVERIFY(again);
    QCOMPARE(again->Rich(1)->lines(), (QStringList{"Grüße", "zweite Zeile"}));
    QCOMPARE(again->de(2)->firstLine(), QStringLiteral("Kopf"));
    // Three text lines now: two in Rich1 and one in Rich24.
    QCOMPARE(again->st.SiteTextLineCount, QStringLiteral("3"));
}

void TestSiteStore::firstKeystrokeTakesTheLockOnce()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    const QString site = f.path(QStringLiteral("01 Site.QIV"));
    // The lock is the read-only attribute of the site file: clear before any change and set by the
    // first keystroke.
    QVERIFY(!platform::isReadOnly(site));
    typeInto(form->Rich(3), QStringLiteral("a"));
    QVERIFY(platform::isReadOnly(site));
    QVERIFY(form->st.Modified);
    QVERIFY(form->control<QWidget>(QStringLiteral("ImageSaveButton"))->isVisibleTo(form));
    // The second keystroke logs again but leaves the file alone.
    platform::clearAttributes(site);
    // With the attribute cleared by hand, a second keystroke must leave it cleared. The lock is
    // taken only by the change that starts a modification, while every keystroke logs "[T] Text
    // Edit".
    typeInto(form->Rich(3), QStringLiteral("b"));
    QVERIFY(!platform::isReadOnly(site));
    QCOMPARE(form->logLines().count(QStringLiteral("[T] Text Edit")), 2);
    QVERIFY(f.boxes.asked().isEmpty());

    // The save button saves and releases the lock.
    platform::setReadOnly(site);
    form->ImageSaveButtonClick();
    QVERIFY(!platform::isReadOnly(site));
    QVERIFY(!form->st.Modified);
    QVERIFY(!form->control<QWidget>(QStringLiteral("ImageSaveButton"))->isVisibleTo(form));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(41), QStringLiteral("ab"));
}

void TestSiteStore::lockHeldByAnotherInstanceWarnsUntilIgnored()
{
    FormFixture f;
    f.writeConfig();
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), siteWith({})));
    TForm1 *form = f.start();
    QVERIFY(form);
    const QString site = f.path(QStringLiteral("01 Site.QIV"));
    // Setting the attribute after start stands for another instance holding the site.
    QVERIFY(platform::setReadOnly(site));

    // Answering Ok leaves the other instance's lock in place: the typed x stays in the field, but
    // the site is not marked modified and the file stays read-only.
    f.boxes.queueAnswer(platform::BoxAnswer::Ok);
    typeInto(form->Rich(1), QStringLiteral("x"));
    QCOMPARE(f.boxes.asked().size(), 1);
    const platform::AskedBox warning = f.boxes.asked().first();
    QCOMPARE(warning.caption, QStringLiteral("Bestätigung"));
    QCOMPARE(warning.buttons, platform::BoxButtons::OkIgnore);
    QCOMPARE(warning.text,
             QStringLiteral("Die Site 1 (Site 1) ist schreibgeschützt, weil ein anderer QIV Task darauf zugreift. Um "
                            "diesen Schreibschutz aufzuheben, falls er z.B. auf einen Computerabsturz zurückzuführen "
                            "ist, klicke auf 'Ignorieren'!"));
    QVERIFY(!form->st.Modified);
    QVERIFY(platform::isReadOnly(site));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"x"});

    // Ignore removes the attribute but still marks no change. The next keystroke, with no box,
    // takes the lock for this window and marks the site modified.
    f.boxes.queueAnswer(platform::BoxAnswer::Ignore);
    typeInto(form->Rich(1), QStringLiteral("y"));
    QCOMPARE(f.boxes.asked().size(), 2);
    QVERIFY(!platform::isReadOnly(site));
    QVERIFY(!form->st.Modified);

    typeInto(form->Rich(1), QStringLiteral("z"));
    QCOMPARE(f.boxes.asked().size(), 2);
    QVERIFY(platform::isReadOnly(site));
    QVERIFY(form->st.Modified);
}

void TestSiteStore::fullHeadingShowsMessage5()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    form->control<QStackedWidget>(QStringLiteral("Notebook1"))->setCurrentIndex(2);
    // A heading holds 15 characters: 14 raise no box, the 15th fills the heading and shows the
    // full message, and the 16th is refused.
    typeInto(form->de(13), QStringLiteral("12345678901234"));
    QVERIFY2(f.boxes.asked().isEmpty(), qPrintable(f.boxes.texts().join('|')));
    typeInto(form->de(13), QStringLiteral("5"));
    const QString full = QStringLiteral(
        "Das aktuelle Eingabefeld ist leider voll! Lösche einige Zeilen oder verschiebe welche in ein anderes Textfeld.");
    QCOMPARE(f.boxes.texts(), QStringList{full});
    // Further typing is refused; a change that leaves 15 characters shows the message again.
    typeInto(form->de(13), QStringLiteral("6"));
    QCOMPARE(form->de(13)->firstLine(), QStringLiteral("123456789012345"));
    // Backspace and X end at 15 characters again, so the message comes a second time.
    QTest::keyClick(form->de(13), Qt::Key_Backspace);
    QTest::keyClicks(form->de(13), QStringLiteral("X"));
    QCOMPARE(f.boxes.texts(), (QStringList{full, full}));
    // A text field has no limit.
    typeInto(form->Rich(7), QString(300, QLatin1Char('r')));
    QCOMPARE(f.boxes.texts().size(), 2);
}

void TestSiteStore::saveWithoutChangesTouchesNothing()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    const QString site = f.path(QStringLiteral("01 Site.QIV"));
    QVERIFY(platform::setReadOnly(site));
    // With nothing modified, Save returns true without writing: the file time, the read-only
    // attribute and the log stay as they were.
    const QDateTime before = QFileInfo(site).lastModified();
    const int logSize = form->logLines().size();
    QVERIFY(form->Save(form));
    QVERIFY(platform::isReadOnly(site));
    QCOMPARE(QFileInfo(site).lastModified(), before);
    QCOMPARE(form->logLines().size(), logSize);
}

void TestSiteStore::saveClearsEveryAttribute()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    typeInto(form->Rich(1), QStringLiteral("x"));
    // A successful save clears the read-only attribute that the typing set and resets Modified.
    QVERIFY(form->Save(form));
    QVERIFY(!platform::isReadOnly(f.path(QStringLiteral("01 Site.QIV"))));
    QVERIFY(!form->st.Modified);
}

void TestSiteStore::failedSaveKeepsTheText()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    const QStringList before = f.fileLines(QStringLiteral("01 Site.QIV"));
    typeInto(form->Rich(2), QStringLiteral("wichtig"));
    {
        // A full disk: the write comes back short.
        FileSizeLimit full(16);
        // While full exists, writes stop short after 16 bytes, so Save fails; the end of the block
        // lifts the limit.
        QVERIFY(full.active());
        QVERIFY(!form->Save(form));
    }
    // The failure box names the full path of the site file.
    QCOMPARE(f.boxes.texts(),
             QStringList{f.path(QStringLiteral("01 Site.QIV"))
                         + QStringLiteral(" wurde n i c h t gespeichert. Vielleicht ist die Zieldatei "
                                          "schreibgeschützt oder ein Netzlaufwerk, das nicht mehr reagiert?")});
    // After the failure, the typed text, the modified state, the save button, the old file content
    // and the lock all stay, so nothing typed is lost.
    QCOMPARE(form->Rich(2)->lines(), QStringList{"wichtig"});
    QVERIFY(form->st.Modified);
    QVERIFY(form->control<QWidget>(QStringLiteral("ImageSaveButton"))->isVisibleTo(form));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")), before);
    QVERIFY(platform::isReadOnly(f.path(QStringLiteral("01 Site.QIV"))));

    // Once the disk has room again, the next save writes the text.
    QVERIFY(form->Save(form));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(40), QStringLiteral("wichtig"));
}

void TestSiteStore::failedSaveKeepsTheSiteOpen()
{
    FormFixture f;
    f.writeConfig();
    TForm1 *form = f.start();
    QVERIFY(form);
    typeInto(form->Rich(1), QStringLiteral("bleibt"));
    // Every write to a path ending in Site.QIV fails. Switching to site 2 must save site 1 first,
    // so the switch is refused: site 1 stays open with its text, and no file for site 2 appears.
    platform::setWriteFailureForTest([](const QString &path) { return path.endsWith(QLatin1String("Site.QIV")); });
    form->SiteClick(form->Site(2));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"bleibt"});
    QVERIFY(!QFile::exists(f.path(QStringLiteral("02 Site.QIV"))));

    // With the folder writable again the switch saves and loads.
    platform::setWriteFailureForTest(nullptr);
    // nullptr removes the failure hook, so the same click now saves site 1 and opens site 2.
    form->SiteClick(form->Site(2));
    QCOMPARE(form->st.CurrentSite, QStringLiteral("2"));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(39), QStringLiteral("bleibt"));
}

void TestSiteStore::unreadableSiteFileIsNeverReplaced()
{
    FormFixture f;
    f.writeConfig();
    // A folder in the place of the site file cannot be read as a file.
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("01 Site.QIV")));
    QFile marker(f.path(QStringLiteral("01 Site.QIV/keep")));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(QFileInfo(f.path(QStringLiteral("01 Site.QIV"))).isDir());
    QVERIFY(QFile::exists(f.path(QStringLiteral("01 Site.QIV/keep"))));
    QVERIFY(!form->logLines().filter(QStringLiteral("could not be read")).isEmpty());
    // Told in a box that names the file and the reason; the site is write-protected.
    const QStringList told = f.boxes.texts().filter(QStringLiteral("01 Site.QIV kann nicht gelesen werden"));
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().contains(QStringLiteral("keine gewöhnliche Datei")));
    QVERIFY(told.first().contains(QStringLiteral("schreibgeschützt")));
    // The site is write-protected, so typing leaves Rich1 empty. Save still returns true while the
    // folder and its file stay in place.
    typeInto(form->Rich(1), QStringLiteral("neu"));
    QVERIFY(form->Rich(1)->lines().join(QString()).isEmpty());
    QVERIFY(form->Save(form));
    QVERIFY(QFileInfo(f.path(QStringLiteral("01 Site.QIV"))).isDir());
    QVERIFY(QFile::exists(f.path(QStringLiteral("01 Site.QIV/keep"))));
}

void TestSiteStore::shortSiteFileLoadsWhatItHas()
{
    FormFixture f;
    f.writeConfig();
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("K%1").arg(i + 1);
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), lines));
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->de(28)->firstLine(), QStringLiteral("K28"));
    QCOMPARE(form->control<controls::TabSet>(QStringLiteral("TabSet1"))->tabText(1), QStringLiteral("K30"));
    // The short file is still there: it was not taken for a missing one.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")), lines);
    // A short file is loaded as far as it goes and logged as incomplete, not replaced as if it
    // were missing.
    QVERIFY(!form->logLines().filter(QStringLiteral("incomplete")).isEmpty());
    // A save keeps every line the file had.
    typeInto(form->Rich(1), QStringLiteral("x"));
    QVERIFY(form->Save(form));
    // Saving after an edit rewrites the file but keeps its first 30 lines as they were.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).mid(0, 30), lines);
}

void TestSiteStore::bigFieldsDesignLoadsWithoutQuestion()
{
    FormFixture f;
    f.writeConfig();
    // The site is written with standardDesign false.
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")),
                                     siteWith({{"a"}, {"b"}}, QString(), false)));
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(f.boxes.asked().isEmpty());
    // In this design, Rich1 is shown 4 wider than Rich6, and Rich2 is hidden yet keeps its loaded
    // line. No box asks about the design, and nothing is marked modified.
    QVERIFY(form->Rich(1)->isVisibleTo(form));
    QVERIFY(!form->Rich(2)->isVisibleTo(form));
    QCOMPARE(form->Rich(2)->lines(), QStringList{"b"});
    QCOMPARE(form->Rich(1)->width(), form->Rich(6)->width() + 4);
    QVERIFY(!form->st.Modified);
    // The design is written back as it was read.
    typeInto(form->Rich(1), QStringLiteral("c"));
    QVERIFY(form->Save(form));
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).at(sitefile::SiteDesignLine), QStringLiteral("1"));
}

// Widgets are created, so a full application object is needed.
QTEST_MAIN(TestSiteStore)
#include "tst_sitestore.moc"
