// The note field held against a plain model of its text: random user actions from fixed
// seeds on fields that cross its internal boundaries, and replays of the sequences that once
// went wrong. After every action the text, the lines, the length, the selection, the
// clipboard and the undo state must be the model's; at the end undoing everything must give
// the loaded text back.
#include "ModelSession.h"
#include "StartFields.h"

#include <QTest>

using namespace notemodel;

class TestNoteFieldModel : public QObject {
    Q_OBJECT
private slots:
    void seeds_data();
    void seeds();
    void replays_data();
    void replays();
    void deleteAfterWordsKeepsTheLineBreak_data();
    void deleteAfterWordsKeepsTheLineBreak();
};

void TestNoteFieldModel::seeds_data()
{
    addSeedColumns();
    seedRow(QStringLiteral("start=empty wrap=0"), 1, 1500);
    seedRow(QStringLiteral("start=empty wrap=1"), 2, 1500);
    seedRow(QStringLiteral("start=short200 wrap=0"), 3, 1500);
    seedRow(QStringLiteral("start=short200 wrap=1"), 4, 1500);
    seedRow(QStringLiteral("start=codepage wrap=0"), 5, 1500);
    seedRow(QStringLiteral("start=codepage wrap=1"), 6, 1000);
    seedRow(QStringLiteral("start=pieces wrap=0"), 7, 1000);
    seedRow(QStringLiteral("start=pieces wrap=1"), 8, 1000);
    seedRow(QStringLiteral("start=case1 wrap=0"), 9, 1000);
    seedRow(QStringLiteral("start=case1 wrap=1"), 10, 1000);
    seedRow(QStringLiteral("start=letters25k wrap=0"), 11, 1000);
    seedRow(QStringLiteral("start=huge wrap=0"), 12, 800);
    seedRow(QStringLiteral("start=huge wrap=1"), 13, 800);
    seedRow(QStringLiteral("start=short200 wrap=0 max=+40"), 14, 1500);
    seedRow(QStringLiteral("start=heading wrap=0 max=30"), 15, 1500);
    seedRow(QStringLiteral("start=heading wrap=0 max=30 returns=0"), 16, 1500);
    seedRow(QStringLiteral("start=short200 wrap=1 returns=0"), 17, 1000);
    seedRow(QStringLiteral("start=rich6 wrap=1"), 18, 800);
    seedRow(QStringLiteral("start=bidi wrap=0"), 19, 1000);
    seedRow(QStringLiteral("start=bidi wrap=1"), 20, 1000);
}

void TestNoteFieldModel::seeds()
{
    runSeedRow(openLoneField);
}

void TestNoteFieldModel::replays_data()
{
    addReplayColumns();
    const QString case1 = QStringLiteral("start=case1 wrap=0");
    // The break before a selection that starts at a line start and ends in a later piece of
    // a long line stays, whatever removes the selection.
    const QString overPieces = QStringLiteral("k:C+Home k:Down k:S+C+Right*1300 ");
    QTest::newRow("words selected from a line start, Delete") << case1 << overPieces + QStringLiteral("k:Delete");
    QTest::newRow("words selected from a line start, Backspace") << case1 << overPieces + QStringLiteral("k:Backspace");
    QTest::newRow("words selected from a line start, Cut") << case1 << overPieces + QStringLiteral("k:C+X");
    QTest::newRow("words selected from a line start, typed over") << case1 << overPieces + QStringLiteral("t:x");
    QTest::newRow("words selected from a line start, pasted over") << case1 << overPieces + QStringLiteral("k:C+V");
    QTest::newRow("line start to line end, Delete") << case1 << QStringLiteral("k:Down k:S+End k:Delete");
    QTest::newRow("rows selected with word wrap, Delete")
        << QStringLiteral("start=case1 wrap=1") << QStringLiteral("k:Down k:S+Down*150 k:Delete");
    QTest::newRow("pages selected with word wrap, Delete")
        << QStringLiteral("start=case1 wrap=1") << QStringLiteral("k:Down k:S+PgDn*8 k:Delete");
    QTest::newRow("the first piece exactly, Cut") << case1 << QStringLiteral("set:7,10000 k:C+X");
    QTest::newRow("the first piece of a line without blanks, Cut")
        << QStringLiteral("start=letters25k wrap=0") << QStringLiteral("set:8,10000 k:C+X");
    const int afterGroup = ModelText::fromLines(startLines(QStringLiteral("huge"))).lineStart(64);
    QTest::newRow("from the start of a line after a group of 64, Delete")
        << QStringLiteral("start=huge wrap=0") << QStringLiteral("set:%1,25000 k:Delete").arg(afterGroup);
    QTest::newRow("from the start of a line typed with Return, Delete")
        << case1 << QStringLiteral("set:7,0 k:Return k:S+Right*12000 k:Delete");
    // A selected line break goes with the selection, also from a piece boundary.
    QTest::newRow("from a piece boundary to the next line, Delete")
        << QStringLiteral("start=letters25k wrap=0") << QStringLiteral("set:20008,5002 k:Delete");
    QTest::newRow("from a piece boundary to the next line, Backspace")
        << QStringLiteral("start=letters25k wrap=1") << QStringLiteral("set:20008,5002 k:Backspace");
    // Every key acts at once beside a line typed at a piece boundary.
    QTest::newRow("Return at a piece boundary, Backspace")
        << QStringLiteral("start=letters25k wrap=0") << QStringLiteral("set:10008,0 k:Return k:Backspace");
    QTest::newRow("Return at a piece boundary, Delete at the end of the piece")
        << QStringLiteral("start=letters25k wrap=0") << QStringLiteral("set:10008,0 k:Return k:Left k:Delete");
    QTest::newRow("Return at the second piece boundary, Backspace twice")
        << QStringLiteral("start=letters25k wrap=1") << QStringLiteral("set:20008,0 k:Return k:Backspace*2");
    QTest::newRow("Return at a piece boundary, word moves and deletes")
        << QStringLiteral("start=pieces wrap=0")
        << QStringLiteral("set:%1,0 k:Return k:C+Backspace k:C+Left k:C+Delete k:S+C+Left*3 k:Delete")
               .arg(ModelText::fromLines(startLines(QStringLiteral("pieces"))).position(6, 10000));
    // Found by the model test in the rebuilt field.
    QTest::newRow("a character beyond the basic plane typed") << QStringLiteral("start=empty wrap=0")
                                                             << QStringLiteral("t:a%F0%9F%98%80b");
    QTest::newRow("double click soon after another elsewhere, far right in a line without wrap")
        << QStringLiteral("start=letters25k wrap=0") << QStringLiteral("dbl k:Return find:2,22771,15 dbl");
    QTest::newRow("double click soon after another elsewhere, at the start of a long line")
        << QStringLiteral("start=case1 wrap=0")
        << QStringLiteral("k:C+End k:C+Left*2 k:S+C+End k:C+Backspace dbl find:1,0,11 dbl");
    QTest::newRow("double click on the last row in view") << QStringLiteral("start=short200 wrap=0")
                                                         << QStringLiteral("k:S+Right*51 find:138,0,4 dbl");
    QTest::newRow("double click beside a combining mark") << QStringLiteral("start=empty wrap=0")
                                                          << QStringLiteral("t:a%3A%CC%81%20b k:Home k:Right*2 dbl");
    QTest::newRow("double click at a line start before a character drawn without width")
        << QStringLiteral("start=empty wrap=0") << QStringLiteral("clip:%0C%11ab k:C+V k:Home dbl");
    // A line of 24,576 characters with tabs, made by pasting it onto itself twelve times: the
    // pieces that come into view are measured only then and move the caret's x.
    QString doubled = QStringLiteral("clip:ab%09ab%09 k:C+V");
    for (int i = 0; i < 12; ++i)
        doubled += QStringLiteral(" k:C+A k:C+C k:C+End k:C+V");
    QTest::newRow("caret far into a long line with tabs, no wrap") << QStringLiteral("start=empty wrap=0")
                                                                << doubled + QStringLiteral(" set:20000,0");
    // Found by the soak: a point on the very edge of a row holding right-to-left text was taken
    // for the line's logical start or end, wherever the characters stood.
    QTest::newRow("double click at the end of a line that runs right to left")
        << QStringLiteral("start=bidi wrap=0") << QStringLiteral("set:10492,0 k:Up*4 dbl");
    QTest::newRow("double click behind a right-to-left mark")
        << QStringLiteral("start=huge wrap=0")
        << QStringLiteral("k:C+A t:1p%40%D7%90%5D%C3%84%D9%84e dbl t:%E2%80%8F%20%2C4p set:4,29711 k:C+Delete dbl");
    // Found by the soak: beside a tab behind an emoji on a later row Qt draws the row wider
    // than it measures it, and took a point beyond its measure for the row's end.
    QTest::newRow("double click beyond the measured width of a row with a tab")
        << QStringLiteral("start=case1 wrap=1")
        << QStringLiteral("ime:d3Z,d3Z find:1,6227,12 t:w%5B k:C+Delete ime:X,jlZ t:%D7%A9%20%20e wrap dndout:5962,7,m k:Delete k:Delete k:Delete wrap set:15155,0 dnd:10009,145,24968,k k:Right k:Delete k:Right*72 wrap k:Return k:Left k:S+C+Home k:Return dndin:3,m,%40Xi%0DC%C3%96-%29%C3%BCs%D8%A7%0D%0AA%CC%81%C3%960y%201%D7%90 k:Delete*4 t:%C3%9F t:%20.%3A%D7%A97%2C t:%CC%81%C3%9Fj t:%C3%96l%287 k:KP+Enter wrap k:C+Z dnd:11814,173,0,m find:3,3555,11 k:Home k:S+C+Right k:Right*9 t:l%28%C3%84%D8%B9%F0%9F%98%80%20%09 t:c5XYqq%C3%9F t:p5 t:06%E2%82%AC%D7%90%3A%C3%9C set:3744,13569 t:2d7%C3%84 k:Return k:C+Z k:C+Z t:4%C3%BC%20%5D%F0%9F%98%80i k:Left*7 k:Backspace k:C+V t:b%2C5 k:Backspace k:Delete k:C+Z*3 k:C+Z*2 t:Y%D8%A7ws%20%C3%84 dbl");
    // Found by the soak: a point a pixel beyond the right end of a row that runs right to left
    // was taken for the line's logical end, drawn at the row's left.
    QTest::newRow("double click just beyond the end of a row that runs right to left")
        << QStringLiteral("start=huge wrap=0 max=0 returns=1 window=-")
        << QStringLiteral("k:KP+Enter k:C+Z ta:%E2%82%AC t:%D7%90%20%3A%C3%849pu%20 k:C+Backspace t:z "
                          "clip:%D8%A7fy%E2%80%A9%D9%84%2C%2F%D8%B9%0D%0A%D7%91xs%C3%BCg%C2%A0kf%C2%A0 "
                          "t:s%09yi%09o%C3%96 dnd:30599,327,120974,c k:C+Z k:Right t:%200oAt%28 t:54%D7%90 k:C+V "
                          "dnd:20602,224,30242,c dndin:10602,m,%C3%9F%E2%82%ACb k:S+Insert set:16807,0 k:S+Right*3 "
                          "k:Delete*6 k:C+Delete k:C+V find:44,292,20 k:C+Right k:C+Right k:S+C+Home k:C+X "
                          "set:14048,19 k:Left dbl");
    // Found by the soak: the end of a line behind a soft hyphen moved once the line was drawn,
    // so a press on the selection's drawn end missed it.
    QTest::newRow("a press on a selection that begins behind a soft hyphen")
        << QStringLiteral("start=codepage wrap=1 max=0 returns=1 window=-")
        << QStringLiteral("t:-%D7%9152 k:S+Home k:Delete*3 k:Right k:Backspace dbl dndout:456,12,c");
    // Found by the soak: Qt placed the box of a part of a lam-alef ligature one part too far
    // right, so the glyph's left part was in no character's box.
    QTest::newRow("double click on the left of a ligature that runs right to left")
        << QStringLiteral("start=empty wrap=1 max=0 returns=1 window=-")
        << QStringLiteral("t:u%5D%20sz5%29%20 t:bc1%C3%9FYY%C3%96%5D k:C+Y t:%2C7a%28t%20dj k:C+Backspace k:C+Z k:C+Z t:%C2%A0e%C3%84i.%20 k:Left k:Delete find:0,0,8 k:C+Right t:44jo%40gb t:%5D%F0%9F%98%80u%20%D7%A9 t:%2F6 k:S+Left k:Delete k:Delete t:%3A54%20 find:0,0,10 k:C+Backspace k:Delete find:0,2,12 k:Delete k:Backspace k:Backspace t:0r%5D%C3%9F%20%F0%9F%98%80%E2%82%AC%20 k:C+Z*2 k:C+A k:Down ime:%2C%F0%9F%98%80v%29%D7%9C%20,%2C%F0%9F%98%80v%29%D7%9C%20 t:5%E2%82%AC%28%D7%9C%E2%82%ACmC%C3%B6 k:Left t:%200%29%D8%A7 find:0,0,7 dbl dbl k:C+Right k:C+Backspace k:S+Left*10 t:2a%2Fdgu k:C+Delete dnd:14,12,5,c k:S+Left k:S+Return t:k4v%D7%A9 k:Return k:C+Delete set:14,8 k:Backspace dbl k:S+Right*2 k:S+Return k:Delete*5 k:C+Z*4 k:C+Z k:S+Right t:%3A%CC%81l%29ep%D9%84%20 k:Backspace k:Right dbl");
    // Found by the soak: with word wrap Qt let a tab reach the wrap width and kept the text after
    // it on the same row, past the view's right edge, where no click could reach it.
    QTest::newRow("a press on a selection behind a tab at the wrap width")
        << QStringLiteral("start=pieces wrap=0 max=0 returns=1 window=-")
        << QStringLiteral("k:C+Delete k:Delete dndout:40006,4,m k:S+C+Home t:3hd%F0%9F%98%80B%C2%A0%C3%B65 k:S+Return set:10006,0 t:%20%09x%09%20%C3%BC find:1,0,6 t:dtf%D7%A9 k:S+Return t:n%D7%A9%D9%84%D9%84y wrap k:C+Z k:C+Z dbl k:C+Delete k:Backspace k:C+Delete t:o%F0%9F%98%80uhf k:PgDn k:End k:S+Up t:%20B%40y%29. k:C+Backspace k:Backspace*6 t:%D8%B9%5D%D7%A9r%C3%9F%20 t:gm%D8%B9 k:Down k:C+Backspace dnd:9942,4,4544,k");
    // Found by the soak: a drag begun soon after another, a few pixels from its press, was
    // taken for a press of a double click and measured from the earlier press.
    QTest::newRow("a second drag soon after the first")
        << case1 << QStringLiteral("k:S+Down set:27,9 k:S+PgDn k:Backspace dndout:14,23,c dndout:12,29,m");
    // Found by the soak: a click soon after a drag, near the drag's press, was taken for the
    // second click of a double click and put the caret where the drag had begun.
    QTest::newRow("a click inside the selection soon after a drag")
        << QStringLiteral("start=codepage wrap=0")
        << QStringLiteral("t:%20%C3%B6X%D7%A9 t:%29 k:Right set:20,28073 t:%5B7A%28a7%20 find:2,2,19 t:%284B%20h k:S+PgUp "
                          "t:0%E2%80%8F%20i%C3%A4n%20B t:%D7%91A%D7%91 k:Return k:S+C+End k:Up k:Delete k:Backspace*6 "
                          "dnd:0,78,7,m dnd:3,15,11,k");
    // Found by the soak: a piece laid out while the view went to the caret held another part of
    // its line than reckoned, and the caret's row ended just below the view.
    QTest::newRow("a far selection into a long wrapped line after typing")
        << QStringLiteral("start=pieces wrap=1") << QStringLiteral("t:6A%C2%A0x%20ga t:3%090%D7%90%3A%5D%C3%96%C3%B6 set:50025,9999");
    QTest::newRow("a far selection without word wrap after edits") << QStringLiteral("start=huge wrap=0")
        << QStringLiteral("t:Xj%205%E2%82%AC%20 k:Delete ime:%D7%90,%D7%90 t:qXY%C3%965%5B k:Backspace t:r%20%09%20l5 k:S+Right dndin:10600,c,Y4uY%20Yb%C3%9Czc0j dndin:141290,m,a-i%CC%81%D7%919%D7%9C k:C+Z t:%C3%A4%20d9g%F0%9F%98%80e t:4%D7%9Ch%C3%B6 t:3he%CC%81%20%D9%849 k:S+Home k:C+Left k:S+Right k:S+Left k:KP+Enter wrap t:7n k:Return t:Zz%F0%9F%98%809Yiip dnd:422,5,70895,c find:41,39998,19 ime:1-,1- set:70601,0");
    QTest::newRow("page up from a long line whose first piece was deleted")
        << QStringLiteral("start=rich6 wrap=1") << QStringLiteral("set:10990,1174 k:Left k:C+Backspace k:PgUp");
    QTest::newRow("paste cut to the maximum length inside a character of two units")
        << QStringLiteral("start=empty wrap=0 max=3") << QStringLiteral("clip:ab%F0%9F%98%80 k:C+V");
    // Word moves never stop between a mark and its base, also where the base is a blank or a
    // separator.
    QTest::newRow("word moves over marked blanks and separators")
        << QStringLiteral("start=empty wrap=0") << QStringLiteral("t:a%20%CC%81b.%CC%81c k:C+Left*4 k:C+Right*4 k:S+C+Left k:Delete");
    // A mark typed behind the last letter of a piece, and typing at a piece's end, with wrap.
    QTest::newRow("a mark typed at a piece's end, with wrap")
        << QStringLiteral("start=letters25k wrap=1") << QStringLiteral("set:10000,0 t:%CC%81xy k:Home k:End t:z k:Up k:Down");
    QTest::newRow("End on a row broken inside a word, then typing")
        << QStringLiteral("start=letters25k wrap=1") << QStringLiteral("set:5,0 k:End t:q k:End k:S+Home k:Delete");
    // Word wrap turned on mid-edit left a piece below the settled mark with a layout whose end
    // was not sure, and making the caret visible then laid nothing out, for ever.
    QTest::newRow("word wrap on after edits in a huge line, then a deletion")
        << QStringLiteral("start=huge wrap=0")
        << QStringLiteral(
                          "k:C+A t:Zx k:C+X k:C+Z set:141247,0 k:C+X k:C+End "
                          "clip:bCt%2F0d2%0Ds%404%CC%81%C3%B6c%0A%20l%C3%964%E2%80%8F%28%E2%82%AC%E2%82%ACrty%C3%BC%E2%80%A9y%40li%2C "
                          "k:C+X clip:Bkni%C3%BC%D8%B9Y%C3%96ii%20b%0D%09Xgn%D8%B9 t:BY%20 k:S+C+Z k:S+Up k:Left*8 "
                          "k:Backspace k:S+C+End k:C+C t:p%C3%96%5Bh12 k:Left*154 k:S+C+Left "
                          "t:%CC%813%C3%A4%C3%84%C3%9F ime:6,6 clip:%40%E2%80%A8qZ%5B%5B dndout:141209,28,m k:S+Up "
                          "k:Delete t:%28 k:Up k:Delete k:S+C+Right*190 k:Right t:Xcrx%5D%C2%A0h k:C+Backspace ta:%40 "
                          "t:2d%C2%A00 k:C+C t:n5-%20k find:64,10034,6 k:Up k:C+V t:6 k:Home "
                          "dndin:70950,c,%0D%0Ak5c%E2%80%8F%0D%0AohvX-x%E2%80%A9 k:S+C+Right k:C+Left k:Right "
                          "set:70865,0 k:C+Y k:Home k:Down k:End k:Return set:131065,12 k:C+X k:Down*6 k:C+Y "
                          "set:20021,21876 t:%D7%9C%C3%A4%D8%A7p k:Delete k:S+C+End k:Right k:C+Z*5 dbl set:119849,17 "
                          "ime:3rpwqB,3rpwqB k:Down*4 k:S+Left "
                          "dndin:435,c,%20%E2%80%8Fv%0Al%204%20.%5B2x%D7%A9%40h%E2%80%A95%C3%9F%F0%9F%98%801%20%E2%80%A8vykc4nbA6%C2%A0%28 "
                          "k:Backspace set:74391,0 k:Left k:Backspace k:S+Home wrap k:Left dnd:35029,345,102,m "
                          "k:KP+Enter k:Delete*2 k:Delete k:S+Left k:Backspace "
                          "clip:9eB5f%F0%9F%98%80%D7%90l2%20c-%E2%80%A9ndoY%CC%81%0D%F0%9F%98%80%20pXC%D8%A7.eZ%0DBg "
                          "k:C+Backspace t:els%D7%90Z-%20 k:Return k:Backspace t:8.%C3%B6Y find:20,57,18 "
                          "k:C+Right*1298 k:C+Left*3 find:67,10001,16 k:End k:C+Backspace");
    QTest::newRow("select all forgets the column of Up and Down")
        << QStringLiteral("start=short200 wrap=0") << QStringLiteral("set:30,0 k:Down k:C+A k:Up t:x");
}

void TestNoteFieldModel::replays()
{
    runReplayRow(openLoneField);
}

void TestNoteFieldModel::deleteAfterWordsKeepsTheLineBreak_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("Cut") << int(Qt::Key_X) << int(Qt::ControlModifier);
}

void TestNoteFieldModel::deleteAfterWordsKeepsTheLineBreak()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    // The line of 25,000 characters loses its first 1,300 words of nine characters and
    // stays a line of its own between "first" and "last".
    RunSetup s;
    s.start = QStringLiteral("case1");
    const std::unique_ptr<ModelSession> session = openLoneField(s);
    controls::NoteField *field = session->field();
    QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Down);
    for (int i = 0; i < 1300; ++i)
        QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(field->selLength(), 1300 * 9);
    QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(mods));
    QCOMPARE(field->lines(), (QStringList{"first", wordsLine(25000).mid(1300 * 9), "last"}));
    QCOMPARE(field->caretPosition(), 7);
}

QTEST_MAIN(TestNoteFieldModel)
#include "tst_notefield_model.moc"
