// A line far longer than a field's pieces: it stays one line through reading, positions,
// typing beside the piece boundaries, copying, undo and the field's rich-text export.
#include "RichEdit.h"
#include "RtfText.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using platform::NoteLayout;
using platform::RichEdit;

namespace {

// 25,000 characters without a blank: the field holds it in pieces of 10,000.
QString longLine()
{
    QString line;
    for (int i = 0; i < 25000; ++i)
        line += QChar(u'a' + i % 26);
    return line;
}

QStringList fieldLines() { return {QStringLiteral("vorher"), longLine(), QStringLiteral("nachher")}; }

// Position of column c of the long line, a line break counting as two.
int inLongLine(int column) { return QStringLiteral("vorher").size() + 2 + column; }

} // namespace

class TestLongLine : public QObject {
    Q_OBJECT
private slots:
    void staysOneLine();
    void selectionsAcrossPieces_data();
    void selectionsAcrossPieces();
    void keysBesidePieceBoundaries_data();
    void keysBesidePieceBoundaries();
    void returnStartsALineOfItsOwn();
    void undoRestoresTheLine();
    void copiesAsOneLine();
    void exportKeepsOneParagraph();
    void unwrappedPiecesShareARow();
    void wrappedPiecesStartRowsOfTheirOwn();
};

void TestLongLine::staysOneLine()
{
    RichEdit field;
    field.show();
    field.setLines(fieldLines());
    // It really is laid out in pieces.
    QCOMPARE(NoteLayout::pieceRanges(longLine()).size(), std::size_t(3));
    QCOMPARE(field.lines(), fieldLines());
    QCOMPARE(field.textLength(), 6 + 2 + 25000 + 2 + 7);
    QCOMPARE(field.firstLine(), QStringLiteral("vorher"));
    // A heading that long is one line too.
    RichEdit heading;
    heading.show();
    heading.setLines({longLine()});
    QCOMPARE(heading.firstLine(), longLine());
}

void TestLongLine::selectionsAcrossPieces_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("length");
    QTest::newRow("before the first boundary") << 9990 << 10;
    QTest::newRow("over the first boundary") << 9995 << 10;
    QTest::newRow("from the boundary") << 10000 << 5;
    QTest::newRow("over both boundaries") << 9000 << 12000;
    QTest::newRow("to the end of the line") << 24990 << 10;
}

void TestLongLine::selectionsAcrossPieces()
{
    QFETCH(int, column);
    QFETCH(int, length);
    RichEdit field;
    field.show();
    field.setLines(fieldLines());
    field.setSelection(inLongLine(column), length);
    QCOMPARE(field.selectedText(), longLine().mid(column, length));
    QCOMPARE(field.selStart(), inLongLine(column));
    QCOMPARE(field.selLength(), length);
    // The line after keeps its place.
    field.setSelection(inLongLine(25000) + 2, 7);
    QCOMPARE(field.selectedText(), QStringLiteral("nachher"));
}

void TestLongLine::keysBesidePieceBoundaries_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretColumn");
    const QString line = longLine();
    QTest::newRow("backspace after a boundary") << 10000 << int(Qt::Key_Backspace)
                                                << line.left(9999) + line.mid(10000) << 9999;
    QTest::newRow("delete before a boundary") << 10000 << int(Qt::Key_Delete) << line.left(10000) + line.mid(10001)
                                              << 10000;
    QTest::newRow("left over a boundary") << 10000 << int(Qt::Key_Left) << line << 9999;
    QTest::newRow("right over a boundary") << 10000 << int(Qt::Key_Right) << line << 10001;
    QTest::newRow("typing at a boundary") << 10000 << int(Qt::Key_X) << line.left(10000) + u'x' + line.mid(10000)
                                          << 10001;
}

void TestLongLine::keysBesidePieceBoundaries()
{
    QFETCH(int, column);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, caretColumn);
    // Column 10000 is both the end of the first piece and the start of the second: the key acts
    // the same however the caret came there, from either side or put there.
    for (int from : {column, column - 1, column + 1}) {
        RichEdit field;
        field.show();
        field.setLines(fieldLines());
        field.setSelection(inLongLine(from), 0);
        if (from != column)
            QTest::keyClick(&field, from < column ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(field.selStart(), inLongLine(column));
        QTest::keyClick(&field, Qt::Key(key));
        QCOMPARE(field.lines(), (QStringList{QStringLiteral("vorher"), after, QStringLiteral("nachher")}));
        QCOMPARE(field.selStart(), inLongLine(caretColumn));
    }
}

void TestLongLine::returnStartsALineOfItsOwn()
{
    const QString line = longLine();
    // Inside the first piece, at a boundary and inside the last piece.
    for (int column : {5000, 10000, 20000, 24000}) {
        RichEdit field;
        field.show();
        field.setLines(fieldLines());
        field.setSelection(inLongLine(column), 0);
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.lines(), (QStringList{QStringLiteral("vorher"), line.left(column), line.mid(column),
                                            QStringLiteral("nachher")}));
        QCOMPARE(field.selStart(), inLongLine(column) + 2);
        // Typing on in the new line and saving give the same lines.
        QTest::keyClicks(&field, QStringLiteral("Z"));
        QCOMPARE(field.lines().at(2), u'Z' + line.mid(column));
    }
}

void TestLongLine::undoRestoresTheLine()
{
    RichEdit field;
    field.show();
    field.setLines(fieldLines());
    // A selection over both boundaries typed over, then undone.
    field.setSelection(inLongLine(9000), 12000);
    QTest::keyClick(&field, Qt::Key_Q);
    QCOMPARE(field.lines().at(1), longLine().left(9000) + u'q' + longLine().mid(21000));
    field.undo();
    QCOMPARE(field.lines(), fieldLines());
    field.setSelection(inLongLine(25000) + 2, 7);
    QCOMPARE(field.selectedText(), QStringLiteral("nachher"));
    field.redo();
    QCOMPARE(field.lines().at(1), longLine().left(9000) + u'q' + longLine().mid(21000));
}

void TestLongLine::copiesAsOneLine()
{
    RichEdit field;
    field.show();
    field.setLines(fieldLines());
    // From before the first boundary over the line break into the next line.
    field.setSelection(inLongLine(9990), 25000 - 9990 + 2 + 4);
    field.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), longLine().mid(9990) + QStringLiteral("\nnach"));
    field.setSelection(0, int(field.textLength()));
    field.copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), fieldLines().join(QLatin1Char('\n')));
}

void TestLongLine::exportKeepsOneParagraph()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("OutText.QIV"));
    RichEdit field;
    field.show();
    field.setLines(fieldLines());
    platform::RtfContent written;
    written.lines = field.lines();
    QVERIFY(platform::writeRtfFile(path, written));
    platform::RtfContent read;
    QVERIFY(platform::readRtfFile(path, &read));
    RichEdit back;
    back.show();
    back.setLines(read.lines);
    QCOMPARE(back.lines(), fieldLines());
}

void TestLongLine::unwrappedPiecesShareARow()
{
    RichEdit field;
    field.setWordWrap(false);
    field.resize(400, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines(fieldLines());
    QCOMPARE(field.displayLineCount(), 3);
    const auto rowOf = [&](int position) {
        field.setSelection(position, 0);
        return field.cursorRect().top() + field.verticalScrollBar()->value();
    };
    const int row = rowOf(inLongLine(0));
    QVERIFY(rowOf(0) < row);
    for (int column : {9999, 10000, 10001, 20001, 25000})
        QCOMPARE(rowOf(inLongLine(column)), row);
    QVERIFY(rowOf(inLongLine(25000) + 2) > row);

    // A click on the row lands on the character there, in whichever piece it lies.
    field.setSelection(inLongLine(15010), 0);
    const QPoint at = field.cursorRect().center();
    field.setSelection(inLongLine(15000), 0);
    QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, at);
    QVERIFY(qAbs(field.selStart() - inLongLine(15010)) <= 1);

    // Home and End go to the ends of the row; Up and Down go by rows.
    QTest::keyClick(&field, Qt::Key_Home);
    QCOMPARE(field.selStart(), inLongLine(0));
    QTest::keyClick(&field, Qt::Key_End);
    QCOMPARE(field.selStart(), inLongLine(25000));
    QTest::keyClick(&field, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(field.selLength(), 25000);
    field.setSelection(inLongLine(15000), 0);
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(field.caretPosition(), inLongLine(25000) + 2 + 7);
    QTest::keyClick(&field, Qt::Key_Home);
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.caretPosition(), inLongLine(0));
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(field.caretPosition(), 0);
    field.setSelection(3, 0);
    QTest::keyClick(&field, Qt::Key_Down);
    QVERIFY(qAbs(field.caretPosition() - inLongLine(3)) <= 1);
    // Stored text is untouched by all of it.
    QCOMPARE(field.lines(), fieldLines());
}

void TestLongLine::wrappedPiecesStartRowsOfTheirOwn()
{
    RichEdit field;
    field.setWordWrap(true);
    // A width that does not change with the scroll bar's coming and going.
    field.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field.resize(400, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines(fieldLines());
    const auto caretRow = [&] { return field.cursorRect().top() + field.verticalScrollBar()->value(); };
    const auto rowOf = [&](int column) {
        field.setSelection(inLongLine(column), 0);
        return caretRow();
    };
    // The second piece starts a row, like a wrap: the end of the first piece is in the row above.
    const int row = rowOf(10000);
    QVERIFY(rowOf(9999) < row);
    QCOMPARE(rowOf(10001), row);
    // Home and End go to the ends of that row; Up and Down step over the boundary as over any row.
    field.setSelection(inLongLine(10001), 0);
    QTest::keyClick(&field, Qt::Key_Home);
    QCOMPARE(field.caretPosition(), inLongLine(10000));
    QTest::keyClick(&field, Qt::Key_End);
    QVERIFY(field.caretPosition() > inLongLine(10001));
    QCOMPARE(caretRow(), row);
    QTest::keyClick(&field, Qt::Key_Up);
    QCOMPARE(caretRow(), row - field.layout().rowHeight());
    QVERIFY(field.caretPosition() < inLongLine(10000));
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(caretRow(), row);
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(caretRow(), row + field.layout().rowHeight());
    // Typing at the end of the first piece keeps the line whole.
    field.setSelection(inLongLine(10000), 0);
    QTest::keyClicks(&field, QStringLiteral("XY"));
    QCOMPARE(field.lines().at(1), longLine().left(10000) + QStringLiteral("XY") + longLine().mid(10000));
    QCOMPARE(field.lines(), (QStringList{QStringLiteral("vorher"), field.lines().at(1), QStringLiteral("nachher")}));
}

QTEST_MAIN(TestLongLine)
#include "tst_longline.moc"
