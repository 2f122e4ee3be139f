// The window's files under faults: a full disk, special files in a file's place, damaged site
// files and note lines that look like the site file's markers.
#include "FileSizeLimit.h"
#include "FormFixture.h"
#include "SiteFile.h"
#include "UxColorButton.h"
#include "WholeReadLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>

#include <sys/stat.h>

namespace {

QStringList siteLines(const QList<QStringList> &fields)
{
    // Builds a complete site file's lines from the field texts alone. The headings are empty,
    // every page gets unnamedPage(), and the missing fields up to TextFieldCount are added as
    // empty. siteLines({{"alt"}}) thus puts "alt" in field 1.
    sitefile::SiteContent site;
    site.headings = QStringList(sitefile::HeadingCount);
    site.pageNames = QStringList(sitefile::PageCount, sitefile::unnamedPage());
    site.fields = fields;
    while (site.fields.size() < sitefile::TextFieldCount)
        site.fields << QStringList();
    return sitefile::compose(site);
}

// Every file of the folder with its bytes, to show that nothing changed.
QMap<QString, QByteArray> folderContent(const FormFixture &f)
{
    QMap<QString, QByteArray> content;
    const QDir dir(f.folder.path());
    // Hidden and system entries are listed too, so the dot-named temporaries count in the
    // comparison. Folders are left out.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dir.filePath(name));
        // A file that cannot be opened still gets an entry, so its appearing or vanishing shows in
        // the comparison.
        content.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return content;
}

// Returns true only when mkfifo succeeds. encodeName gives the path in the local file name
// encoding.
bool makeFifo(const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; }

bool isFifo(const QString &path)
{
    struct stat info {};
    // lstat looks at the entry itself, not at a link target, so only a FIFO standing at that very
    // path counts.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

void typeInto(controls::NoteField *field, const QString &text)
{
    // The field gets focus first. The text then arrives as key presses and releases through QTest,
    // as typing, not through a setter.
    field->setFocus();
    QTest::keyClicks(field, text);
}

} // namespace

class TestStoreFaults : public QObject {
    Q_OBJECT
private slots:
    void fullDiskNeverEmptiesAFile_data();
    void fullDiskNeverEmptiesAFile();
    void specialConfigFileIsNeverReplaced_data();
    void specialConfigFileIsNeverReplaced();
    void specialSiteFileNeverHangs();
    void exitNamesWhatWasNotSaved_data();
    void exitNamesWhatWasNotSaved();
    void searchPassesSpecialFilesBy();
    void damagedSiteFileKeepsEveryLine();
    void staleTemporariesGoWithTheNextSave();
    void typedMarkerLinesKeepTheSite_data();
    void typedMarkerLinesKeepTheSite();
    void defaultSiteKeepsItsName_data();
    void defaultSiteKeepsItsName();
    void currentSiteWithLeadingZeroOrSign_data();
    void currentSiteWithLeadingZeroOrSign();
};

void TestStoreFaults::fullDiskNeverEmptiesAFile_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("report");
    // The expected reports differ by path. Switching and the save button say "n i c h t", the
    // saving exit says "NICHT!", and the site list and the play list say the file cannot be
    // created.
    QTest::newRow("switching the site") << "switch" << "wurde n i c h t gespeichert";
    QTest::newRow("save button") << "save" << "wurde n i c h t gespeichert";
    QTest::newRow("saving exit") << "exit" << "wurde NICHT! gespeichert";
    QTest::newRow("site list change") << "list" << "kann nicht erstellt werden";
    QTest::newRow("play list") << "playlist" << "kann nicht erstellt werden";
}

void TestStoreFaults::fullDiskNeverEmptiesAFile()
{
    QFETCH(QString, action);
    QFETCH(QString, report);
    FormFixture f;
    f.writeConfig(QStringLiteral("1"), {"eins", "zwei"});
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty << QStringLiteral("Zeile %1").arg(i);
    // Site 1 holds twenty lines, so a short write would visibly cut it.
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), siteLines({twenty})));
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("02 Site.QIV")), siteLines({{"zwei"}})));
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("OutList.m3u")), {QStringLiteral("alt.mp3")}));
    TForm1 *form = f.start();
    QVERIFY(form);
    // The typed text and the new caption of site 3 leave unsaved changes in both the site and the
    // configuration, so each action below has something to write.
    typeInto(form->Rich(1), QStringLiteral("neu "));
    form->Site(3)->setCaption(QStringLiteral("drei"));
    // The snapshot is taken after those edits but before any save, so it is what every file must
    // still hold afterwards.
    const QMap<QString, QByteArray> before = folderContent(f);
    f.boxes.clear();
    {
        // Room for a few bytes only: every write comes back short.
        FileSizeLimit full(16);
        QVERIFY(full.active());
        if (action == QLatin1String("switch")) {
            form->SiteClick(form->Site(2));
        } else if (action == QLatin1String("save")) {
            QVERIFY(!form->Save(form));
        } else if (action == QLatin1String("exit")) {
            form->Exit1Click();
        } else if (action == QLatin1String("list")) {
            form->aChange(form);
        } else {
            // The menu's popupComponent property is set to field 1 before the play list action
            // runs.
            form->control<QMenu>(QStringLiteral("PopupRichText"))
                ->setProperty("popupComponent", QVariant::fromValue<QObject *>(form->Rich(1)));
            form->MenueAllesSpielenClick();
        }
    }
    // At least one box must contain the row's report text.
    QVERIFY(!f.boxes.texts().filter(report).isEmpty());
    QMap<QString, QByteArray> after = folderContent(f);
    // The saving exit removes the play list before it writes anything.
    if (action == QLatin1String("exit"))
        after.insert(QStringLiteral("OutList.m3u"), before.value(QStringLiteral("OutList.m3u")));
    // Byte for byte, every file, hidden ones included, is as before the fault.
    QCOMPARE(after, before);
    QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
    // The failed write keeps the window open, site 1 current and the typed text in field 1.
    QVERIFY(!form->exitRequested());
    QVERIFY(form->Rich(1)->lines().join(QLatin1Char('\n')).contains(QStringLiteral("neu")));
}

void TestStoreFaults::specialConfigFileIsNeverReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo" << "keine gewöhnliche Datei";
    QTest::newRow("folder") << "folder" << "keine gewöhnliche Datei";
    // Sparse, on a machine pretended to have 1 GB.
    QTest::newRow("4 GB") << "big" << "mit 4.096 MB zu groß";
}

void TestStoreFaults::specialConfigFileIsNeverReplaced()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    FormFixture f;
    const QString config = f.path(QStringLiteral("Config.QIV"));
    const qint64 bigSize = qint64(4) << 30;
    platform::setUsableMemoryForTest(quint64(1) << 30);
    // The guard restores the real memory size on every way out of the slot, a failed QVERIFY
    // included.
    const auto realMachine = qScopeGuard([] { platform::setUsableMemoryForTest(0); });
    if (kind == QLatin1String("fifo")) {
        QVERIFY(makeFifo(config));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Config.QIV")));
    } else {
        QFile big(config);
        // resize extends the empty file without writing its bytes, so no 4 GB of data is written.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(bigSize));
    }
    // The time is taken once the file stands, so untouched() can tell any later write.
    const QDateTime bigModified = QFileInfo(config).lastModified();
    // untouched() checks, per kind, that the same thing still stands at the path: a FIFO, a
    // folder, or a file of unchanged size and time.
    auto untouched = [&] {
        if (kind == QLatin1String("fifo"))
            return isFifo(config);
        if (kind == QLatin1String("folder"))
            return QFileInfo(config).isDir();
        const QFileInfo info(config);
        return info.isFile() && info.size() == bigSize && info.lastModified() == bigModified;
    };

    // The start-up reads nothing from it (a blocking open would hang here) and writes nothing.
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(untouched());
    // The log line is English, while the box shown to the user must be German only.
    QVERIFY(!form->logLines().filter(QStringLiteral("could not be read")).isEmpty());
    // The box says what is true, in German throughout.
    const QStringList told = f.boxes.texts().filter(QStringLiteral("Config.QIV kann nicht gelesen werden"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(reason), qPrintable(told.first()));
    QVERIFY(told.first().contains(QStringLiteral("nicht gespeichert")));
    QVERIFY(!told.first().contains(QStringLiteral("file")));

    // Nor does a change of the site list, a swap of two sites, or the saving exit.
    form->Site(2)->setCaption(QStringLiteral("zwei"));
    form->aChange(form);
    QVERIFY(untouched());
    form->SiteTauschen(QStringLiteral("1"), QStringLiteral("2"));
    QVERIFY(untouched());
    // Clearing here makes the count below cover the exit alone.
    f.boxes.clear();
    form->Exit1Click();
    QVERIFY(untouched());
    // What was not written is the configuration, and the box names it; the site had nothing
    // to save.
    QCOMPARE(f.boxes.texts().size(), 1);
    QVERIFY(f.boxes.texts().first().contains(QStringLiteral("Config.QIV")));
    QVERIFY(f.boxes.texts().filter(QStringLiteral("Site.QIV")).isEmpty());
}

// The saving exit tells, for each file it could not write, that file and why; the site's own
// box comes only when the site was not saved.
void TestStoreFaults::exitNamesWhatWasNotSaved_data()
{
    QTest::addColumn<bool>("configFails");
    QTest::addColumn<bool>("siteFails");
    QTest::newRow("Config.QIV") << true << false;
    QTest::newRow("the site") << false << true;
    QTest::newRow("both") << true << true;
}

void TestStoreFaults::exitNamesWhatWasNotSaved()
{
    QFETCH(bool, configFails);
    QFETCH(bool, siteFails);
    FormFixture f;
    f.writeConfig(QStringLiteral("1"), {"eins", "zwei"});
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), siteLines({{"alt"}})));
    TForm1 *form = f.start();
    QVERIFY(form);
    typeInto(form->Rich(1), QStringLiteral("neu "));
    const QString config = f.path(QStringLiteral("Config.QIV"));
    const QString site = f.path(QStringLiteral("01 Site.QIV"));
    // The predicate fails only the writes whose path is picked by the row; every other write goes
    // through.
    platform::setWriteFailureForTest([&](const QString &path) {
        return (configFails && path == config) || (siteFails && path == site);
    });
    f.boxes.clear();
    form->Exit1Click();
    // The failure hook is cleared before the checks.
    platform::setWriteFailureForTest(nullptr);

    const QStringList told = f.boxes.texts();
    // Worked: the "both" row expects 1 + 1 = 2 boxes, and each single row expects one.
    QCOMPARE(told.size(), int(configFails) + int(siteFails));
    const QStringList aboutConfig = told.filter(QStringLiteral("Config.QIV"));
    QCOMPARE(aboutConfig.size(), configFails ? 1 : 0);
    // With the reason, in German.
    if (configFails)
        QVERIFY(aboutConfig.first().contains(QRegularExpression(QStringLiteral("kann nicht erstellt werden\\. \\w"))));
    QCOMPARE(told.filter(QStringLiteral("01 Site.QIV wurde NICHT! gespeichert")).size(), siteFails ? 1 : 0);
    // The site is on disk unless its own write failed; then the program stays open with it.
    const QString onDisk = f.fileLines(QStringLiteral("01 Site.QIV")).join(QLatin1Char('\n'));
    QCOMPARE(onDisk.contains(QStringLiteral("neu")), !siteFails);
    QCOMPARE(form->exitRequested(), !siteFails);
}

void TestStoreFaults::specialSiteFileNeverHangs()
{
    FormFixture f;
    // Sites 1 and 3 are FIFOs; only site 2 is a real file.
    f.writeConfig(QStringLiteral("1"), {"eins", "zwei", "drei"});
    const QString site1 = f.path(QStringLiteral("01 Site.QIV"));
    QVERIFY(makeFifo(site1));
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("02 Site.QIV")), siteLines({{"Ziel"}})));
    QVERIFY(makeFifo(f.path(QStringLiteral("03 Site.QIV"))));
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(!form->logLines().filter(QStringLiteral("could not be read")).isEmpty());
    QVERIFY(f.boxes.texts().join(QString()).contains(QStringLiteral("keine gewöhnliche Datei")));
    // The site is write-protected: it takes no typing, and saving it leaves the FIFO alone and
    // the way to the other sites open.
    typeInto(form->Rich(1), QStringLiteral("neu"));
    // The typed text must not reach the field.
    QVERIFY(form->Rich(1)->lines().join(QString()).isEmpty());
    // Save still reports success.
    QVERIFY(form->Save(form));
    QVERIFY(isFifo(site1));
    form->SiteClick(form->Site(2));
    // Switching to site 2 loads its text into field 1.
    QCOMPARE(form->Rich(1)->lines(), QStringList{"Ziel"});
    form->SiteClick(form->Site(3));
    // Switching to the other FIFO site works too and leaves it a FIFO.
    QCOMPARE(form->st.CurrentSite, QStringLiteral("3"));
    QVERIFY(isFifo(f.path(QStringLiteral("03 Site.QIV"))));
}

void TestStoreFaults::searchPassesSpecialFilesBy()
{
    // The search looks into every site file before it loads one; FIFOs are passed by.
    FormFixture g;
    // The search starts on site 2, which lacks the word. Site 4 alone holds "Ziel", so the search
    // must reach it past the FIFO at site 3 and switch there.
    g.writeConfig(QStringLiteral("2"), {"eins", "zwei", "drei"});
    QVERIFY(makeFifo(g.path(QStringLiteral("01 Site.QIV"))));
    QVERIFY(platform::writeAnsiLines(g.path(QStringLiteral("02 Site.QIV")), siteLines({{"hier"}})));
    QVERIFY(makeFifo(g.path(QStringLiteral("03 Site.QIV"))));
    QVERIFY(platform::writeAnsiLines(g.path(QStringLiteral("04 Site.QIV")), siteLines({{"Ziel"}})));
    TForm1 *form = g.start();
    QVERIFY(form);
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("Ziel"));
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("4"));
    QVERIFY(isFifo(g.path(QStringLiteral("01 Site.QIV"))));
    QVERIFY(isFifo(g.path(QStringLiteral("03 Site.QIV"))));
}

void TestStoreFaults::damagedSiteFileKeepsEveryLine()
{
    FormFixture f;
    f.writeConfig();
    QList<QStringList> fields;
    for (int k = 1; k <= 24; ++k)
        fields << QStringList{QStringLiteral("F%1 a").arg(k), QStringLiteral("F%1 b").arg(k)};
    const QStringList whole = siteLines(fields);
    // Cut off inside field 10, as by a crash or a copy that stopped.
    const QStringList cut = whole.mid(0, whole.indexOf(QStringLiteral("F10 b")) + 1);
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), cut));
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->Rich(9)->lines(), (QStringList{"F9 a", "F9 b"}));
    QCOMPARE(form->Rich(10)->lines(), (QStringList{"F10 a", "F10 b"}));
    QVERIFY(form->Rich(11)->lines().join(QString()).isEmpty());
    QVERIFY(!form->logLines().filter(QStringLiteral("is damaged")).isEmpty());
    // Loading alone leaves the file as it is; the next save writes back every line.
    QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")), cut);
    // Typing into field 24 makes the site modified, so Save writes it.
    typeInto(form->Rich(24), QStringLiteral("neu"));
    QVERIFY(form->Save(form));
    // Dropping the first DescriptionLineCount + 1 lines and every "____" line leaves only the
    // field text: the 20 lines F1 a to F10 b.
    QStringList expected = cut.mid(sitefile::DescriptionLineCount + 1);
    expected.removeIf([](const QString &line) { return line.startsWith(QLatin1String("____")); });
    QStringList saved = f.fileLines(QStringLiteral("01 Site.QIV"));
    // Worked: 63 + 20 kept lines + 1 for "neu" = 84 lines.
    QCOMPARE(saved.size(), 63 + expected.size() + 1);
    const sitefile::CutSite reread = sitefile::cutSite(saved);
    QVERIFY(!reread.damaged);
    QStringList texts;
    // Fields 1 to 23 are joined in order, so the check is that every kept line comes back once and
    // in its order, whichever field it lands in.
    for (int k = 0; k < 23; ++k)
        texts += reread.fields.at(k);
    QCOMPARE(texts, expected);
    QCOMPARE(reread.fields.at(23), QStringList{"neu"});
}

// Writes and copies killed midway leave their temporary files: those of the data files go at
// the next start, those left while QIV runs with the next save of their file, each said in the
// log; a temporary of another file stays.
void TestStoreFaults::staleTemporariesGoWithTheNextSave()
{
    FormFixture f;
    f.writeConfig(QStringLiteral("1"), {"eins", "zwei"});
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), siteLines({{"alt"}})));
    // The three names stand for three cases. A site temporary and a ".old" of Config.QIV go at
    // start, while the OutText.QIV temporary must survive both start and save.
    const QString atStart = f.path(QStringLiteral(".02 Site.QIV.1x2y3z.tmp"));
    const QString kept = f.path(QStringLiteral(".Config.QIV.4x5y.old"));
    const QString other = f.path(QStringLiteral(".OutText.QIV.1x2y3z.tmp"));
    for (const QString &path : {atStart, kept, other})
        QVERIFY(platform::writeFileBytes(path, "half a file"));
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(!QFileInfo::exists(atStart));
    QVERIFY(!QFileInfo::exists(kept));
    QVERIFY(QFileInfo::exists(other));
    // This temporary appears after start, so only the save of site 1 removes it.
    const QString later = f.path(QStringLiteral(".01 Site.QIV.9z8y.tmp"));
    QVERIFY(platform::writeFileBytes(later, "half a site"));
    typeInto(form->Rich(1), QStringLiteral("neu "));
    QVERIFY(form->Save(form));
    QVERIFY(!QFileInfo::exists(later));
    QVERIFY(QFileInfo::exists(other));
    QStringList removed = form->logLines().filter(QStringLiteral("Stale temporary"));
    // Both lists are sorted, so the order of removal is not checked.
    removed.sort();
    QStringList expected;
    for (const QString &path : {atStart, kept, later})
        expected << QStringLiteral("(Stale temporary file removed: ") + path + QLatin1Char(')');
    expected.sort();
    QCOMPARE(removed, expected);
}

void TestStoreFaults::typedMarkerLinesKeepTheSite_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("field separator") << "____1";
    // The lower-case row shows the markers are recognised without regard to case.
    QTest::newRow("end of description, lower case") << "@@@end of desc@@@";
    QTest::newRow("end of file") << "@@@END OF FILE@@@";
}

void TestStoreFaults::typedMarkerLinesKeepTheSite()
{
    QFETCH(QString, typed);
    FormFixture f;
    f.writeConfig();
    QList<QStringList> fields;
    for (int k = 1; k <= 24; ++k)
        fields << QStringList{QStringLiteral("Feld %1").arg(k)};
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("01 Site.QIV")), siteLines(fields)));
    TForm1 *form = f.start();
    QVERIFY(form);
    form->Rich(2)->setFocus();
    // Ctrl+End and Return start a new last line in field 2. The typed marker and "weiter" follow
    // on separate lines.
    QTest::keyClick(form->Rich(2), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(form->Rich(2), Qt::Key_Return);
    QTest::keyClicks(form->Rich(2), typed);
    QTest::keyClick(form->Rich(2), Qt::Key_Return);
    QTest::keyClicks(form->Rich(2), QStringLiteral("weiter"));
    // The same marker text goes into form->de(2).
    typeInto(form->de(2), typed);
    QVERIFY(form->Save(form));
    // The file length after the first save is the yardstick for both rounds.
    const int size = f.fileLines(QStringLiteral("01 Site.QIV")).size();

    // Read back: the typed line has a trailing blank, and no other field changed.
    for (int round = 0; round < 2; ++round) {
        form->Load(form);
        QCOMPARE(form->Rich(2)->lines(), (QStringList{"Feld 2", typed + QLatin1Char(' '), "weiter"}));
        QCOMPARE(form->de(2)->firstLine(), typed + QLatin1Char(' '));
        for (int k = 1; k <= 24; ++k) {
            if (k != 2)
                QCOMPARE(form->Rich(k)->lines(), fields.at(k - 1));
        }
        // Saving again leaves the file as long as it was.
        typeInto(form->Rich(24), QStringLiteral("x"));
        QTest::keyClick(form->Rich(24), Qt::Key_Backspace);
        QVERIFY(form->Save(form));
        QCOMPARE(f.fileLines(QStringLiteral("01 Site.QIV")).size(), size);
    }
}

void TestStoreFaults::defaultSiteKeepsItsName_data()
{
    QTest::addColumn<int>("site");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("after");
    QTest::newRow("second default site") << 2 << "Notizen" << "Notizen";
    QTest::newRow("first default site") << 1 << "ToDo" << "ToDo";
    QTest::newRow("default site renamed by the user") << 2 << "Arbeit" << "";
    QTest::newRow("a default name on another site") << 3 << "Notizen" << "";
}

void TestStoreFaults::defaultSiteKeepsItsName()
{
    QFETCH(int, site);
    QFETCH(QString, name);
    QFETCH(QString, after);
    FormFixture f;
    QStringList names = {"ToDo", "Notizen", "drei", "vier"};
    names[site - 1] = name;
    // A later run: the start marker is there, and only site 4's file was ever written.
    f.writeConfig(QStringLiteral("4"), names);
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("04 Site.QIV")), siteLines({{"vier"}})));
    TForm1 *form = f.start();
    QVERIFY(form);
    QVERIFY(!form->st.FirstRun);
    form->SiteClick(form->Site(site));
    QCOMPARE(form->st.CurrentSite, QString::number(site));
    QCOMPARE(form->Site(site)->caption(), after);
    // Switching to the site creates its file.
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("0%1 Site.QIV").arg(site))));
    // The caption is stored at index 1 + site, for example index 3 for site 2.
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(1 + site), after);
}

void TestStoreFaults::currentSiteWithLeadingZeroOrSign_data()
{
    QTest::addColumn<QString>("line");
    // "05" and "+5" both mean site 5.
    QTest::newRow("leading zero") << "05";
    QTest::newRow("plus sign") << "+5";
}

void TestStoreFaults::currentSiteWithLeadingZeroOrSign()
{
    QFETCH(QString, line);
    FormFixture f;
    f.writeConfig(line, {"eins", "zwei", "drei", "vier", "fünf"});
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("05 Site.QIV")), siteLines({{"fünf"}})));
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->st.CurrentSite, QStringLiteral("5"));
    QCOMPARE(form->Rich(1)->lines(), QStringList{"fünf"});
    QCOMPARE(form->Site(5)->caption(), QStringLiteral("fünf"));
    // Only "05 Site.QIV" exists, so the raw text of the line is never used as the file name.
    QCOMPARE(QDir(f.folder.path()).entryList({QStringLiteral("*Site.QIV")}), QStringList{"05 Site.QIV"});
    // The configuration is rewritten with the plain number 5.
    QCOMPARE(f.fileLines(QStringLiteral("Config.QIV")).at(0), QStringLiteral("5"));
}

QTEST_MAIN(TestStoreFaults)
#include "tst_storefaults.moc"
