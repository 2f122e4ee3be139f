// MediaFile.qiv's lines against the note as the window shows it.
#include "TimerMemory.h"

#include <QtTest>

// Tests the conversions between the memory file's lines and the note, each _data slot filling the
// rows that the slot of the same name fetches.
class TimerMemoryTest : public QObject {
    Q_OBJECT
private slots:
    void noteShowsTheHeadingInPlaceOfThePath_data()
    {
        QTest::addColumn<QStringList>("fileLines");
        QTest::addColumn<QStringList>("note");
        QTest::addColumn<QString>("path");
        // With no file lines the note is just the heading, and the path comes back null because
        // value(0) has nothing to give.
        QTest::newRow("no file") << QStringList() << QStringList{"Kesto-ToDo"} << QString();
        QTest::newRow("path alone") << QStringList{"/m/a.wav"} << QStringList{"Kesto-ToDo"} << "/m/a.wav";
        // An empty first line is still replaced by the heading, while blank lines further down are
        // kept as they are.
        QTest::newRow("empty path and a note") << QStringList{"", "Milch", "", "Brot"}
                                               << QStringList{"Kesto-ToDo", "Milch", "", "Brot"} << QString();
        QTest::newRow("path and a note") << QStringList{"/m/a.wav", "Eier"} << QStringList{"Kesto-ToDo", "Eier"}
                                         << "/m/a.wav";
    }
    void noteShowsTheHeadingInPlaceOfThePath()
    {
        QFETCH(QStringList, fileLines);
        QFETCH(QStringList, note);
        QFETCH(QString, path);
        QCOMPARE(kesto::noteLinesFromFile(fileLines), note);
        QCOMPARE(kesto::mediaPathFromFile(fileLines), path);
    }

    void fileHoldsThePathInPlaceOfTheFirstNoteLine_data()
    {
        QTest::addColumn<QStringList>("note");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("fileLines");
        // A note of only the heading with no path writes one empty line, so the file never ends up
        // empty.
        QTest::newRow("no file ever chosen") << QStringList{"Kesto-ToDo"} << QString() << QStringList{""};
        // Whatever the user made of the first line is not saved; the path takes its place.
        QTest::newRow("heading changed by the user") << QStringList{"Mein Kram", "Eier"} << "/m/a.wav"
                                                     << QStringList{"/m/a.wav", "Eier"};
        // An emptied note still writes the path as its one line.
        QTest::newRow("note emptied by the user") << QStringList() << "/m/a.wav" << QStringList{"/m/a.wav"};
    }
    void fileHoldsThePathInPlaceOfTheFirstNoteLine()
    {
        QFETCH(QStringList, note);
        QFETCH(QString, path);
        QFETCH(QStringList, fileLines);
        QCOMPARE(kesto::fileLinesFromNote(note, path), fileLines);
    }

    void noteTextRoundTrips_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one") << QStringList{"Kesto-ToDo"} << "Kesto-ToDo\n";
        // Each line is ended by a newline, so a final empty line gives two newlines at the end;
        // reading drops only the last empty piece, and the round trip holds.
        QTest::newRow("empty lines inside and at the end") << QStringList{"Kesto-ToDo", "", "Brot", ""}
                                                           << "Kesto-ToDo\n\nBrot\n\n";
    }
    void noteTextRoundTrips()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE(kesto::noteText(lines), text);
        QCOMPARE(kesto::noteLines(text), lines);
    }

    // The field's raw text: paragraphs end in U+2029, Shift+Return gives U+2028.
    void rawFieldTextGivesTheLines_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("lines");
        // The separator after the last paragraph leaves an empty last piece, which is removed.
        QTest::newRow("paragraphs") << QStringLiteral("Kesto-ToDo\u2029Brot\u2029") << QStringList{"Kesto-ToDo", "Brot"};
        QTest::newRow("Shift+Return inside a paragraph")
            << QStringLiteral("Kesto-ToDo\u2029Brot\u2028Eier") << QStringList{"Kesto-ToDo", "Brot", "Eier"};
        // Separators are turned into newlines and nothing is trimmed, so leading and trailing
        // non-breaking spaces stay.
        QTest::newRow("non-breaking spaces stay") << QStringLiteral("Kesto-ToDo\u2029\u00A0Brot\u00A0\u00A0")
                                                  << QStringList{"Kesto-ToDo", QStringLiteral("\u00A0Brot\u00A0\u00A0")};
        // Two trailing separators leave two empty pieces; only the last is dropped, which keeps
        // one empty line.
        QTest::newRow("empty lines") << QStringLiteral("\u2029\u2029Brot\u2029\u2029")
                                     << QStringList{"", "", "Brot", ""};
    }
    void rawFieldTextGivesTheLines()
    {
        QFETCH(QString, raw);
        QFETCH(QStringList, lines);
        QCOMPARE(kesto::noteLines(raw), lines);
    }

    void typedNoteWithoutFinalBreakKeepsItsLastLine()
    {
        // Without a final break the last piece is not empty and is kept.
        QCOMPARE(kesto::noteLines(QStringLiteral("Kesto-ToDo\nBrot")), (QStringList{"Kesto-ToDo", "Brot"}));
    }
};

QTEST_GUILESS_MAIN(TimerMemoryTest)
#include "timer_memory_test.moc"
