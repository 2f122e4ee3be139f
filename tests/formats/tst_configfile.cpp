// The model of Config.QIV: its lines read and written back byte for byte, in their types.
#include "ConfigData.h"
#include "ConfigFile.h"

#include <QTest>

using namespace configfile;

class TestConfigFile : public QObject {
    Q_OBJECT
private slots:
    void writtenBackUnchanged_data();
    void writtenBackUnchanged();
    void numbers_data();
    void numbers();
    void typedLines_data();
    void typedLines();
    void readingStops_data();
    void readingStops();
    void fieldFonts();
};

// Seven sample files hold exactly 65 lines; "new-file" has 81 and "seed-damaged" 30, to check
// cutting and padding.
void TestConfigFile::writtenBackUnchanged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("lineCount");
    for (const char *file : {"window-start", "window-rules", "dialog-rules", "dialog-fixture", "seed-window",
                             "seed-dialog", "code-page"})
        QTest::newRow(file) << QString::fromLatin1(file) << 65;
    QTest::newRow("new-file") << "new-file" << 81;
    QTest::newRow("seed-damaged") << "seed-damaged" << 30;
}

// A file read into ConfigLines must come out as its first LineCount lines, padded with empty ones,
// and report where reading stops when no line is refused.
void TestConfigFile::writtenBackUnchanged()
{
    QFETCH(QString, file);
    QFETCH(int, lineCount);
    const platform::ReadResult in = platform::readAnsiLines(configDataFile(file));
    QCOMPARE(in.status, platform::ReadStatus::Ok);
    QCOMPARE(in.lines.size(), lineCount);
    const ConfigLines lines(in.lines);
    // Lines past the 65 are not part of the model; missing ones are written empty.
    QStringList expected = in.lines.mid(0, LineCount);
    while (expected.size() < LineCount)
        expected << QString();
    // Only a file of exactly LineCount lines can come back byte for byte; for the others the 81
    // lines are cut to 65 and the 30 padded to 65.
    if (lineCount == LineCount)
        QCOMPARE(bytesWritten(lines.file()), platform::readFileBytes(configDataFile(file)).bytes);
    else
        QCOMPARE(lines.file(), expected);
    // With a predicate that refuses nothing, reading stops only at a short file's end: 30 for
    // "seed-damaged", -1 for the 65 and 81 line files.
    QCOMPARE(lines.firstUnreadable([](int) { return false; }), lineCount < LineCount ? lineCount : -1);
}

// readNumber accepts an optional sign followed by digits only; a leading blank, a lone sign, an
// empty text and a value beyond int give no value.
void TestConfigFile::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "20" << true << 20;
    QTest::newRow("negative") << "-30" << true << -30;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letter") << "x" << false << 0;
    QTest::newRow("blank") << " 5" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    // Eleven digits exceed the int range, so the text is refused rather than cut.
    QTest::newRow("too large") << "99999999999" << false << 0;
}

void TestConfigFile::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const std::optional<int> n = readNumber(text);
    QCOMPARE(bool(n), isNumber);
    if (n)
        QCOMPARE(*n, value);
}

// One line per type, including the last site name and the last plugin target at the ends of their
// ranges.
void TestConfigFile::typedLines_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("type");
    QTest::newRow("current site") << int(CurrentSiteLine) << int(LineType::Number);
    QTest::newRow("last site name") << FirstSiteNameLine + SiteCount - 1 << int(LineType::Text);
    QTest::newRow("zoom") << int(ZoomIndexLine) << int(LineType::Number);
    QTest::newRow("stay on top") << int(StayOnTopLine) << int(LineType::Flag);
    QTest::newRow("window top") << int(WindowTopLine) << int(LineType::Number);
    QTest::newRow("browser") << int(BrowserModeLine) << int(LineType::Flag);
    QTest::newRow("last plugin target") << LineCount - 1 << int(LineType::Text);
}

// Setters write any line whatever its type: -12 becomes the text "-12", which is no flag, and
// setFlag writes "1" and reads back true, then false.
void TestConfigFile::typedLines()
{
    QFETCH(int, line);
    QFETCH(int, type);
    QCOMPARE(int(lineType(line)), type);
    // A default model already holds LineCount empty lines.
    ConfigLines lines;
    QCOMPARE(lines.file().size(), LineCount);
    lines.setNumber(line, -12);
    QCOMPARE(lines.text(line), QStringLiteral("-12"));
    QCOMPARE(lines.number(line).value_or(0), -12);
    QVERIFY(!lines.flag(line));
    lines.setFlag(line, true);
    QCOMPARE(lines.text(line), QStringLiteral("1"));
    QCOMPARE(lines.flag(line), std::optional<bool>(true));
    lines.setFlag(line, false);
    QCOMPARE(lines.flag(line), std::optional<bool>(false));
}

// Each row builds lineCount lines of "0", puts "x" on badLine and expects the first line that
// isNumberLine refuses, or the end of a short file.
void TestConfigFile::readingStops_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("badLine");
    QTest::addColumn<int>("stopsAt");
    QTest::newRow("whole file") << 65 << -1 << -1;
    QTest::newRow("empty file") << 0 << -1 << 0;
    QTest::newRow("40 lines") << 40 << -1 << 40;
    QTest::newRow("zoom no number") << 65 << int(ZoomIndexLine) << int(ZoomIndexLine);
    // An "x" on a text or flag line does not stop reading, since only number lines are checked.
    QTest::newRow("text line") << 65 << int(BackupDirLine) << -1;
    QTest::newRow("flag line") << 65 << int(StayOnTopLine) << -1;
    // Line ZoomIndexLine lies past a 20-line file, so no "x" is written and reading stops at the
    // end, 20.
    QTest::newRow("number line after the end") << 20 << int(ZoomIndexLine) << 20;
}

void TestConfigFile::readingStops()
{
    QFETCH(int, lineCount);
    QFETCH(int, badLine);
    QFETCH(int, stopsAt);
    QStringList file(lineCount, QStringLiteral("0"));
    if (badLine >= 0 && badLine < lineCount)
        file[badLine] = QStringLiteral("x");
    const ConfigLines lines(file);
    QCOMPARE(lines.firstUnreadable(isNumberLine), stopsAt);
    // has is true only for lines the file holds, so the index equal to the line count is never
    // present.
    QCOMPARE(lines.has(0), lineCount > 0);
    QVERIFY(!lines.has(lineCount));
}

// Font names are matched exactly and case-sensitively, so "arial" and an abbreviation give no
// index; indices outside 0 to 2 give an empty name.
void TestConfigFile::fieldFonts()
{
    QCOMPARE(fieldFontIndex(QStringLiteral("Times New Roman")), std::optional<int>(0));
    QCOMPARE(fieldFontIndex(QStringLiteral("Tahoma")), std::optional<int>(2));
    QVERIFY(!fieldFontIndex(QStringLiteral("arial")));
    QVERIFY(!fieldFontIndex(QStringLiteral("TNR")));
    QCOMPARE(fieldFontName(1), QStringLiteral("Arial"));
    QVERIFY(fieldFontName(3).isEmpty());
    QVERIFY(fieldFontName(-1).isEmpty());
}

// No application object is built, as these tests touch no widgets.
QTEST_APPLESS_MAIN(TestConfigFile)
#include "tst_configfile.moc"
