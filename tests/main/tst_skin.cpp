// Skins: the window's own design pictures, and a skin folder loaded group by group into the
// picture controls and the site buttons' face.
#include "FormFixture.h"
#include "PictureFile.h"
#include "ConfigFile.h"
#include "SkinFiles.h"
#include "UxColorButton.h"

#include <QDir>
#include <QFile>

namespace {

// The delivered Ozean skin, under the skins folder given by QIV_SKINS_DIR. Tests copy it and then
// change single files in the copy.
const QString Delivered = QStringLiteral(QIV_SKINS_DIR "/Ozean");

// The reference image of a skin file, decoded with platform::readPictureFile; shown pictures are
// compared with it pixel for pixel.
QImage decoded(const QString &path) { return platform::readPictureFile(path, qint64(4000) * 4000).image; }

// Site1 in the skin list stands for the face of the site buttons, read back from the first button;
// every other entry names a Picture control.
QImage shownBy(TForm1 *form, const QString &control)
{
    if (control == QLatin1String("Site1"))
        return form->Site(1)->backBitmap();
    return form->control<platform::Picture>(control)->picture();
}

// Every control of the skin with what it shows now.
QHash<QString, QImage> shownPictures(TForm1 *form)
{
    // A snapshot keyed by control name, taken before and after MakeSkin to see which controls kept
    // their picture.
    QHash<QString, QImage> shown;
    for (const skinfiles::Group &group : skinfiles::groups())
        for (const skinfiles::SkinFile &file : group.files)
            shown.insert(file.control, shownBy(form, file.control));
    return shown;
}

// Finds the control that shows a skin file; it is empty when no group lists the file.
QString controlOf(const QString &fileName)
{
    for (const skinfiles::Group &group : skinfiles::groups())
        for (const skinfiles::SkinFile &file : group.files)
            if (file.file == fileName)
                return file.control;
    return {};
}

// Truncates the file, so the new bytes replace all of its old content.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A Windows bitmap whose header gives the width 0.
QByteArray zeroWidthBitmap(const QString &from)
{
    // An unreadable file gives empty bytes. Otherwise the four bytes at offset 18, the width field
    // of the common bitmap info header, are zeroed, and the rest stays intact.
    QFile file(from);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray b = file.readAll();
    for (int i = 0; i < 4; ++i)
        b[18 + i] = 0;
    return b;
}

// A fixture with a written configuration and a started window. form is null if the start fails, so
// tests check it first.
struct StartedForm {
    FormFixture f;
    TForm1 *form = nullptr;
    StartedForm()
    {
        f.writeConfig();
        form = f.start();
    }
};

} // namespace

class TestSkin : public QObject {
    Q_OBJECT
private slots:
    void designPicturesShowBeforeAnySkin();
    void makeSkinLoadsGroupByGroup_data();
    void makeSkinLoadsGroupByGroup();
    void faceOfTheSiteButtonsFollowsTheBitmap_data();
    void faceOfTheSiteButtonsFollowsTheBitmap();
    void logoTakesThePictureSizeUpToItsBound_data();
    void logoTakesThePictureSizeUpToItsBound();
    void menuButtonIsCentredInItsPanel();
    void configuredSkinIsLoadedAtStart();
};

void TestSkin::designPicturesShowBeforeAnySkin()
{
    StartedForm s;
    QVERIFY(s.form);
    const QHash<QString, QImage> shown = shownPictures(s.form);
    for (const skinfiles::Group &group : skinfiles::groups()) {
        for (const skinfiles::SkinFile &file : group.files) {
            // Site buttons have no design face, so their entry is checked separately below.
            if (file.display == skinfiles::Display::ButtonFace)
                continue;
            // The design is the delivered "Graphit" skin, pixel for pixel as its files decode.
            const QImage design = decoded(QStringLiteral(QIV_SKINS_DIR "/Graphit/") + file.file);
            QVERIFY2(!design.isNull(), qPrintable(file.file));
            QVERIFY2(shown.value(file.control) == design, qPrintable(file.control));
        }
    }
    // The site buttons are drawn in their colours until a skin gives them a face.
    for (int n = 1; n <= 20; ++n)
        QVERIFY(s.form->Site(n)->backBitmap().isNull());
    // Without a configured skin, the start never runs MakeSkin.
    QVERIFY(!s.form->logLines().contains(QStringLiteral("(Make Skin)")));
}

void TestSkin::makeSkinLoadsGroupByGroup_data()
{
    QTest::addColumn<QString>("change"); // what is done to one file of the delivered skin
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("failed");
    // failed lists the group numbers that log their failure text; kept lists the controls whose
    // picture must not change.
    QTest::addColumn<QStringList>("kept"); // controls that keep their previous picture

    QTest::newRow("complete") << "" << "" << QList<int>{} << QStringList{};
    // Within a group, files load in order until one fails. Losing LogoSmall keeps only the two
    // controls from it on, while losing Logo keeps all four.
    QTest::newRow("without LogoSmall") << "remove" << "LogoSmall.JPG" << QList<int>{1}
                                       << QStringList{"ImageLogoSmall", "ImageLogoMini"};
    QTest::newRow("without Logo") << "remove" << "Logo.JPG" << QList<int>{1}
                                  << QStringList{"ImageLogo", "ImageLogoBig", "ImageLogoSmall", "ImageLogoMini"};
    QTest::newRow("damaged X") << "garble" << "X.JPG" << QList<int>{4}
                               << QStringList{"ImageX", "ImageSaveButton", "ImageSaving"};
    QTest::newRow("last corner truncated") << "truncate" << "DownRight.JPG" << QList<int>{3}
                                           << QStringList{"ImageDownRight"};
    QTest::newRow("without Button.Bmp") << "remove" << "Button.Bmp" << QList<int>{7} << QStringList{"Site1"};
    QTest::newRow("empty Button.Bmp file") << "empty" << "Button.Bmp" << QList<int>{7} << QStringList{"Site1"};
    QTest::newRow("damaged Go!") << "truncate" << "Go!.JPG" << QList<int>{8}
                                 << QStringList{"ImageFindButton", "ImageFindButtonMini"};
    QTest::newRow("damaged Go!Mini") << "garble" << "Go!Mini.JPG" << QList<int>{8}
                                     << QStringList{"ImageFindButtonMini"};
    QTest::newRow("Menue as a folder") << "folder" << "Menue.JPG" << QList<int>{6} << QStringList{"ImageMenue"};
    QTest::newRow("huge Top") << "huge" << "Top.JPG" << QList<int>{2}
                              << QStringList{"ImageTop", "ImageDown"};
    QStringList all;
    for (const skinfiles::Group &group : skinfiles::groups())
        for (const skinfiles::SkinFile &file : group.files)
            all << file.control;
    // With no usable file, every group fails and every control keeps its picture.
    QTest::newRow("empty folder") << "empty folder" << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << all;
    QTest::newRow("missing folder") << "missing folder" << "" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << all;
}

void TestSkin::makeSkinLoadsGroupByGroup()
{
    QFETCH(QString, change);
    QFETCH(QString, file);
    QFETCH(QList<int>, failed);
    QFETCH(QStringList, kept);

    StartedForm s;
    QVERIFY(s.form);
    QTemporaryDir skins;
    const QString folder = skins.filePath(QStringLiteral("Mein Skin"));
    if (change != QLatin1String("missing folder")) {
        QVERIFY(QDir().mkpath(folder));
        if (change != QLatin1String("empty folder")) {
            for (const QString &name : QDir(Delivered).entryList(QDir::Files))
                QVERIFY(QFile::copy(Delivered + QLatin1Char('/') + name, folder + QLatin1Char('/') + name));
        }
    }
    const QString path = folder + QLatin1Char('/') + file;
    QByteArray original;
    // The original bytes are read first and the file removed; the remove rows write nothing back.
    if (!file.isEmpty()) {
        QFile in(path);
        QVERIFY(in.open(QIODevice::ReadOnly));
        original = in.readAll();
        QVERIFY(QFile::remove(path));
    }
    // garble keeps the size but fills every byte with 0x5A. truncate keeps the first half, empty
    // leaves a zero-length file, and folder puts a directory in the file's place.
    if (change == QLatin1String("garble"))
        writeBytes(path, QByteArray(original.size(), '\x5A'));
    else if (change == QLatin1String("truncate"))
        writeBytes(path, original.left(original.size() / 2));
    else if (change == QLatin1String("empty"))
        writeBytes(path, QByteArray());
    else if (change == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (change == QLatin1String("huge")) {
        // The frame header claims 40000 x 40000 pixels.
        const int sof = original.indexOf(QByteArray("\xFF\xC0", 2));
        QVERIFY(sof > 0);
        // After the FF C0 marker come a two-byte length and one precision byte, so the height
        // starts at offset 5 and the width at 7, both big-endian. 40000 gives the bytes 156 and
        // 64.
        for (int at : {sof + 5, sof + 7}) {
            original[at] = char(40000 >> 8);
            original[at + 1] = char(40000 & 0xFF);
        }
        writeBytes(path, original);
    }

    const QHash<QString, QImage> before = shownPictures(s.form);
    const int logStart = s.form->logLines().size();
    // Boxes from the start are cleared, so only those shown by MakeSkin count.
    s.f.boxes.clear();
    s.form->st.SkinDir = folder;
    s.form->MakeSkin();

    // The log opens with two lines and then has one line per group: the success line, or the
    // failure text followed by the folder. It ends with the end line.
    QStringList expected{QStringLiteral("(Make Skin)"), QStringLiteral("Skin: )") + folder + QLatin1Char('/')};
    for (const skinfiles::Group &group : skinfiles::groups())
        expected << (failed.contains(group.number) ? group.failureText + folder + QLatin1Char('/') : group.successLine);
    expected << QStringLiteral("(Make Skin End)");
    const QStringList logged = s.form->logLines().mid(logStart);
    QCOMPARE(logged.mid(0, 10), expected.mid(0, 10));
    // Only the find buttons' group tells the user, and only it gives up the folder.
    if (failed.contains(8)) {
        QCOMPARE(s.f.boxes.texts(), QStringList{QStringLiteral("Es wurde kein Skin in ") + folder +
                                                QStringLiteral(" gefunden!")});
        QCOMPARE(s.form->st.SkinDir, platform::programDir() + QStringLiteral("Skins"));
        QCOMPARE(logged.mid(10), (QStringList{s.f.boxes.texts().constFirst(), expected.last()}));
    } else {
        QVERIFY(s.f.boxes.asked().isEmpty());
        QCOMPARE(s.form->st.SkinDir, folder);
        QCOMPARE(logged.mid(10), expected.mid(10));
    }

    const QHash<QString, QImage> after = shownPictures(s.form);
    for (const skinfiles::Group &group : skinfiles::groups()) {
        for (const skinfiles::SkinFile &f : group.files) {
            const QImage &shown = after.value(f.control);
            // A control not kept must show exactly the delivered file's picture, since the copy
            // matches the delivered skin apart from the changed file.
            if (kept.contains(f.control)) {
                QVERIFY2(shown == before.value(f.control), qPrintable(f.control + QStringLiteral(" changed")));
            } else {
                const QImage skin = decoded(Delivered + QLatin1Char('/') + f.file);
                QVERIFY2(!skin.isNull() && shown == skin, qPrintable(f.control + QStringLiteral(" not from the skin")));
            }
        }
    }
    // Every site button shows the first one's face.
    for (int n = 2; n <= 20; ++n)
        QVERIFY(s.form->Site(n)->backBitmap() == s.form->Site(1)->backBitmap());
}

void TestSkin::faceOfTheSiteButtonsFollowsTheBitmap_data()
{
    QTest::addColumn<bool>("zeroWidth");
    QTest::newRow("a face") << false;
    QTest::newRow("zero width: no face") << true;
}

void TestSkin::faceOfTheSiteButtonsFollowsTheBitmap()
{
    QFETCH(bool, zeroWidth);
    StartedForm s;
    QVERIFY(s.form);
    // A first skin gives the buttons a face; the second replaces it.
    s.form->st.SkinDir = Delivered;
    s.form->MakeSkin();
    QVERIFY(!s.form->Site(5)->backBitmap().isNull());

    QTemporaryDir skins;
    for (const QString &name : QDir(Delivered).entryList(QDir::Files))
        QVERIFY(QFile::copy(Delivered + QLatin1Char('/') + name, skins.filePath(name)));
    const QString bmp = skins.filePath(QStringLiteral("Button.Bmp"));
    QImage other(5, 7, QImage::Format_RGB32);
    other.fill(QColor(0x12, 0x34, 0x56));
    QVERIFY(QFile::remove(bmp));
    // The replacement is a one-colour 5 by 7 bitmap; for the zero-width row, its header width is
    // zeroed after saving.
    if (zeroWidth) {
        QVERIFY(other.save(bmp, "BMP"));
        const QByteArray b = zeroWidthBitmap(bmp);
        QVERIFY(QFile::remove(bmp));
        writeBytes(bmp, b);
    } else {
        QVERIFY(other.save(bmp, "BMP"));
    }
    const int logStart = s.form->logLines().size();
    s.form->st.SkinDir = skins.path();
    s.form->MakeSkin();
    QVERIFY(s.form->logLines().mid(logStart).contains(QStringLiteral("(#7)")));
    for (int n = 1; n <= 20; ++n) {
        const QImage face = s.form->Site(n)->backBitmap();
        // A non-zero width is compared after conversion, because the face may come back in another
        // pixel format than the saved image.
        if (zeroWidth)
            QVERIFY(face.isNull());
        else
            QCOMPARE(face.convertToFormat(QImage::Format_RGB32), other);
    }
}

void TestSkin::logoTakesThePictureSizeUpToItsBound_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("control");
    // The logo control is bounded to 200 in each direction separately: 300 x 90 becomes 200 x 90,
    // and 100 x 260 becomes 100 x 200.
    QTest::newRow("small") << QSize(120, 60) << QSize(120, 60);
    QTest::newRow("exactly the bound") << QSize(200, 200) << QSize(200, 200);
    QTest::newRow("too wide") << QSize(300, 90) << QSize(200, 90);
    QTest::newRow("too tall") << QSize(100, 260) << QSize(100, 200);
}

void TestSkin::logoTakesThePictureSizeUpToItsBound()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, control);
    StartedForm s;
    QVERIFY(s.form);
    QTemporaryDir skins;
    for (const QString &name : QDir(Delivered).entryList(QDir::Files))
        QVERIFY(QFile::copy(Delivered + QLatin1Char('/') + name, skins.filePath(name)));
    QImage logo(picture, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    QVERIFY(QFile::remove(skins.filePath(QStringLiteral("Logo.JPG"))));
    // The new Logo.JPG is encoded from a one-colour image of the row's size.
    writeBytes(skins.filePath(QStringLiteral("Logo.JPG")), platform::encodeJpeg(logo));
    s.form->st.SkinDir = skins.path();
    s.form->MakeSkin();
    QCOMPARE(s.form->control<QWidget>(controlOf(QStringLiteral("Logo.JPG")))->size(), control);
    // The other logos keep the place the layout gave them.
    QCOMPARE(s.form->control<QWidget>(QStringLiteral("ImageLogoSmall"))->size(), QSize(150, 78));
}

void TestSkin::menuButtonIsCentredInItsPanel()
{
    StartedForm s;
    QVERIFY(s.form);
    QTemporaryDir skins;
    QImage menu(10, 5, QImage::Format_RGB32);
    menu.fill(Qt::white);
    // The folder holds only Menue.JPG; centring the 10 by 5 picture in its panel puts it at (4,
    // 3).
    writeBytes(skins.filePath(QStringLiteral("Menue.JPG")), platform::encodeJpeg(menu));
    s.form->st.SkinDir = skins.path();
    s.form->MakeSkin();
    QCOMPARE(s.form->control<QWidget>(QStringLiteral("ImageMenue"))->geometry(), QRect(4, 3, 10, 5));
}

void TestSkin::configuredSkinIsLoadedAtStart()
{
    FormFixture f;
    f.writeConfig();
    QStringList config = f.fileLines(QStringLiteral("Config.QIV"));
    // Only the skin folder line of the written configuration is changed.
    config[configfile::SkinDirLine] = Delivered;
    QVERIFY(platform::writeAnsiLines(f.path(QStringLiteral("Config.QIV")), config));
    TForm1 *form = f.start();
    QVERIFY(form);
    QCOMPARE(form->st.SkinDir, Delivered);
    // Loading the configured skin at start logs "(#8)" and shows no box, and ImageTop and the site
    // buttons then show the skin.
    QVERIFY(form->logLines().contains(QStringLiteral("(#8)")));
    QVERIFY(f.boxes.asked().isEmpty());
    QVERIFY(form->control<platform::Picture>(QStringLiteral("ImageTop"))->picture() ==
            decoded(Delivered + QStringLiteral("/Top.JPG")));
    QVERIFY(!form->Site(1)->backBitmap().isNull());
}

// Widgets are created, so a full application object is needed.
QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
