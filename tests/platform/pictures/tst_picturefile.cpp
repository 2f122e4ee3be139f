// Picture files: what is decoded, and what is refused before anything big is allocated.
#include "PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The top-left quarter is yellow and the rest blue; these are the two colours jpegKeepsItsColours
// samples.
QImage sample(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w, h, QColor(0x20, 0x60, 0xA0));
    p.fillRect(0, 0, w / 2, h / 2, QColor(0xF0, 0xC0, 0x10));
    return image;
}

QByteArray jpeg(int w, int h) { return platform::encodeJpeg(sample(w, h)); }

// Uses Qt's own BMP writer, so the decoder under test reads a file that it did not write.
QByteArray bitmap(int w, int h)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sample(w, h).save(&buffer, "BMP");
    return bytes;
}

// Stores the high byte first, the order in which JPEG headers hold their numbers.
void putBigEndian16(QByteArray &b, int at, int value)
{
    b[at] = char(value >> 8);
    b[at + 1] = char(value & 0xFF);
}

// The value is cast to unsigned before shifting, so a negative height is written in two's
// complement, as BMP uses for a top-down picture.
void putLittleEndian32(QByteArray &b, int at, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((quint32(value) >> (8 * i)) & 0xFF);
}

// The frame header gives the picture's size: height, then width.
QByteArray jpegClaiming(int w, int h)
{
    // After the two-byte FF C0 marker come a two-byte length and a one-byte sample precision, so
    // the height sits 5 bytes in and the width 7. The 16 x 16 picture keeps its valid data while
    // the header claims another size.
    QByteArray b = jpeg(16, 16);
    const int sof = b.indexOf(QByteArray("\xFF\xC0", 2));
    putBigEndian16(b, sof + 5, h);
    putBigEndian16(b, sof + 7, w);
    return b;
}

// In a BMP the 14-byte file header is followed by the info header, whose signed little-endian
// width and height lie at bytes 18 and 22 of the file.
QByteArray bitmapClaiming(qint32 w, qint32 h)
{
    QByteArray b = bitmap(4, 4);
    putLittleEndian32(b, 18, w);
    putLittleEndian32(b, 22, h);
    return b;
}

// The pixel count of a 1280 x 1024 screen, used as the limit by most rows.
constexpr qint64 Screen = 1280 * 1024;

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void jpegKeepsItsColours();
    void readsFilesByExtension_data();
    void readsFilesByExtension();
};

using platform::PictureStatus;

// The limit is inclusive: 120 x 40 is 4800 pixels, so a limit of 4800 decodes and 4799 is refused
// as too large. A bitmap claiming zero width or height is Ok with an empty image, while a JPEG
// claiming zero height is Damaged. Each decoder reports the other's format as Damaged.
void TestPictureFile::decodes_data()
{
    QTest::addColumn<bool>("isJpeg");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<PictureStatus>("status");
    QTest::addColumn<QSize>("size");

    const QByteArray good = jpeg(120, 40);
    QTest::newRow("jpeg") << true << good << Screen << PictureStatus::Ok << QSize(120, 40);
    QTest::newRow("jpeg truncated") << true << good.left(good.size() / 2) << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("jpeg header only") << true << good.left(200) << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("jpeg empty") << true << QByteArray() << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("jpeg garbage") << true << QByteArray(500, 'x') << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("jpeg a bitmap") << true << bitmap(8, 8) << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("jpeg huge") << true << jpegClaiming(60000, 60000) << Screen << PictureStatus::TooLarge << QSize();
    QTest::newRow("jpeg zero height") << true << jpegClaiming(100, 0) << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("jpeg over the limit") << true << good << qint64(120 * 40 - 1) << PictureStatus::TooLarge << QSize();
    QTest::newRow("jpeg at the limit") << true << good << qint64(120 * 40) << PictureStatus::Ok << QSize(120, 40);

    const QByteArray bmp = bitmap(30, 20);
    QTest::newRow("bitmap") << false << bmp << Screen << PictureStatus::Ok << QSize(30, 20);
    QTest::newRow("bitmap zero width") << false << bitmapClaiming(0, 20) << Screen << PictureStatus::Ok << QSize();
    QTest::newRow("bitmap zero height") << false << bitmapClaiming(20, 0) << Screen << PictureStatus::Ok << QSize();
    QTest::newRow("bitmap empty file") << false << QByteArray() << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("bitmap truncated") << false << bmp.left(bmp.size() / 2) << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("bitmap header cut") << false << bmp.left(20) << Screen << PictureStatus::Damaged << QSize();
    QTest::newRow("bitmap huge") << false << bitmapClaiming(100000, 100000) << Screen << PictureStatus::TooLarge
                                 << QSize();
    QTest::newRow("bitmap huge upside down") << false << bitmapClaiming(100000, -100000) << Screen
                                             << PictureStatus::TooLarge << QSize();
    QTest::newRow("bitmap a jpeg") << false << good << Screen << PictureStatus::Damaged << QSize();
}

// An invalid expected size stands for the null image, whose size is 0 x 0; the error text must be
// empty exactly when the read succeeded.
void TestPictureFile::decodes()
{
    QFETCH(bool, isJpeg);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QFETCH(PictureStatus, status);
    QFETCH(QSize, size);
    const platform::PictureRead read = isJpeg ? platform::decodeJpeg(bytes, limit) : platform::decodeBitmap(bytes, limit);
    QCOMPARE(read.status, status);
    QCOMPARE(read.image.size(), size.isValid() ? size : QSize(0, 0));
    QCOMPARE(read.error.isEmpty(), read.ok());
}

// Both points lie well inside their colour areas: (8, 8) in the yellow quarter and (56, 56) in the
// blue. Yellow's blue channel is allowed a wider margin of 12, and a failure prints the colour
// that was read.
void TestPictureFile::jpegKeepsItsColours()
{
    const platform::PictureRead read = platform::decodeJpeg(jpeg(64, 64), Screen);
    QVERIFY(read.ok());
    // JPEG is lossy: the colours come back close, away from the edges of the blocks.
    const QColor yellow = read.image.pixelColor(8, 8);
    const QColor blue = read.image.pixelColor(56, 56);
    QVERIFY2(qAbs(yellow.red() - 0xF0) < 8 && qAbs(yellow.green() - 0xC0) < 8 && qAbs(yellow.blue() - 0x10) < 12,
             qPrintable(yellow.name()));
    QVERIFY2(qAbs(blue.red() - 0x20) < 8 && qAbs(blue.green() - 0x60) < 8 && qAbs(blue.blue() - 0xA0) < 8,
             qPrintable(blue.name()));
}

// The extension picks the decoder regardless of case, and the content is not sniffed, so a bitmap
// named .JPG is Damaged, as is a JPEG named .png. An absent file gives Missing, while a folder or
// a FIFO with a picture name gives Damaged.
void TestPictureFile::readsFilesByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PictureStatus>("status");

    QTest::newRow("upper-case JPG") << "Logo.JPG" << jpeg(10, 10) << PictureStatus::Ok;
    QTest::newRow("jpeg extension") << "a.jpeg" << jpeg(10, 10) << PictureStatus::Ok;
    QTest::newRow("mixed-case Bmp") << "Button.Bmp" << bitmap(4, 4) << PictureStatus::Ok;
    QTest::newRow("bitmap named JPG") << "Go!.JPG" << bitmap(4, 4) << PictureStatus::Damaged;
    QTest::newRow("unknown extension") << "Logo.png" << jpeg(10, 10) << PictureStatus::Damaged;
    QTest::newRow("missing") << "" << QByteArray() << PictureStatus::Missing;
    QTest::newRow("folder") << "folder.JPG" << QByteArray() << PictureStatus::Damaged;
    QTest::newRow("fifo") << "fifo.JPG" << QByteArray() << PictureStatus::Damaged;
}

// An empty name leaves none.JPG uncreated to test a missing file. The folder and the FIFO are made
// under their own names, and every other row writes its bytes to the file.
void TestPictureFile::readsFilesByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(PictureStatus, status);
    QTemporaryDir dir;
    const QString path = dir.filePath(name.isEmpty() ? QStringLiteral("none.JPG") : name);
    if (name == QLatin1String("folder.JPG"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (name == QLatin1String("fifo.JPG"))
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (!name.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QCOMPARE(platform::readPictureFile(path, Screen).status, status);
}

QTEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
