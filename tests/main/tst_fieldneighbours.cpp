/*
 * Tests the tables that move focus between note fields with the arrow keys, in the standard and
 * big-fields designs, and the page index each field belongs to. neighbour_data lists single moves,
 * including edges where the answer is empty. movesStayOnThePage walks all FieldCount fields in
 * search order, for both designs and all four directions, and counts every non-empty target. Any
 * added, dropped or mistyped entry changes that count or lands on another page. pageOfField is
 * zero-based and gives -1 for names outside the 52 note fields.
 */
#include "FieldNeighbours.h"
#include "NoteFields.h"

#include <QTest>

using namespace fieldneighbours;

// Declaring these enums as metatypes lets addColumn and QFETCH carry them in the data rows.
Q_DECLARE_METATYPE(fieldneighbours::Design)
Q_DECLARE_METATYPE(fieldneighbours::Direction)

class TestFieldNeighbours : public QObject {
    Q_OBJECT
private slots:
    void neighbour_data();
    void neighbour();
    void movesStayOnThePage();
    void pageOfField_data();
    void pageOfField();
};

void TestFieldNeighbours::neighbour_data()
{
    QTest::addColumn<Design>("design");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("target");

    const Design standard = Design::Standard;
    const Design big = Design::BigFields;
    // Vertical moves cross between headings (de) and text fields (Rich). Rich7 reaches de9 upward
    // and de11 downward, so a text field sits between two headings in the table.
    QTest::newRow("standard de5 down") << standard << "de5" << Direction::Down << "Rich4";
    QTest::newRow("standard Rich2 up") << standard << "Rich2" << Direction::Up << "de3";
    QTest::newRow("standard Rich7 up") << standard << "Rich7" << Direction::Up << "de9";
    QTest::newRow("standard Rich7 down") << standard << "Rich7" << Direction::Down << "de11";
    QTest::newRow("standard de3 left") << standard << "de3" << Direction::Left << "de2";
    QTest::newRow("standard Rich1 right") << standard << "Rich1" << Direction::Right << "Rich2";
    QTest::newRow("standard de10 right") << standard << "de10" << Direction::Right << "de13";
    QTest::newRow("standard de17 left") << standard << "de17" << Direction::Left << "Rich12";
    QTest::newRow("standard Rich20 right") << standard << "Rich20" << Direction::Right << "Rich21";
    QTest::newRow("standard de28 up") << standard << "de28" << Direction::Up << "Rich22";
    // An empty target means no move. The title has nothing above it, and a left edge, a bottom row
    // and a right edge each end the move.
    QTest::newRow("standard title has no up") << standard << "de1" << Direction::Up << "";
    QTest::newRow("standard Rich1 has no left") << standard << "Rich1" << Direction::Left << "";
    QTest::newRow("standard Rich11 has no down") << standard << "Rich11" << Direction::Down << "";
    QTest::newRow("standard Rich6 has no right") << standard << "Rich6" << Direction::Right << "";
    // ErrorLog is in neither table, so every direction gives empty for it.
    QTest::newRow("the log is in no table") << standard << "ErrorLog" << Direction::Down << "";

    // In big fields only heading and text field pairs are linked vertically, and in both
    // directions. No move goes left or right, and de5 and Rich2 have no link at all.
    QTest::newRow("big de8 down") << big << "de8" << Direction::Down << "Rich7";
    QTest::newRow("big Rich7 up") << big << "Rich7" << Direction::Up << "de8";
    QTest::newRow("big de26 down") << big << "de26" << Direction::Down << "Rich22";
    QTest::newRow("big has no right") << big << "de8" << Direction::Right << "";
    QTest::newRow("big has no left") << big << "Rich7" << Direction::Left << "";
    QTest::newRow("big Rich7 has no down") << big << "Rich7" << Direction::Down << "";
    QTest::newRow("big de5 is linked to nothing") << big << "de5" << Direction::Down << "";
    QTest::newRow("big Rich2 is linked to nothing") << big << "Rich2" << Direction::Up << "";
}

void TestFieldNeighbours::neighbour()
{
    QFETCH(Design, design);
    QFETCH(QString, field);
    QFETCH(Direction, direction);
    QFETCH(QString, target);
    QCOMPARE(fieldneighbours::neighbour(design, field, direction), target);
}

// A mistyped name in either table shows as a target on another page (or none at all).
void TestFieldNeighbours::movesStayOnThePage()
{
    // The total checked at the end depends on this counting only non-empty targets.
    int targets = 0;
    for (Design design : {Design::Standard, Design::BigFields}) {
        for (int position = 1; position <= notefields::FieldCount; ++position) {
            const QString field = notefields::searchOrderField(position);
            for (Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                const QString target = fieldneighbours::neighbour(design, field, d);
                if (target.isEmpty())
                    continue;
                ++targets;
                // A field must never name itself, or a key press would leave focus where it is.
                QVERIFY2(target != field, qPrintable(field));
                QCOMPARE(notefields::pageOfField(target), notefields::pageOfField(field));
            }
        }
    }
    // Standard: 46 up, 40 down, 24 left, 26 right; big fields: 6 down, 6 up.
    QCOMPARE(targets, 46 + 40 + 24 + 26 + 12);
}

void TestFieldNeighbours::pageOfField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    // Pages are numbered from 0. de1 and Rich5 share page 0, and Rich6 alone is on page 1.
    QTest::newRow("de1") << "de1" << 0;
    QTest::newRow("Rich5") << "Rich5" << 0;
    QTest::newRow("Rich6") << "Rich6" << 1;
    QTest::newRow("de13") << "de13" << 2;
    QTest::newRow("Rich16") << "Rich16" << 3;
    QTest::newRow("de25") << "de25" << 4;
    QTest::newRow("de28") << "de28" << 5;
    QTest::newRow("Rich24") << "Rich24" << 5;
    QTest::newRow("the log") << "ErrorLog" << -1;
    // de29 lies past the 28 headings, so it is unknown and gives -1 like ErrorLog.
    QTest::newRow("no such heading") << "de29" << -1;
}

void TestFieldNeighbours::pageOfField()
{
    QFETCH(QString, field);
    QFETCH(int, page);
    QCOMPARE(notefields::pageOfField(field), page);
}

QTEST_GUILESS_MAIN(TestFieldNeighbours)
#include "tst_fieldneighbours.moc"
