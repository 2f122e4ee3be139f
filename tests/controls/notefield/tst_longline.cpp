// A line far longer than a field's pieces: it stays one line through reading, positions,
// typing beside the piece boundaries, copying, undo and the field's rich-text export.
#include "NoteField.h"
#include "RtfText.h"
#include "TextMoves.h"
#include "TextPosSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

using controls::NoteLayout;
using controls::NoteField;
using controls::TextPos;
namespace textmoves = controls::textmoves;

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
    void wrappedRowsRunOverPieces_data();
    void wrappedRowsRunOverPieces();
    void piecesNeverCutACharacter_data();
    void piecesNeverCutACharacter();
    void scrollBarEndShowsTheEnd_data();
    void scrollBarEndShowsTheEnd();
};

void TestLongLine::staysOneLine()
{
    NoteField field;
    field.show();
    field.setLines(fieldLines());
    // It really is laid out in pieces.
    QCOMPARE(NoteLayout::pieceRanges(longLine()).size(), std::size_t(3));
    QCOMPARE(field.lines(), fieldLines());
    QCOMPARE(field.textLength(), 6 + 2 + 25000 + 2 + 7);
    QCOMPARE(field.firstLine(), QStringLiteral("vorher"));
    // A heading that long is one line too.
    NoteField heading;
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
    NoteField field;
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
        NoteField field;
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
        NoteField field;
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
    NoteField field;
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
    NoteField field;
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
    NoteField field;
    field.show();
    field.setLines(fieldLines());
    platform::RtfContent written;
    written.lines = field.lines();
    QVERIFY(platform::writeRtfFile(path, written));
    platform::RtfContent read;
    QVERIFY(platform::readRtfFile(path, &read));
    NoteField back;
    back.show();
    back.setLines(read.lines);
    QCOMPARE(back.lines(), fieldLines());
}

void TestLongLine::unwrappedPiecesShareARow()
{
    NoteField field;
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

namespace {

// The rows of a line laid out whole, as the field's rows must be: [start, end) each.
std::vector<std::pair<int, int>> rowsAsOneLayout(const NoteField &field, const QString &line)
{
    QTextLayout layout(line, field.font());
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    const bool longRun = !line.contains(QLatin1Char(' '));
    option.setWrapMode(longRun ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<std::pair<int, int>> rows;
    for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
        row.setLineWidth(field.viewport()->width() - 2 * NoteLayout::Margin);
        rows.emplace_back(row.textStart(), row.textStart() + row.textLength());
    }
    layout.endLayout();
    return rows;
}

// Where the field starts the row of each position of line 1 is where the line laid out whole
// starts it: no row ends early at a piece's end.
void expectRowsAsOneLayout(NoteField &field)
{
    const QString line = field.text().line(1);
    const auto rows = rowsAsOneLayout(field, line);
    for (const auto &[start, end] : rows) {
        QCOMPARE(field.layout().rowStart({1, start}), (TextPos{1, start}));
        QCOMPARE(field.layout().rowStart({1, end - 1}), (TextPos{1, start}));
    }
    QCOMPARE(field.displayLineCount(), int(rows.size()) + 2);
}

QString lettersWith(const QString &at10000)
{
    QString line = longLine().left(9999) + at10000;
    return line + longLine().left(25000 - int(line.size()));
}

} // namespace

void TestLongLine::wrappedRowsRunOverPieces_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("letters without a blank") << longLine();
    QString words;
    while (words.size() < 25000)
        words += QStringLiteral("Wort%1 ").arg(words.size() % 97);
    QTest::newRow("words") << words;
    // A character of two code units, and a letter with its mark, where a piece would end.
    QTest::newRow("a surrogate pair at a piece's end") << lettersWith(QStringLiteral("\U0001F600"));
    QTest::newRow("a mark at a piece's end") << lettersWith(QStringLiteral("e\u0301\u0301"));
}

void TestLongLine::wrappedRowsRunOverPieces()
{
    QFETCH(QString, line);
    NoteField field;
    field.setWordWrap(true);
    field.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field.resize(400, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines({QStringLiteral("vorher"), line, QStringLiteral("nachher")});
    expectRowsAsOneLayout(field);
    // After edits at a piece's end: typing there, a mark typed behind the last letter of a
    // piece, and a removal over the end.
    const int end = NoteLayout::pieceRanges(line).front().second;
    field.setSelection(inLongLine(end), 0);
    QTest::keyClicks(&field, QStringLiteral("XY"));
    expectRowsAsOneLayout(field);
    field.replaceText(inLongLine(end + 2), 0, QStringLiteral("\u0301"));
    QCOMPARE(field.text().line(1).mid(end, 4), QStringLiteral("XY\u0301") + line.at(end));
    expectRowsAsOneLayout(field);
    field.setSelection(inLongLine(end - 50), 100);
    QTest::keyClick(&field, Qt::Key_Delete);
    expectRowsAsOneLayout(field);
    // No key puts the caret inside a character.
    for (int column : {end - 1, end, end + 1}) {
        field.setSelection(inLongLine(column), 0);
        for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(&field, key);
            const TextPos at = field.caret();
            const QString &text = field.text().line(at.line);
            QCOMPARE(textmoves::graphemeStart(text, at.column), at.column);
        }
    }
}

void TestLongLine::piecesNeverCutACharacter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("inside");
    QTest::newRow("a surrogate pair") << lettersWith(QStringLiteral("\U0001F600")) << 10000;
    QTest::newRow("a letter and its marks") << lettersWith(QStringLiteral("e\u0301\u0301")) << 10000;
    // The cut after a blank near a piece's end falls before a mark on that blank.
    QTest::newRow("a blank and its mark") << longLine().left(9950) + QStringLiteral(" \u0301") + longLine().left(15000)
                                          << 9951;
}

void TestLongLine::piecesNeverCutACharacter()
{
    QFETCH(QString, line);
    QFETCH(int, inside);
    for (const auto &[start, length] : NoteLayout::pieceRanges(line)) {
        QVERIFY(start != inside);
        QCOMPARE(textmoves::graphemeStart(line, start), start);
    }
    // Without word wrap a click on the character lands before or behind it.
    NoteField field;
    field.setWordWrap(false);
    field.resize(400, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines({QStringLiteral("vorher"), line, QStringLiteral("nachher")});
    field.setSelection(inLongLine(inside - 1), 0);
    const QPoint at = field.cursorRect().center() + QPoint(3, 0);
    QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, at);
    QVERIFY(field.caret() != (TextPos{1, inside}));
    QCOMPARE(textmoves::graphemeStart(line, field.caret().column), field.caret().column);
}

void TestLongLine::scrollBarEndShowsTheEnd_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::newRow("word wrap") << true;
    QTest::newRow("no word wrap") << false;
}

void TestLongLine::scrollBarEndShowsTheEnd()
{
    QFETCH(bool, wrap);
    // A line of 300,000 letters, whose rows the field can only estimate until it lays them out.
    QString line;
    while (line.size() < 300000)
        line += longLine();
    NoteField field;
    field.setWordWrap(wrap);
    field.resize(400, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines({QStringLiteral("vorher"), line, QStringLiteral("nachher")});
    // With word wrap the rows go down; without, the line goes right.
    QScrollBar *bar = wrap ? field.verticalScrollBar() : field.horizontalScrollBar();
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    // The end is in the view, at its edge, and the bar stays at its end.
    const QRect end = wrap ? field.layout().caretRect({2, 7}) : field.layout().caretRect({1, int(line.size())});
    QVERIFY2(field.viewport()->rect().contains(end), qPrintable(QStringLiteral("the end at %1, %2").arg(end.x()).arg(end.y())));
    if (wrap)
        QVERIFY(end.bottom() + field.layout().rowHeight() > field.viewport()->height() - NoteLayout::Margin);
    else
        QVERIFY(end.right() + 40 > field.viewport()->width() - NoteLayout::Margin);
    QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TestLongLine)
#include "tst_longline.moc"
