/*
 * Checks Windows-1252 text files from end to end: bytes are decoded and encoded one for one, split
 * into lines at CR, LF or CR LF, and written with CR LF after every line. Each splitting case runs
 * twice, once through splitLines on decoded bytes and once through readAnsiLines on a temporary
 * file, and the two must agree, including at the 1 MiB boundaries between read pieces. A
 * FileSizeLimit in scope makes a write come back short, to show the old file survives whole. The
 * read-only attribute helpers get a set, check and clear round trip.
 */
#include "AnsiTextFile.h"
#include "FileAttributes.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class TestAnsiTextFile : public QObject {
    Q_OBJECT
private slots:
    void splitsLinesAtEveryEnding_data();
    void splitsLinesAtEveryEnding();
    void windows1252RoundTrips();
    void undefinedBytesSurvive();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
    void writesCrLfAfterEveryLine();
    void missingAndUnreadableFiles();
    void failedWriteLeavesTheOldFileWhole();
    void readOnlyAttribute();
};

void TestAnsiTextFile::splitsLinesAtEveryEnding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // No bytes give no lines at all, not one empty line.
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{"a", "b"};
    QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    // Text after the last ending still counts as a line, while a final ending adds no empty line.
    QTest::newRow("no last end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\n") << QStringList{"", "", "x"};
    // Only CR followed by LF pairs up; LF followed by CR is two endings with an empty line between
    // them.
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    // Two CRs in a row in "four\r\rfive" end one line each, which leaves an empty line before
    // "five".
    QTest::newRow("mixed ends") << QByteArray("one\rtwo\r\nthree\nfour\r\rfive")
                                << QStringList{"one", "two", "three", "four", "", "five"};
    // Code page bytes anywhere in a line, also past the first eight.
    QTest::newRow("euro late in a line") << QByteArray("abcdefghijk\x80\r\nplain text line\r\n\x84x")
                                         << QStringList{QStringLiteral("abcdefghijk€"), "plain text line", "„x"};
    // Files are read in pieces of 1 MiB: line ends and lines that span pieces.
    const qsizetype piece = qsizetype(1) << 20;
    // With piece - 1 filler bytes, the first byte of an ending is the last byte of the first
    // piece: the CR at index 1048575 and its LF at 1048576, in the next piece.
    const QByteArray filler(piece - 1, 'a');
    QTest::newRow("crlf over a piece end") << filler + "\r\nb" << QStringList{QString(filler), "b"};
    QTest::newRow("cr at a piece end") << filler + "\rc" << QStringList{QString(filler), "c"};
    // The first LF closes the piece, and the second LF at the start of the next piece makes an
    // empty line.
    QTest::newRow("lf at a piece end") << filler + "\n\nd" << QStringList{QString(filler), "", "d"};
    // 2.5 MiB, that is 2621440 bytes of 'x', is one line that starts in the first piece and ends
    // in the third.
    QTest::newRow("line over three pieces") << QByteArray(piece * 5 / 2, 'x') + "\r\nz"
                                            << QStringList{QString(piece * 5 / 2, u'x'), "z"};
    QTest::newRow("code page bytes on both sides of a piece end")
        << filler + "\x80\x84y\r\n" << QStringList{QString(filler) + QStringLiteral("€„y")};
}

void TestAnsiTextFile::splitsLinesAtEveryEnding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(splitLines(decodeAnsi(bytes)), lines);
    // The same from a file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    const ReadResult read = readAnsiLines(path);
    QCOMPARE(read.status, ReadStatus::Ok);
    QCOMPARE(read.lines, lines);
}

void TestAnsiTextFile::windows1252RoundTrips()
{
    // The decoded text is spelled out on the next line, and encoding it must give back exactly
    // these bytes.
    const QByteArray bytes("\xC4\xD6\xDC\xE4\xF6\xFC\xDF \x80 \x96 \xA0 \xE9");
    const QString text = decodeAnsi(bytes);
    QCOMPARE(text, QStringLiteral("ÄÖÜäöüß € – \u00A0 é"));
    QCOMPARE(encodeAnsi(text), bytes);
}

void TestAnsiTextFile::undefinedBytesSurvive()
{
    // The literal is split after \x81 and before "c" so that b and c are not read as further hex
    // digits; these byte values must come back unchanged after decoding and encoding.
    const QByteArray bytes("a\x81" "b\x8D\x8F\x90\x9D" "c", 8);
    QCOMPARE(encodeAnsi(decodeAnsi(bytes)), bytes);
}

void TestAnsiTextFile::charactersOutsideTheCodePageBecomeQuestionMarks()
{
    // One question mark per character: the supplementary-plane emoji, two UTF-16 units, also
    // yields a single question mark.
    QCOMPARE(encodeAnsi(QStringLiteral("a\u4E2Db\U0001F600c")), QByteArray("a?b?c"));
}

void TestAnsiTextFile::writesCrLfAfterEveryLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.txt"));
    QVERIFY(writeAnsiLines(path, {QStringLiteral("Grüße"), QString(), QStringLiteral("end")}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The last line also ends with CR LF, and ü and ß are written as the single bytes 0xFC and
    // 0xDF.
    QCOMPARE(file.readAll(), QByteArray("Gr\xFC\xDF" "e\r\n\r\nend\r\n"));
    const ReadResult read = readAnsiLines(path);
    QCOMPARE(read.status, ReadStatus::Ok);
    QCOMPARE(read.lines, (QStringList{QStringLiteral("Grüße"), QString(), QStringLiteral("end")}));
}

void TestAnsiTextFile::missingAndUnreadableFiles()
{
    QTemporaryDir dir;
    // A path that does not exist and an entry that cannot be read as a file get different
    // statuses.
    QCOMPARE(readAnsiLines(dir.filePath(QStringLiteral("none"))).status, ReadStatus::Missing);
    // A folder in the file's place cannot be read as a file.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QCOMPARE(readAnsiLines(dir.filePath(QStringLiteral("folder"))).status, ReadStatus::Unreadable);
}

void TestAnsiTextFile::failedWriteLeavesTheOldFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.txt"));
    QVERIFY(writeAnsiLines(path, {QStringLiteral("old")}));
    QString error;
    {
        // A disk with room for a few bytes only: the write comes back short.
        FileSizeLimit full(4);
        // The limit applies only inside this scope and is gone before the file is read back.
        QVERIFY(full.active());
        QVERIFY(!writeAnsiLines(path, {QStringLiteral("new and longer")}, &error));
    }
    QVERIFY(!error.isEmpty());
    // After the short write the target still holds its old line.
    QCOMPARE(readAnsiLines(path).lines, QStringList{QStringLiteral("old")});
    // Into a folder that does not exist: nothing is written, and the failure is reported.
    QVERIFY(!writeAnsiLines(dir.filePath(QStringLiteral("no/such/x.txt")), {QStringLiteral("a")}));
    // Hidden entries are listed too, so a leftover temporary file from either failed write would
    // show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.txt")});
}

void TestAnsiTextFile::readOnlyAttribute()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.txt"));
    QVERIFY(writeAnsiLines(path, {QStringLiteral("a")}));
    QVERIFY(!isReadOnly(path));
    QVERIFY(setReadOnly(path));
    QVERIFY(isReadOnly(path));
    QVERIFY(clearAttributes(path));
    QVERIFY(!isReadOnly(path));
    // Setting the attribute on a path that does not exist fails.
    QVERIFY(!setReadOnly(dir.filePath(QStringLiteral("none"))));
}

QTEST_GUILESS_MAIN(TestAnsiTextFile)
#include "tst_ansitextfile.moc"
