// The Rich Text Format writer and reader: what one writes the other reads back, the lines and
// their one format, and the file goes through the atomic writer.
#include "AnsiTextFile.h"
#include "RtfText.h"

#include <QTemporaryDir>
#include <QtTest>

using platform::RtfContent;
// QTest columns and QFETCH need RtfContent registered as a metatype, which this declaration
// provides.
Q_DECLARE_METATYPE(RtfContent)

namespace {

// Builds content with a fixed face, size and black colour; the other attributes keep RtfContent's
// defaults, so each row changes only what it tests.
RtfContent content(const QStringList &lines)
{
    RtfContent c;
    c.lines = lines;
    c.fontFace = QStringLiteral("DejaVu Sans");
    c.pixelSize = 13;
    c.color = QColor(0, 0, 0);
    return c;
}

// Every field goes into one string so that a failed QCOMPARE shows the whole difference at once.
// An invalid colour prints as "auto", and lines are joined with a backslash and n, which is how
// the foreign-document expectation writes its line breaks.
QString describe(const RtfContent &c)
{
    return QStringLiteral("%1|%2px b%3 i%4 u%5 s%6 %7|%8")
        .arg(c.fontFace)
        .arg(c.pixelSize)
        .arg(c.bold)
        .arg(c.italic)
        .arg(c.underline)
        .arg(c.strikeOut)
        .arg(c.color.isValid() ? c.color.name() : QStringLiteral("auto"))
        .arg(c.lines.join(QStringLiteral("\\n")));
}

// The face is preset so that a reader returning true without setting a face shows "not read", and
// a refusal shows "not RTF"; neither can match a real description.
RtfContent read(const QByteArray &rtf)
{
    RtfContent c;
    c.fontFace = QStringLiteral("not read");
    if (!platform::readRtf(rtf, &c))
        c.fontFace = QStringLiteral("not RTF");
    return c;
}

} // namespace

class RtfTextTest : public QObject {
    Q_OBJECT
private slots:
    // Rows cover the characters RTF must escape, text outside the 7-bit range, and empty texts,
    // where "no lines" and one empty line must stay distinct. They also cover every format
    // attribute, including a face name with a semicolon, a tab and a line separator.
    void roundTrip_data()
    {
        QTest::addColumn<RtfContent>("original");
        QTest::newRow("heading and text") << content({"Einkauf", "Milch"});
        QTest::newRow("umlauts and euro") << content({"Äpfel, Öl, Süßes für 3 €"});
        QTest::newRow("braces, backslashes, semicolons")
            << content({"C:\\Daten\\{neu} \\par {}; a;b"});
        QTest::newRow("empty lines") << content({"a", "", "", "b", ""});
        QTest::newRow("one empty line") << content({""});
        QTest::newRow("no lines") << content({});
        QTest::newRow("outside the code page") << content({"Ω ≠ ∑ 😀 ?"});
        QTest::newRow("control characters") << content({QString(QChar(1)) + QChar(0x81) + QChar(0x7F)});
        QTest::newRow("tab") << content({"a\tb"});
        QTest::newRow("line starting with digits and blanks") << content({"x", "12 Eier", "  eingerückt"});
        RtfContent styled = content({"fett und schräg"});
        styled.fontFace = QStringLiteral("Times New Roman");
        styled.pixelSize = 21;
        styled.bold = styled.italic = styled.underline = styled.strikeOut = true;
        styled.color = QColor(200, 10, 3);
        QTest::newRow("every attribute") << styled;
        RtfContent face = content({"x"});
        face.fontFace = QStringLiteral("Schön;Schrift");
        QTest::newRow("face outside ASCII, with a semicolon") << face;
        face.fontFace = QStringLiteral("Ω\tFace") + QChar(QChar::LineSeparator) + QStringLiteral("x");
        QTest::newRow("face with a tab, a line break and a character outside the code page") << face;
        RtfContent plain = content({"ohne"});
        // A pixel size of 0 and an invalid colour stand for no size and the automatic colour, and
        // both must survive the round trip.
        plain.pixelSize = 0;
        plain.color = QColor();
        QTest::newRow("no size, automatic colour") << plain;
        RtfContent formatOnly = content({});
        formatOnly.bold = true;
        formatOnly.pixelSize = 40;
        QTest::newRow("format of an empty text") << formatOnly;
    }

    // Every written byte must be below 0x80, and the whole document is printed when one is not;
    // the text read back must then describe the same as the original.
    void roundTrip()
    {
        QFETCH(RtfContent, original);
        const QByteArray rtf = platform::rtfBytes(original);
        for (const char c : rtf)
            QVERIFY2(uchar(c) < 0x80, rtf.constData());
        QCOMPARE(describe(read(rtf)), describe(original));
    }

    // Text from another writer: hex escapes, Unicode with its fallback, groups to skip, a
    // closing paragraph mark; the format is the one of the first text.
    void foreignDocument()
    {
        const QByteArray rtf(
            "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1 Courier "
            "New{\\*\\falt Courier};}}\n"
            "{\\colortbl ;\\red0\\green0\\blue255;}\n{\\*\\generator Writer 1.0;}{\\info{\\title Geheim}}\n"
            "\\viewkind4\\uc1\\pard\\cf1\\i\\fs24 Gr\\'fc\\'dfe \\u8364?\\b  fett\\b0\\line zwei\\par\n"
            "\\pard\\qc\\cf0\\f0 mitte\\tab\\emdash\\par\n}");
        QCOMPARE(describe(read(rtf)),
                 QStringLiteral("Courier New|16px b0 i1 u0 s0 #0000ff|Grüße € fett\\nzwei\\nmitte\t—"));
    }

    void notRtf_data()
    {
        // The UTF-16 row passes its length of 10 explicitly, because its bytes contain zeros that
        // would end a C string.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain text") << QByteArray("Hallo");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe{\0\\\0r\0t\0f\0", 10);
    }

    void notRtf()
    {
        QFETCH(QByteArray, text);
        RtfContent c;
        QVERIFY(!platform::readRtf(text, &c));
    }

    // Broken documents read what they can and never run past their end.
    void damagedDocument_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("unclosed group") << QByteArray("{\\rtf1 abc{\\b def") << QStringLiteral("abcdef");
        QTest::newRow("extra closing") << QByteArray("{\\rtf1 a}}}b") << QStringLiteral("ab");
        QTest::newRow("cut hex escape") << QByteArray("{\\rtf1 a\\'") << QStringLiteral("a");
        QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zz}") << QStringLiteral("azz");
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a");
        QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999\\cf-99999999999 a\\u99999999999}")
                                      << QStringLiteral("a\uFFFF");
        QTest::newRow("bytes above 0x7F") << QByteArray("{\\rtf1 Gr\xfc\xdf\x80\\par x}") << QStringLiteral("Grüß€\nx");
        QTest::newRow("groups nested too deep are skipped")
            << QByteArray("{\\rtf1 a") + QByteArray(5000, '{') + QByteArray("x\\}") + QByteArray(5000, '}')
                   + QByteArray("b}")
            << QStringLiteral("ab");
    }

    // readRtf must still accept each damaged document, and its lines, joined with newlines, must
    // equal the expected text.
    void damagedDocument()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        RtfContent c;
        QVERIFY(platform::readRtf(rtf, &c));
        QCOMPARE(c.lines.join(QLatin1Char('\n')), text);
    }

    // The file must hold exactly what rtfBytes gives: it opens with {\rtf1, ends with a closing
    // brace and CR LF, and carries the euro as the escape \'80. Read back, it describes the same
    // as what was written.
    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OutText.QIV"));
        const RtfContent written = content({"Zeile mit € und ü", "zweite"});
        QString error;
        QVERIFY(platform::writeRtfFile(path, written, &error));
        QByteArray bytes;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        QCOMPARE(bytes, platform::rtfBytes(written));
        QVERIFY(bytes.startsWith("{\\rtf1"));
        QVERIFY(bytes.endsWith("}\r\n"));
        QVERIFY(bytes.contains("\\'80"));
        RtfContent back;
        QVERIFY(platform::readRtfFile(path, &back, &error));
        QCOMPARE(describe(back), describe(written));
    }

    // With every write made to fail, writeRtfFile returns false with a message, and the file still
    // holds the earlier "alt". The hook is cleared before the file is read back.
    void failedWriteKeepsTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("OutText.QIV"));
        QVERIFY(platform::writeRtfFile(path, content({"alt"})));
        platform::setWriteFailureForTest([](const QString &) { return true; });
        QString error;
        const bool written = platform::writeRtfFile(path, content({"neu"}), &error);
        platform::setWriteFailureForTest(nullptr);
        QVERIFY(!written);
        QVERIFY(!error.isEmpty());
        RtfContent back;
        QVERIFY(platform::readRtfFile(path, &back));
        QCOMPARE(back.lines, QStringList{"alt"});
    }

    // A missing file is refused, and the error text is filled in.
    void missingFile()
    {
        QTemporaryDir dir;
        RtfContent c;
        QString error;
        QVERIFY(!platform::readRtfFile(dir.filePath(QStringLiteral("none")), &c, &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(RtfTextTest)
#include "tst_rtftext.moc"
