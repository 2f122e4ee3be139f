// The mouse in the note field as in Qt's text fields: the selection dragged and dropped within a
// field, into another field or from another program (moved, or copied with Ctrl), each drop one
// undo step; a click inside the selection that drags nothing puts the caret there; a drag after
// a double click extends by words, after a triple click by lines; a field without the focus
// shows its selection in the inactive colours.
#include "NoteField.h"
#include "TextPosSupport.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>

using controls::NoteField;
using controls::TextPos;

namespace {

struct Field : NoteField {
    explicit Field(const QStringList &lines, int x = 0)
    {
        QFont face(QStringLiteral("DejaVu Sans"));
        face.setPixelSize(16);
        setFont(face);
        setWordWrap(false);
        resize(360, 200);
        move(x, 0);
        show();
        setLines(lines);
    }
    // Where the caret of a place shows, in the viewport.
    QPoint at(TextPos pos)
    {
        const QRect caret = layout().caretRect(pos);
        return {caret.left(), caret.center().y()};
    }
    // Inside the drawn selection.
    QPoint inSelection()
    {
        return layout().selectionRects(anchor(), caret()).front().center();
    }
};

// A drag's drop on a field's viewport at a point, as the desktop delivers it: Ctrl held for a
// copy. Gives the action the field took.
Qt::DropAction dropOn(NoteField &target, QPoint point, const QMimeData *data, bool copy)
{
    const Qt::KeyboardModifiers mods = copy ? Qt::ControlModifier : Qt::ShiftModifier;
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(point, actions, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(target.viewport(), &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(point, actions, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(target.viewport(), &move);
    QDropEvent drop(point, actions, data, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(target.viewport(), &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Presses at a point, moves by a distance with the button held, and releases. While a test
// drag runner is set, the field's drag goes to it.
void pressMoveRelease(NoteField &field, QPoint from, QPoint to)
{
    QWidget *viewport = field.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
}

// Drags the field's selection to a place of a target field (the same one or another).
Qt::DropAction dragSelection(Field &field, NoteField &target, TextPos to, bool copy, bool *started = nullptr)
{
    Qt::DropAction action = Qt::IgnoreAction;
    const auto previous = NoteField::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
        if (started)
            *started = true;
        const QRect caret = target.layout().caretRect(to);
        action = dropOn(target, QPoint(caret.left(), caret.center().y()), drag->mimeData(), copy);
        drag->deleteLater();
        return action;
    });
    const QPoint press = field.inSelection();
    pressMoveRelease(field, press, press + QPoint(QApplication::startDragDistance() + 2, 0));
    NoteField::setDragRunner(previous);
    return action;
}

int undoAll(NoteField &field)
{
    int steps = 0;
    for (; field.canUndo(); ++steps)
        field.undo();
    return steps;
}

} // namespace

class TestFieldMouse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setDoubleClickInterval(40); }
    void dragWithinAField_data();
    void dragWithinAField();
    void dragBetweenFields_data();
    void dragBetweenFields();
    void dropFromAnotherProgram_data();
    void dropFromAnotherProgram();
    void clickInsideTheSelection();
    void extendByWordsAndLines_data();
    void extendByWordsAndLines();
    void selectionWithoutFocusInTheInactiveColour();
};

void TestFieldMouse::dragWithinAField_data()
{
    QTest::addColumn<TextPos>("from");
    QTest::addColumn<TextPos>("to");
    QTest::addColumn<TextPos>("dropAt");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QStringList>("lines");
    // Lines "eins zwei drei" and "vier fünf".
    QTest::newRow("a word forwards in its line") << TextPos{0, 0} << TextPos{0, 5} << TextPos{0, 14} << false
                                                 << QStringList{"zwei dreieins ", "vier fünf"};
    QTest::newRow("a word backwards") << TextPos{0, 10} << TextPos{0, 14} << TextPos{0, 0} << false
                                      << QStringList{"dreieins zwei ", "vier fünf"};
    QTest::newRow("a word into the next line") << TextPos{0, 5} << TextPos{0, 10} << TextPos{1, 5} << false
                                               << QStringList{"eins drei", "vier zwei fünf"};
    QTest::newRow("over a line break, backwards") << TextPos{0, 10} << TextPos{1, 4} << TextPos{0, 0} << false
                                                  << QStringList{"drei", "viereins zwei  fünf"};
    QTest::newRow("copied with Ctrl") << TextPos{0, 0} << TextPos{0, 5} << TextPos{1, 9} << true
                                      << QStringList{"eins zwei drei", "vier fünfeins "};
    QTest::newRow("dropped onto itself: nothing moves") << TextPos{0, 5} << TextPos{0, 10} << TextPos{0, 7} << false
                                                        << QStringList{"eins zwei drei", "vier fünf"};
}

void TestFieldMouse::dragWithinAField()
{
    QFETCH(TextPos, from);
    QFETCH(TextPos, to);
    QFETCH(TextPos, dropAt);
    QFETCH(bool, copy);
    QFETCH(QStringList, lines);
    const QStringList start{"eins zwei drei", "vier fünf"};
    Field field(start);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.select(from, to);
    bool started = false;
    dragSelection(field, field, dropAt, copy, &started);
    QVERIFY(started);
    QCOMPARE(field.lines(), lines);
    // One undo step gives the text and the dragged selection back.
    QCOMPARE(undoAll(field), lines == start ? 0 : 1);
    QCOMPARE(field.lines(), start);
    if (lines != start)
        QCOMPARE(field.selectedText(), field.text().text(from, to));
}

void TestFieldMouse::dragBetweenFields_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<bool>("wantReturns");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("left");
    // "zwei\nvier" is dragged from the first field into the middle of "ab" in the second.
    QTest::newRow("moved") << false << 0 << true << "azwei\nvierb" << "eins  fünf";
    QTest::newRow("copied with Ctrl") << true << 0 << true << "azwei\nvierb" << "eins zwei\nvier fünf";
    // What does not go in whole stays where it was: the drop is a copy.
    QTest::newRow("into a heading: the first line, copied") << false << 0 << false << "azweib" << "eins zwei\nvier fünf";
    QTest::newRow("into a full field: nothing") << false << 2 << true << "ab" << "eins zwei\nvier fünf";
    QTest::newRow("as much as fits, copied") << false << 6 << true << "azweib" << "eins zwei\nvier fünf";
}

void TestFieldMouse::dragBetweenFields()
{
    QFETCH(bool, copy);
    QFETCH(int, maxLength);
    QFETCH(bool, wantReturns);
    QFETCH(QString, taken);
    QFETCH(QString, left);
    Field source({"eins zwei", "vier fünf"});
    Field target({"ab"}, 400);
    target.setMaxLength(maxLength);
    target.setWantReturns(wantReturns);
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    source.select({0, 5}, {1, 4});
    dragSelection(source, target, {0, 1}, copy);
    QCOMPARE(target.storedText(), taken);
    QCOMPARE(source.storedText(), left);
    // Each field undoes its part in one step.
    const QString unchanged = QStringLiteral("eins zwei\nvier fünf");
    QCOMPARE(undoAll(target), taken == QLatin1String("ab") ? 0 : 1);
    QCOMPARE(undoAll(source), left == unchanged ? 0 : 1);
    QCOMPARE(source.storedText(), unchanged);
}

void TestFieldMouse::dropFromAnotherProgram_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<bool>("wantReturns");
    QTest::addColumn<QString>("text");
    QTest::newRow("a word") << "neu" << true << "einsneu zwei";
    QTest::newRow("lines with breaks of every kind") << "a\r\nb\u2028c" << true << "einsa\nb\nc zwei";
    QTest::newRow("lines into a heading: the first") << "a\r\nb" << false << "einsa zwei";
}

void TestFieldMouse::dropFromAnotherProgram()
{
    QFETCH(QString, dropped);
    QFETCH(bool, wantReturns);
    QFETCH(QString, text);
    Field field({"eins zwei"});
    field.setWantReturns(wantReturns);
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QMimeData data;
    data.setText(dropped);
    QCOMPARE(dropOn(field, field.at({0, 4}), &data, false) != Qt::IgnoreAction, true);
    QCOMPARE(field.storedText(), text);
    QCOMPARE(undoAll(field), 1);
}

void TestFieldMouse::clickInsideTheSelection()
{
    Field field({"eins zwei drei"});
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.select({0, 5}, {0, 14});
    // A press inside the selection starts no new selection; the release puts the caret there,
    // and a move shorter than the drag distance drags nothing.
    bool dragged = false;
    const auto previous = NoteField::setDragRunner([&](QDrag *drag, Qt::DropActions, Qt::DropAction) {
        dragged = true;
        drag->deleteLater();
        return Qt::IgnoreAction;
    });
    const QPoint at = field.at({0, 7});
    QWidget *viewport = field.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QCOMPARE(field.selectedText(), QStringLiteral("zwei drei"));
    const QPoint near = at + QPoint(1, 0);
    QMouseEvent move(QEvent::MouseMove, near, viewport->mapToGlobal(near), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    QCOMPARE(field.selectedText(), QStringLiteral("zwei drei"));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, near);
    NoteField::setDragRunner(previous);
    QVERIFY(!dragged);
    QVERIFY(!field.hasSelection());
    QCOMPARE(field.caret(), (TextPos{0, 7}));
}

void TestFieldMouse::extendByWordsAndLines_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<TextPos>("pressAt");
    QTest::addColumn<TextPos>("moveTo");
    QTest::addColumn<QString>("selected");
    const QStringList lines{"eins zwei drei", "vier fünf sechs", "sieben"};
    QTest::newRow("words forwards") << 2 << TextPos{0, 6} << TextPos{1, 7} << "zwei drei\nvier fünf";
    QTest::newRow("words backwards") << 2 << TextPos{1, 7} << TextPos{0, 7} << "zwei drei\nvier fünf";
    QTest::newRow("within the word clicked") << 2 << TextPos{0, 6} << TextPos{0, 8} << "zwei";
    QTest::newRow("lines forwards") << 3 << TextPos{0, 6} << TextPos{1, 2} << "eins zwei drei\nvier fünf sechs\n";
    QTest::newRow("lines backwards") << 3 << TextPos{2, 3} << TextPos{1, 12} << "vier fünf sechs\nsieben";
}

void TestFieldMouse::extendByWordsAndLines()
{
    QFETCH(int, clicks);
    QFETCH(TextPos, pressAt);
    QFETCH(TextPos, moveTo);
    QFETCH(QString, selected);
    Field field({"eins zwei drei", "vier fünf sechs", "sieben"});
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QWidget *viewport = field.viewport();
    const QPoint at = field.at(pressAt) + QPoint(2, 0);
    // The clicks as the desktop sends them; the last press is held.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    if (clicks == 3) {
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    }
    const QPoint to = field.at(moveTo) + QPoint(2, 0);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    QCOMPARE(field.selectedText(), selected);
}

void TestFieldMouse::selectionWithoutFocusInTheInactiveColour()
{
    const QColor active(0, 0, 255);
    const QColor inactive(200, 200, 200);
    Field first({"eins zwei"});
    Field second({"drei vier"}, 400);
    for (Field *f : {&first, &second}) {
        QPalette palette = f->palette();
        palette.setColor(QPalette::Active, QPalette::Highlight, active);
        palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive);
        f->setPalette(palette);
        f->select({0, 0}, {0, 4});
    }
    first.activateWindow();
    first.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&first));
    const auto colourOf = [](Field &f) {
        return f.viewport()->grab().toImage().pixelColor(f.layout().selectionRects(f.anchor(), f.caret()).front().topLeft() + QPoint(1, 1));
    };
    QCOMPARE(colourOf(first), active);
    QCOMPARE(colourOf(second), inactive);
}

QTEST_MAIN(TestFieldMouse)
#include "tst_fieldmouse.moc"
