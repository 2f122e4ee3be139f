// The lock between instances: every change takes it, and two windows on one program folder
// never write over each other's saved text, nor drop typed text, without asking.
#include "FormFixture.h"
#include "FileAttributes.h"
#include "SiteFile.h"
#include "TabSet.h"

#include <QAction>
#include <QFileInfo>
#include <QStackedWidget>
#include <functional>
#include <sys/stat.h>

namespace {

// File name of site 1 in the fixture folder; every check in this file reads or locks this one
// file.
const QString siteFile = QStringLiteral("01 Site.QIV");

// Writes a config naming one site and a site file whose Rich1 holds the single line "alt". The
// two-window rows build their expected text from it: typing "a" at offset 0 gives "aalt", and
// typing "b" at offset 3 gives "altb".
TForm1 *startWithSite(FormFixture &f)
{
    f.writeConfig(QStringLiteral("1"), {"Notizen"});
    platform::writeAnsiLines(f.path(siteFile),
                             sitefile::compose({QStringList(28), QStringList(6, QStringLiteral("Seite")), {}, false,
                                                true, QList<QStringList>{{"alt"}}}));
    return f.start();
}

// A second window on the same program folder, as a second instance of the program.
std::unique_ptr<TForm1> secondInstance()
{
    // Builds the window directly rather than through the fixture, so it opens the same folder as
    // the fixture's window. It waits up to 5000 ms for the start to finish and returns nullptr on
    // timeout, which makes the caller's QVERIFY fail.
    auto form = std::make_unique<TForm1>();
    if (!QTest::qWaitFor([&form] { return !form->st.StartupPhase; }, 5000))
        return nullptr;
    return form;
}

void type(TForm1 *form, const QString &text)
{
    // keyClicks only reaches a focused widget in an active window, so activation and focus come
    // first.
    form->activateWindow();
    QTest::qWaitForWindowActive(form);
    form->Rich(1)->setFocus();
    // A zero-length selection at the text's end puts the caret after everything, so the typed text
    // is appended.
    form->Rich(1)->setSelection(int(form->Rich(1)->textLength()), 0);
    QTest::keyClicks(form->Rich(1), text);
}

// The first line of Rich1 in the file.
QString savedText(const FormFixture &f) { return f.fileLines(siteFile).value(39); }

using Operation = std::function<void(TForm1 *)>;

} // namespace

// Registering the std::function type lets it serve as a data column for QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Operation)

class TestLock : public QObject {
    Q_OBJECT
private slots:
    void everyChangeTakesTheLock_data();
    void everyChangeTakesTheLock();
    void twoInstances_data();
    void twoInstances();
    void folderInPlaceOfTheSiteKeepsItsPermissions();
};

// Each row is one kind of change, with the answers for the boxes that change raises. Even the
// declined design change is expected to take the lock and, in a free folder, mark the site
// modified.
void TestLock::everyChangeTakesTheLock_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QList<platform::BoxAnswer>>("answers");
    QTest::newRow("typing") << Operation([](TForm1 *form) { type(form, QStringLiteral("x")); })
                            << QList<platform::BoxAnswer>{};
    QTest::newRow("design change confirmed")
        << Operation([](TForm1 *form) { form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger(); })
        << QList<platform::BoxAnswer>{platform::BoxAnswer::Yes};
    QTest::newRow("design change declined")
        << Operation([](TForm1 *form) { form->control<QAction>(QStringLiteral("MenueDesignBigFields"))->trigger(); })
        << QList<platform::BoxAnswer>{platform::BoxAnswer::No};
    QTest::newRow("site cleared") << Operation([](TForm1 *form) { form->ClearClick(form); })
                                  << QList<platform::BoxAnswer>{platform::BoxAnswer::Yes};
    // The dropped path need not exist; the row only checks that a drop counts as a change.
    QTest::newRow("files dropped") << Operation([](TForm1 *form) { form->WMDropFiles({"/tmp/a"}, form->Rich(3)); })
                                   << QList<platform::BoxAnswer>{};
}

// Each row runs twice. First the folder is free, then the site file is already read-only, which is
// how another instance's lock looks. Either way the file must end read-only. Only a lock this
// window took itself lets it save, and saving clears the read-only bit again.
void TestLock::everyChangeTakesTheLock()
{
    QFETCH(Operation, operation);
    QFETCH(QList<platform::BoxAnswer>, answers);
    for (const bool heldByOther : {false, true}) {
        // A fresh fixture per pass, so the read-only bit left by the first pass cannot leak into
        // the second.
        FormFixture f;
        TForm1 *form = startWithSite(f);
        QVERIFY(form);
        if (heldByOther)
            QVERIFY(platform::setReadOnly(f.path(siteFile)));
        // Answers are queued before the operation because its boxes are asked while it runs.
        for (platform::BoxAnswer answer : answers)
            f.boxes.queueAnswer(answer);
        operation(form);
        QVERIFY(platform::isReadOnly(f.path(siteFile)));
        // Another instance's lock is never taken over.
        QCOMPARE(form->st.LockTaken, !heldByOther);
        if (!heldByOther) {
            QVERIFY(form->st.Modified);
            // Save reports success. Afterwards the file is writable again, so the lock has been
            // released.
            QVERIFY(form->Save(form));
            QVERIFY(!platform::isReadOnly(f.path(siteFile)));
        }
    }
}

// Each step is "window action [argument] [answer]". Only a last word of Yes, No or Ok queues a box
// answer. Worked example, first row: A types "a" to get "aalt" and saves it. B then types, is told
// the text was reloaded, and answers Yes. B ends up showing "aalt" and is unmodified.
void TestLock::twoInstances_data()
{
    // A and B show the same site. The steps run in this order; each step names the window,
    // what it does, and the answer to the box it brings (or none).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("asked");    // the start of each box text, in order
    QTest::addColumn<QString>("inFile");       // Rich1's first line on disk at the end
    QTest::addColumn<QString>("shownInB");     // Rich1's first line in B at the end
    QTest::addColumn<bool>("bModified");

    // Fragments of the box texts; they are matched with contains, in the order the boxes were
    // asked.
    const QString reload = QStringLiteral("neu geladen");
    const QString overwrite = QStringLiteral("überschrieben");
    const QString locked = QStringLiteral("schreibgeschützt");
    const QString keep = QStringLiteral("trotzdem gespeichert");

    QTest::newRow("B types into text that A has replaced, reloads")
        << QStringList{"A type a", "A save", "B type b Yes"} << QStringList{reload} << "aalt" << "aalt" << false;
    QTest::newRow("B types into text that A has replaced, keeps its own")
        << QStringList{"A type a", "A save", "B type b No", "B save"} << QStringList{reload} << "altb" << "altb"
        << false;
    // B holds the lock with "altb". A's typing hits the lock and A saves anyway with "aalt". B's
    // save then asks whether to overwrite; No leaves "aalt" on disk while B stays modified.
    QTest::newRow("B saves over A's later save, declined")
        << QStringList{"B type b", "A type a Ok", "A save Yes", "B save No"} << QStringList{locked, keep, overwrite}
        << "aalt" << "altb" << true;
    QTest::newRow("B saves over A's later save, confirmed")
        << QStringList{"B type b", "A type a Ok", "A save Yes", "B save Yes"} << QStringList{locked, keep, overwrite}
        << "altb" << "altb" << false;
    // B's typing under A's lock is dropped at B's save. The file keeps "alt", while B still shows
    // "altb" but is no longer modified.
    QTest::newRow("typed under A's lock, dropped knowingly")
        << QStringList{"A type a", "B type b Ok", "B save No"} << QStringList{locked, keep} << "alt" << "altb" << false;
    QTest::newRow("typed under A's lock, kept")
        << QStringList{"A type a", "B type b Ok", "B save Yes", "A save Yes"} << QStringList{locked, keep, overwrite}
        << "aalt" << "altb" << false;
    QTest::newRow("typed under A's lock, saved after A saved")
        << QStringList{"A type a", "B type b Ok", "A save", "B save Yes"} << QStringList{locked, overwrite} << "altb"
        << "altb" << false;
    // When A leaves without saving, its lock goes away, so B's later save asks nothing.
    QTest::newRow("typed under A's lock, A leaves without saving")
        << QStringList{"A type a", "B type b Ok", "A leave", "B save"} << QStringList{locked} << "altb" << "altb"
        << false;
}

void TestLock::twoInstances()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, asked);
    QFETCH(QString, inFile);
    QFETCH(QString, shownInB);
    QFETCH(bool, bModified);

    FormFixture f;
    TForm1 *a = startWithSite(f);
    QVERIFY(a);
    std::unique_ptr<TForm1> bOwner = secondInstance();
    TForm1 *b = bOwner.get();
    QVERIFY(b);
    for (const QString &step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        // Any first word other than "A" selects window B.
        TForm1 *form = words.at(0) == QLatin1String("A") ? a : b;
        // In steps without an answer the last word is the action or the letter, which never equals
        // Yes, No or Ok.
        const QString answer = words.last();
        if (answer == QLatin1String("Yes"))
            f.boxes.queueAnswer(platform::BoxAnswer::Yes);
        else if (answer == QLatin1String("No"))
            f.boxes.queueAnswer(platform::BoxAnswer::No);
        else if (answer == QLatin1String("Ok"))
            f.boxes.queueAnswer(platform::BoxAnswer::Ok);
        // The count before the step lets the check below confirm that an answered step really
        // raised a box.
        const int boxesBefore = f.boxes.asked().size();
        if (words.at(1) == QLatin1String("type")) {
            // Typed at the start of the line.
            form->activateWindow();
            QTest::qWaitForWindowActive(form);
            form->Rich(1)->setFocus();
            // "a" goes to offset 0 and any other letter to offset 3, the end of "alt".
            form->Rich(1)->setSelection(words.at(2) == QLatin1String("a") ? 0 : 3, 0);
            QTest::keyClicks(form->Rich(1), words.at(2));
            // A reload runs once the keystroke is done with.
            QCoreApplication::processEvents();
        } else if (words.at(1) == QLatin1String("save")) {
            form->Save(form);
        } else if (words.at(1) == QLatin1String("leave")) {
            form->ExitButtonClick();
        }
        // Only answered steps are checked here; the total count at the end also catches boxes
        // raised by unanswered steps.
        if (answer == QLatin1String("Yes") || answer == QLatin1String("No") || answer == QLatin1String("Ok"))
            QVERIFY2(f.boxes.asked().size() > boxesBefore, qPrintable(step + " asked nothing"));
    }
    QCOMPARE(f.boxes.asked().size(), asked.size());
    for (int i = 0; i < asked.size(); ++i)
        QVERIFY2(f.boxes.asked().at(i).text.contains(asked.at(i)), qPrintable(f.boxes.asked().at(i).text));
    // QTRY_COMPARE waits, because the reload reaches B's field through later events.
    QTRY_COMPARE(b->Rich(1)->lines().value(0), shownInB);
    QCOMPARE(savedText(f), inFile);
    QCOMPARE(b->st.Modified, bModified);
    bOwner.reset();
}

// A directory stands where the site file would be. Typing, saving and exiting must leave its
// st_mode unchanged, both the type and the permission bits, and it must still be a directory.
void TestLock::folderInPlaceOfTheSiteKeepsItsPermissions()
{
    FormFixture f;
    f.writeConfig();
    QVERIFY(QDir(f.folder.path()).mkdir(siteFile));
    // Zero-initialised so the before and after comparison starts from known values.
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(f.path(siteFile)).constData(), &before), 0);
    TForm1 *form = f.start();
    QVERIFY(form);
    type(form, QStringLiteral("neu"));
    form->Save(form);
    form->ExitButtonClick();
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(f.path(siteFile)).constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QVERIFY(QFileInfo(f.path(siteFile)).isDir());
}

QTEST_MAIN(TestLock)
#include "tst_lock.moc"
