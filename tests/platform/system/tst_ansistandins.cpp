// What stands in for characters that Windows-1252 cannot hold, and that the result always can.
#include "AnsiStandIns.h"
#include "AnsiTextFile.h"

#include <QTest>

using platform::AnsiStandIn;

// Registers the list type so it can serve as a test data column.
Q_DECLARE_METATYPE(QList<AnsiStandIn>)

namespace platform {
// Declared in the type's namespace so argument-dependent lookup finds it, and a failing QCOMPARE
// prints each pair as "original -> replacement"; QTest releases the returned string.
inline char *toString(const AnsiStandIn &pair)
{
    return QTest::toString(pair.original + QStringLiteral(" -> ") + pair.standIn);
}
} // namespace platform

class TestAnsiStandIns : public QObject {
    Q_OBJECT
private slots:
    void standIns_data();
    void standIns();
    void textsAreFitted_data();
    void textsAreFitted();
    void linesKeepTheirCount();
};

void TestAnsiStandIns::standIns_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("standIn");
    // A letter with a mark the code page has in a look-alike form, or with one of its marks.
    QTest::newRow("o double acute") << QStringLiteral("ő") << QStringLiteral("ö");
    QTest::newRow("U double acute") << QStringLiteral("Ű") << QStringLiteral("Ü");
    // The letter carries a diaeresis and an acute; only ü exists, so one of its marks is kept.
    QTest::newRow("u diaeresis acute") << QStringLiteral("ǘ") << QStringLiteral("ü");
    QTest::newRow("e circumflex dot below") << QStringLiteral("ệ") << QStringLiteral("ê");
    // Composed where the code page has the composed letter.
    QTest::newRow("e + combining acute") << QStringLiteral("e\u0301") << QStringLiteral("é");
    // The angstrom sign is canonically equal to Å, so it maps to that letter.
    QTest::newRow("angstrom sign") << QStringLiteral("\u212B") << QStringLiteral("Å");
    // The plain letter where no letter with that mark exists.
    QTest::newRow("a breve") << QStringLiteral("ă") << QStringLiteral("a");
    QTest::newRow("c caron") << QStringLiteral("č") << QStringLiteral("c");
    QTest::newRow("s comma below") << QStringLiteral("ș") << QStringLiteral("s");
    // No precomposed x with acute exists, so the mark is dropped and the base stays.
    QTest::newRow("x + combining acute") << QStringLiteral("x\u0301") << QStringLiteral("x");
    QTest::newRow("l stroke") << QStringLiteral("ł") << QStringLiteral("l");
    QTest::newRow("dotless i") << QStringLiteral("ı") << QStringLiteral("i");
    // The code page has no capital sharp s, so the lowercase ß is used.
    QTest::newRow("capital sharp s") << QStringLiteral("ẞ") << QStringLiteral("ß");
    // Compatibility forms and typographic look-alikes.
    QTest::newRow("fi ligature") << QStringLiteral("ﬁ") << QStringLiteral("fi");
    QTest::newRow("fullwidth A") << QStringLiteral("Ａ") << QStringLiteral("A");
    // A single character can turn into several, as here: three characters for one fraction.
    QTest::newRow("one third") << QStringLiteral("⅓") << QStringLiteral("1/3");
    QTest::newRow("minus sign") << QStringLiteral("−") << QStringLiteral("-");
    QTest::newRow("non-breaking hyphen") << QStringLiteral("\u2011") << QStringLiteral("-");
    QTest::newRow("double prime") << QStringLiteral("″") << QStringLiteral("\"");
    QTest::newRow("em space") << QStringLiteral("\u2003") << QStringLiteral(" ");
    // The narrow no-break space becomes the ordinary no-break space, which keeps the line from
    // breaking there.
    QTest::newRow("narrow no-break space") << QStringLiteral("\u202F") << QStringLiteral("\u00A0");
    // Invisible format characters go; a mark without a base becomes its spacing form.
    QTest::newRow("zero-width space") << QStringLiteral("\u200B") << QString();
    QTest::newRow("right-to-left mark") << QStringLiteral("\u200F") << QString();
    // A lone acute has a spacing form, U+00B4, in the code page; a lone dot below has none, so it
    // falls through to a question mark.
    QTest::newRow("lone acute") << QStringLiteral("\u0301") << QStringLiteral("´");
    QTest::newRow("lone dot below") << QStringLiteral("\u0323") << QStringLiteral("?");
    // Everything else: one question mark for each character, however many code units.
    QTest::newRow("hebrew letter") << QStringLiteral("ש") << QStringLiteral("?");
    // A letter with a combining point is two code points and still yields one question mark.
    QTest::newRow("hebrew letter with point") << QStringLiteral("שׁ") << QStringLiteral("?");
    QTest::newRow("cyrillic short i") << QStringLiteral("й") << QStringLiteral("?");
    QTest::newRow("han") << QStringLiteral("中") << QStringLiteral("?");
    QTest::newRow("hangul syllable") << QStringLiteral("한") << QStringLiteral("?");
    QTest::newRow("emoji") << QStringLiteral("😀") << QStringLiteral("?");
    // A thumbs-up with a skin-tone modifier is four UTF-16 code units and counts as one character.
    QTest::newRow("emoji with skin tone") << QStringLiteral("👍🏽") << QStringLiteral("?");
    // An unpaired surrogate is a single ill-formed unit and still gives exactly one question mark.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QStringLiteral("?");
}

void TestAnsiStandIns::standIns()
{
    QFETCH(QString, character);
    QFETCH(QString, standIn);
    // Every row's input must be outside the code page to begin with.
    QVERIFY(!platform::fitsAnsi(character));
    QCOMPARE(platform::ansiStandIn(character), standIn);
    // The stand-in itself survives the file unchanged.
    QCOMPARE(platform::decodeAnsi(platform::encodeAnsi(standIn)), standIn);
}

void TestAnsiStandIns::textsAreFitted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<QList<AnsiStandIn>>("replaced");
    // Typographic characters the code page does hold, such as the euro sign, dashes, quotes and
    // the ellipsis, along with tab and no-break space, pass unchanged and produce an empty list.
    QTest::newRow("fits already") << QStringLiteral("Grüße, 5 € – „so“…\t\u00A0") << QStringLiteral("Grüße, 5 € – „so“…\t\u00A0")
                                  << QList<AnsiStandIn>();
    // The list names each replaced character once, in the order of its first appearance: four
    // Hebrew letters, ő, six Cyrillic letters and the emoji.
    QTest::newRow("the issue's paste")
        << QStringLiteral("abc שלום ő Привет 😀") << QStringLiteral("abc ???? ö ?????? ?")
        << QList<AnsiStandIn>{{QStringLiteral("ש"), QStringLiteral("?")}, {QStringLiteral("ל"), QStringLiteral("?")},
                              {QStringLiteral("ו"), QStringLiteral("?")}, {QStringLiteral("ם"), QStringLiteral("?")},
                              {QStringLiteral("ő"), QStringLiteral("ö")}, {QStringLiteral("П"), QStringLiteral("?")},
                              {QStringLiteral("р"), QStringLiteral("?")}, {QStringLiteral("и"), QStringLiteral("?")},
                              {QStringLiteral("в"), QStringLiteral("?")}, {QStringLiteral("е"), QStringLiteral("?")},
                              {QStringLiteral("т"), QStringLiteral("?")}, {QStringLiteral("😀"), QStringLiteral("?")}};
    // A character repeated three times is replaced three times but listed once.
    QTest::newRow("each character named once") << QStringLiteral("őőő") << QStringLiteral("ööö")
                                               << QList<AnsiStandIn>{{QStringLiteral("ő"), QStringLiteral("ö")}};
    // A combining mark stays with its base: "e" plus an acute becomes é, and "x" with two acutes
    // is listed as one three-code-point original that becomes "x".
    QTest::newRow("marks go with their base") << QStringLiteral("Cafe\u0301 x\u0301\u0301y")
                                              << QStringLiteral("Café xy")
                                              << QList<AnsiStandIn>{{QStringLiteral("e\u0301"), QStringLiteral("é")},
                                                                    {QStringLiteral("x\u0301\u0301"), QStringLiteral("x")}};
    // CR LF and lone LF pass through, so fitting text leaves its line structure alone.
    QTest::newRow("line breaks stay") << QStringLiteral("a\r\nő\n\u2212") << QStringLiteral("a\r\nö\n-")
                                      << QList<AnsiStandIn>{{QStringLiteral("ő"), QStringLiteral("ö")},
                                                            {QStringLiteral("\u2212"), QStringLiteral("-")}};
}

void TestAnsiStandIns::textsAreFitted()
{
    QFETCH(QString, text);
    QFETCH(QString, fitted);
    QFETCH(QList<AnsiStandIn>, replaced);
    const platform::AnsiFit fit = platform::fitToAnsi(text);
    QCOMPARE(fit.text, fitted);
    QCOMPARE(fit.replaced, replaced);
    // Whatever was replaced, the fitted text must fit the code page.
    QVERIFY(platform::fitsAnsi(fit.text));
}

void TestAnsiStandIns::linesKeepTheirCount()
{
    // The list is changed in place: empty lines stay, the count of lines stays the same, and the
    // replacements are gathered across all lines with each character listed once.
    QStringList lines{QStringLiteral("ő"), QString(), QStringLiteral("ok"), QStringLiteral("😀😀")};
    const QList<AnsiStandIn> replaced = platform::fitLinesToAnsi(lines);
    QCOMPARE(lines, (QStringList{QStringLiteral("ö"), QString(), QStringLiteral("ok"), QStringLiteral("??")}));
    QCOMPARE(replaced, (QList<AnsiStandIn>{{QStringLiteral("ő"), QStringLiteral("ö")}, {QStringLiteral("😀"), QStringLiteral("?")}}));
}

QTEST_APPLESS_MAIN(TestAnsiStandIns)
#include "tst_ansistandins.moc"
