// A site file bigger than the machine can hold: QIV starts and says so, the site opens empty
// and write-protected, the other sites stay within reach, and no way of saving touches the file.
// The files are sparse (they cost no disk), and the machine's memory is pretended small.
#include "FormFixture.h"
#include "ModalDriver.h"
#include "UxColorButton.h"
#include "WholeReadLimit.h"

#include <QLineEdit>
#include <QPushButton>

#include <sys/stat.h>

namespace {

constexpr qint64 FourGigabytes = qint64(4) << 30;
// Holds sites of megabytes, not one of gigabytes.
constexpr quint64 SmallMachine = quint64(1) << 30;

bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// What a write, a replacement or a change of attributes would change.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    blkcnt_t blocks = 0;
    mode_t mode = 0;
    timespec modified {};
    bool operator==(const Stamp &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && blocks == o.blocks && mode == o.mode
            && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

Stamp stampOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino, info.st_size, info.st_blocks, info.st_mode, info.st_mtim};
}

QStringList folderNames(const FormFixture &f)
{
    return QDir(f.folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

bool fieldsEmpty(TForm1 *form)
{
    for (int n = 1; controls::NoteField *field = form->Rich(n); ++n) {
        if (!field->lines().join(QString()).isEmpty())
            return false;
    }
    return true;
}

struct SmallMachineScope {
    SmallMachineScope() { platform::setUsableMemoryForTest(SmallMachine); }
    ~SmallMachineScope() { platform::setUsableMemoryForTest(0); }
};

} // namespace

class TestOversizedSite : public QObject {
    Q_OBJECT
private slots:
    void startsAndNeverTouchesTheFile_data();
    void startsAndNeverTouchesTheFile();
    void searchPassesItBy();
};

void TestOversizedSite::startsAndNeverTouchesTheFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("typing") << "typing";
    QTest::newRow("calendar hidden and shown") << "calendar";
    QTest::newRow("site switch and back") << "switch";
    QTest::newRow("search") << "search";
    QTest::newRow("print") << "print";
    QTest::newRow("minimise") << "minimise";
    QTest::newRow("configuration dialog") << "F2";
    QTest::newRow("exit") << "exit";
    QTest::newRow("exit without saving") << "exit without saving";
}

void TestOversizedSite::startsAndNeverTouchesTheFile()
{
    QFETCH(QString, path);
    SmallMachineScope machine;
    FormFixture f;
    f.writeConfig(QStringLiteral("1"), {"gross", "zwei"});
    const QString big = f.path(QStringLiteral("01 Site.QIV"));
    QVERIFY(makeSparse(big, FourGigabytes));
    f.writePlainSite(2, {{QStringLiteral("Site zwei")}});
    const Stamp before = stampOf(big);
    const QStringList namesBefore = folderNames(f);

    TForm1 *form = f.start();
    QVERIFY(form);
    // The box names the file and why, and what becomes of the site.
    QCOMPARE(f.boxes.asked().size(), 1);
    const platform::AskedBox told = f.boxes.asked().first();
    QCOMPARE(told.kind, platform::BoxKind::Error);
    QVERIFY2(told.text.startsWith(QStringLiteral("Datei ") + big + QStringLiteral(" kann nicht gelesen werden.")),
             qPrintable(told.text));
    QVERIFY2(told.text.contains(QStringLiteral("4.096 MB zu groß")), qPrintable(told.text));
    QVERIFY(told.text.contains(QStringLiteral("schreibgeschützt")));
    QVERIFY(fieldsEmpty(form));
    QVERIFY(!form->Rich(1)->isEnabled());
    QVERIFY(!form->de(1)->isEnabled());
    f.boxes.clear();

    if (path == QLatin1String("typing")) {
        QTest::keyClicks(form->Rich(1), QStringLiteral("neu"));
        QVERIFY(fieldsEmpty(form));
        QVERIFY(!form->st.Modified);
        QVERIFY(form->Save(form));
    } else if (path == QLatin1String("calendar")) {
        // A change without typing is not taken either, and the user is told once.
        form->TodayMouseUp(Qt::RightButton);
        form->TodayMouseUp(Qt::RightButton);
        QVERIFY(!form->st.Modified);
        QCOMPARE(f.boxes.texts().filter(QStringLiteral("ist schreibgeschützt")).size(), 1);
        QVERIFY(form->Save(form));
    } else if (path == QLatin1String("switch")) {
        form->SiteClick(form->Site(2));
        QCOMPARE(form->st.CurrentSite, QStringLiteral("2"));
        QCOMPARE(form->Rich(1)->lines(), QStringList{"Site zwei"});
        QVERIFY(form->Rich(1)->isEnabled());
        QVERIFY(f.boxes.asked().isEmpty());
        form->SiteClick(form->Site(1));
        QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
        QVERIFY(fieldsEmpty(form));
        // Opened again, it is told again.
        QCOMPARE(f.boxes.texts().filter(QStringLiteral("zu groß")).size(), 1);
    } else if (path == QLatin1String("search")) {
        form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("zwei"));
        form->ButtonFindClick();
        QCOMPARE(form->st.CurrentSite, QStringLiteral("2"));
        form->SiteClick(form->Site(1));
        f.boxes.clear();
        // A pass without a hit ends on the site where it began, which is not told again.
        form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("nirgends"));
        form->ButtonFindClick();
        QCOMPARE(form->st.CurrentSite, QStringLiteral("1"));
        QVERIFY(f.boxes.asked().isEmpty());
    } else if (path == QLatin1String("print")) {
        form->ButtonPreviewClick();
        QCOMPARE(f.boxes.asked().size(), 1);
        QVERIFY(f.boxes.asked().first().text.contains(QStringLiteral("zu groß")));
    } else if (path == QLatin1String("minimise")) {
        form->ImageMinClick();
    } else if (path == QLatin1String("F2")) {
        ModalDriver driver([](QWidget *dialog) { dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click(); });
        form->ImageConfigUpClick();
        QVERIFY(driver.ran());
    } else if (path == QLatin1String("exit")) {
        form->Exit1Click();
        QVERIFY(f.boxes.texts().filter(QStringLiteral("gespeichert")).isEmpty());
    } else {
        form->ExitButtonClick();
    }

    QVERIFY(stampOf(big) == before);
    // Nothing was written beside it either.
    QStringList namesAfter = folderNames(f);
    namesAfter.removeAll(QStringLiteral("OutList.m3u"));
    QCOMPARE(namesAfter, namesBefore);
}

void TestOversizedSite::searchPassesItBy()
{
    SmallMachineScope machine;
    FormFixture f;
    f.writeConfig(QStringLiteral("1"), {"eins", "gross", "drei"});
    f.writePlainSite(1, {{QStringLiteral("Anfang")}});
    const QString big = f.path(QStringLiteral("02 Site.QIV"));
    QVERIFY(makeSparse(big, FourGigabytes));
    f.writePlainSite(3, {{QStringLiteral("Ziel")}});
    const Stamp before = stampOf(big);
    TForm1 *form = f.start();
    QVERIFY(form);
    // Its pre-scan reads nothing of it and says nothing, as for any file that cannot be read.
    form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("Ziel"));
    form->ButtonFindClick();
    QCOMPARE(form->st.CurrentSite, QStringLiteral("3"));
    QVERIFY(f.boxes.asked().isEmpty());
    QVERIFY(stampOf(big) == before);
}

QTEST_MAIN(TestOversizedSite)
#include "tst_oversizedsite.moc"
