// Edits across long lines that once changed text the user did not touch: each starts from
// "first", a line of 25,000 characters (words of 8 letters and a blank) and "last", and the
// field must end as a plain list of lines would after the same edit.
#include "NoteField.h"
#include "TextPosSupport.h"

#include <QApplication>
#include <QClipboard>

using controls::NoteLayout;
using controls::NoteField;
using controls::TextPos;

namespace {

// "abcdefgh " is nine characters; 2,778 copies make 25,002, and cutting to 25,000 leaves "abcdefg"
// at the end.
QString longLine()
{
    QString line;
    while (line.size() < 25000)
        line += QStringLiteral("abcdefgh ");
    return line.left(25000);
}

QStringList startLines() { return {QStringLiteral("first"), longLine(), QStringLiteral("last")}; }

// The lines after removing the text between two places, worked out on the plain lines.
QStringList withRemoved(const QStringList &lines, TextPos a, TextPos b)
{
    // Relies on TextPos ordering, so the anchor may stand after the caret. Example: a={1,0},
    // b={1,11700} gives "first", the long line from 11,700 on, and "last".
    if (b < a)
        std::swap(a, b);
    QStringList out = lines.mid(0, a.line);
    out << lines.at(a.line).left(a.column) + lines.at(b.line).mid(b.column);
    out += lines.mid(b.line + 1);
    return out;
}

int positionOf(const QStringList &lines, TextPos pos)
{
    // Each line break counts two characters: {1,0} is 5+2 = 7, and {2,0} is 7+25,000+2 = 25,009.
    int position = pos.column;
    for (int i = 0; i < pos.line; ++i)
        position += int(lines.at(i).size()) + 2;
    return position;
}

enum class Repro { WordsThenDelete, ShiftEndDelete, ShiftDownDelete, ShiftPageDownDelete, CutFirstPiece,
                   BreakAfterPieceDeleted, ReturnAtPieceThenBackspace };

} // namespace

// Lets QTest::addColumn<Repro> and QFETCH carry the enum.
Q_DECLARE_METATYPE(Repro)

class TestEditRepros : public QObject {
    Q_OBJECT
private slots:
    void editKeepsUntouchedText_data();
    void editKeepsUntouchedText();
    void doubleClickOnASearchHitFarIntoALongLine_data();
    void doubleClickOnASearchHitFarIntoALongLine();
};

void TestEditRepros::editKeepsUntouchedText_data()
{
    QTest::addColumn<Repro>("repro");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("Shift+Ctrl+Right x1300 from the line's start, Delete") << Repro::WordsThenDelete << true;
    QTest::newRow("Shift+End from the line's start, Delete, no wrap") << Repro::ShiftEndDelete << false;
    QTest::newRow("Shift+Down x150 from the line's start, Delete, wrap") << Repro::ShiftDownDelete << true;
    QTest::newRow("Shift+PgDn x8 from the line's start, Delete, wrap") << Repro::ShiftPageDownDelete << true;
    QTest::newRow("the first 10,000 characters cut") << Repro::CutFirstPiece << true;
    QTest::newRow("from character 20,000 to the next line's start, Delete") << Repro::BreakAfterPieceDeleted << false;
    QTest::newRow("Return at a piece boundary, then Backspace") << Repro::ReturnAtPieceThenBackspace << true;
}

void TestEditRepros::editKeepsUntouchedText()
{
    QFETCH(Repro, repro);
    QFETCH(bool, wrap);
    NoteField field;
    field.setWordWrap(wrap);
    field.resize(400, 300);
    field.show();
    // The field is shown and exposed before the text is loaded, so layout and scrolling work on
    // the real viewport.
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setFocus();
    const QStringList lines = startLines();
    field.setLines(lines);
    // Ctrl+Home, Down: the start of the long line.
    QTest::keyClick(&field, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(field.caret(), (TextPos{1, 0}));
    QStringList expected;
    switch (repro) {
    case Repro::WordsThenDelete:
        for (int i = 0; i < 1300; ++i)
            QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        // Each Ctrl+Right is expected to pass one word and its blank: 1,300 x 9 = 11,700.
        QCOMPARE(field.caret(), (TextPos{1, 1300 * 9}));
        // Worked out from the selection before Delete, as the plain lines would change.
        expected = withRemoved(lines, field.anchor(), field.caret());
        QTest::keyClick(&field, Qt::Key_Delete);
        break;
    case Repro::ShiftEndDelete:
        QTest::keyClick(&field, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(field.caret(), (TextPos{1, 25000}));
        expected = {QStringLiteral("first"), QString(), QStringLiteral("last")};
        QTest::keyClick(&field, Qt::Key_Delete);
        break;
    case Repro::ShiftDownDelete:
    case Repro::ShiftPageDownDelete:
        // With wrap the long line takes many rows, so the moves are expected to end inside it;
        // only that is checked, not the exact column.
        for (int i = 0; i < (repro == Repro::ShiftDownDelete ? 150 : 8); ++i)
            QTest::keyClick(&field, repro == Repro::ShiftDownDelete ? Qt::Key_Down : Qt::Key_PageDown, Qt::ShiftModifier);
        QCOMPARE(field.anchor(), (TextPos{1, 0}));
        QVERIFY(field.caret().line == 1 && field.caret().column > 0);
        expected = withRemoved(lines, field.anchor(), field.caret());
        QTest::keyClick(&field, Qt::Key_Delete);
        break;
    case Repro::CutFirstPiece:
        // Position 7 with length 10,000, which is the first 10,000 characters of the long line.
        field.setSelection(positionOf(lines, {1, 0}), 10000);
        field.cut();
        QCOMPARE(QGuiApplication::clipboard()->text(), longLine().left(10000));
        expected = {QStringLiteral("first"), longLine().mid(10000), QStringLiteral("last")};
        break;
    case Repro::BreakAfterPieceDeleted:
        // From 20,007 to 25,009: the last 5,000 characters and the two-character break, so "last"
        // joins the line.
        field.setSelection(positionOf(lines, {1, 20000}), positionOf(lines, {2, 0}) - positionOf(lines, {1, 20000}));
        QTest::keyClick(&field, Qt::Key_Delete);
        expected = {QStringLiteral("first"), longLine().left(20000) + QStringLiteral("last")};
        break;
    case Repro::ReturnAtPieceThenBackspace: {
        // The start of the layout's second piece of the long line. Return splits there, and
        // Backspace must join it back with the caret at the split.
        const int boundary = NoteLayout::pieceRanges(longLine())[1].first;
        field.setSelection(positionOf(lines, {1, boundary}), 0);
        QTest::keyClick(&field, Qt::Key_Return);
        QCOMPARE(field.lines(), (QStringList{"first", longLine().left(boundary), longLine().mid(boundary), "last"}));
        QTest::keyClick(&field, Qt::Key_Backspace);
        expected = lines;
        QCOMPARE(field.caret(), (TextPos{1, boundary}));
        break;
    }
    }
    // In every case, then undone step by step to the loaded lines, which also covers the cut.
    QCOMPARE(field.lines(), expected);
    // Undo gives the loaded text back.
    while (field.canUndo())
        field.undo();
    QCOMPARE(field.lines(), lines);
}

void TestEditRepros::doubleClickOnASearchHitFarIntoALongLine_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::newRow("wrap") << true;
    QTest::newRow("no wrap") << false;
}

void TestEditRepros::doubleClickOnASearchHitFarIntoALongLine()
{
    QFETCH(bool, wrap);
    // 200 lines; line 100 is 70,000 characters long with the address near column 35,000.
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    // 34,990 'x', then the 19-character address text, then 'y' up to 70,000; "example.org" starts
    // at column 34,995.
    QString line = QString(34990, QLatin1Char('x')) + QStringLiteral(" www.example.org/x ");
    line += QString(70000 - line.size(), QLatin1Char('y'));
    lines[100] = line;
    const int column = int(line.indexOf(QStringLiteral("example.org")));
    NoteField field;
    field.setWordWrap(wrap);
    field.resize(600, 400);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines(lines);
    // As the search selects the hit.
    field.setFocus();
    // 11 is the length of "example.org".
    field.setSelection(positionOf(lines, {100, column}), 11);
    QCOMPARE(field.selectedText(), QStringLiteral("example.org"));
    // Lets events queued by the selection run before the drawn rectangles and scroll value are
    // read.
    QCoreApplication::processEvents();
    const std::vector<QRect> drawn = field.layout().selectionRects(field.anchor(), field.caret());
    QVERIFY(!drawn.empty());
    const QRect hit = drawn.front();
    QVERIFY(field.viewport()->rect().contains(hit.center()));
    const int scrolled = field.layout().verticalValue();
    // A double click on the drawn highlight selects the word there, and the view stays.
    QTest::mouseDClick(field.viewport(), Qt::LeftButton, {}, QPoint(hit.left() + 3, hit.center().y()));
    QCOMPARE(field.selectedText(), QStringLiteral("example"));
    QCOMPARE(field.selStart(), positionOf(lines, {100, column}));
    // The double click must not scroll the view away from the hit.
    QCOMPARE(field.layout().verticalValue(), scrolled);
    QCOMPARE(field.lines(), lines);
}

QTEST_MAIN(TestEditRepros)
#include "tst_editrepros.moc"
