// Pictures compiled in as their pixels: read back exactly, and anything else refused.
#include "PixelPicture.h"

#include <QTest>

#include <cstring>

namespace {

// Builds an opaque RGB32 image in which every channel depends on the pixel's position, so a
// swapped, shifted or transposed pixel changes the comparison; for example, pixel (10, 2) is
// qRgb(70, 26, 12).
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) % 256));
    return image;
}

} // namespace

class TestPixelPicture : public QObject
{
    Q_OBJECT

private slots:
    void readsBackWhatWasWritten_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("square") << sample(5, 5);
        // A single row of 1064 pixels and a single column of 875 make the modulo-256 channels wrap
        // several times, and test the two most lopsided shapes.
        QTest::newRow("one row") << sample(1064, 1);
        QTest::newRow("one column") << sample(1, 875);
        // The read-back picture is compared with the RGB32 conversion of the input, so alpha is
        // expected to be dropped and not carried through.
        QTest::newRow("with alpha, shown opaque") << sample(3, 4).convertToFormat(QImage::Format_ARGB32);
    }

    void readsBackWhatWasWritten()
    {
        QFETCH(QImage, image);
        const QByteArray bytes = platform::encodePixelPicture(image);
        const QImage read = platform::pixelPictureView(bytes);
        QCOMPARE(read.size(), image.size());
        // Comparing against the RGB32 form, rather than against the image itself, keeps the ARGB32
        // row meaningful, since the stored picture has no alpha.
        QCOMPARE(read, image.convertToFormat(QImage::Format_RGB32));
        // Bytes off a 4-byte boundary are read too.
        const QByteArray shifted = QByteArray(1, '\0') + bytes;
        // fromRawData wraps shifted's buffer without copying, so the view reads from one byte past
        // an allocation's start; shifted has to outlive this call.
        QCOMPARE(platform::pixelPictureView(QByteArray::fromRawData(shifted.constData() + 1, bytes.size())),
                 read);
    }

    void refusesWhatIsNotAPicture_data()
    {
        const QByteArray good = platform::encodePixelPicture(sample(4, 3));
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The later rows patch a width at offset 4 and a row count at offset 8, which puts the
        // header at twelve bytes or more; eleven bytes stop one short.
        QTest::newRow("header only, cut") << good.left(11);
        // Four bytes are one RGB32 pixel, so the length is checked exactly and not rounded to
        // whole rows.
        QTest::newRow("a pixel short") << good.chopped(4);
        QTest::newRow("a byte more") << good + 'x';
        QByteArray tag = good;
        tag[0] = 'J';
        QTest::newRow("another tag") << tag;
        QByteArray wide = good;
        const quint32 huge = 1u << 20;
        // memcpy writes the width in the host's byte order; 1 << 20 is 1048576 pixels across.
        std::memcpy(wide.data() + 4, &huge, 4);
        QTest::newRow("too wide") << wide;
        QByteArray none = good;
        const quint32 zero = 0;
        std::memcpy(none.data() + 8, &zero, 4);
        QTest::newRow("no rows") << none;
        static const char jpegStart[] = "\xFF\xD8\xFF\xE0 not pixels at all";
        QTest::newRow("a JPEG") << QByteArray(jpegStart, sizeof jpegStart - 1);
    }

    void refusesWhatIsNotAPicture()
    {
        QFETCH(QByteArray, bytes);
        // Every kind of refusal is reported the same way, as a null image.
        QVERIFY(platform::pixelPictureView(bytes).isNull());
    }

    void missingResourceIsNoPicture()
    {
        // The path names no compiled-in resource, so the lookup must yield a null image and not
        // fail in some other way.
        QVERIFY(platform::compiledPixelPicture(QStringLiteral(":/nothing/here.pixels")).isNull());
    }
};

QTEST_GUILESS_MAIN(TestPixelPicture)
#include "tst_pixelpicture.moc"
