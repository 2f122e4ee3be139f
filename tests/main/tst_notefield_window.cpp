// The note field held against its model inside the main window, where the window takes some
// keys before the field (moves between fields, Return after a search hit), searches and
// follows links; and a double click on a search hit in a very long line.
#include "FormFixture.h"
#include "StartFields.h"
#include "TabSet.h"
#include "WindowField.h"

#include <QAccessible>
#include <QLineEdit>

using namespace notemodel;

namespace {

// The bounding box of the pixels drawn in the selection's colour.
QRect highlighted(QWidget *viewport, const QColor &highlight)
{
    const QImage image = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xFFFFFF) == (highlight.rgb() & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

} // namespace

class TestNoteFieldWindow : public QObject {
    Q_OBJECT
private slots:
    void seeds_data();
    void seeds();
    void replays_data();
    void replays();
    void doubleClickOnASearchHitStaysThere();
    void accessibleTextPlacesTheHitWhereItIsDrawn();
    void selectionWithoutFocusIsGrey();
};

void TestNoteFieldWindow::seeds_data()
{
    addSeedColumns();
    seedRow(QStringLiteral("start=short200 wrap=0 window=Rich1"), 101, 800);
    seedRow(QStringLiteral("start=short200 wrap=1 window=Rich1"), 102, 800);
    seedRow(QStringLiteral("start=empty wrap=1 window=Rich1"), 103, 800);
    seedRow(QStringLiteral("start=case1 wrap=0 window=Rich1"), 104, 500);
    seedRow(QStringLiteral("start=huge wrap=1 window=Rich6"), 105, 400);
    seedRow(QStringLiteral("start=heading window=de2"), 106, 800);
    seedRow(QStringLiteral("start=empty window=de2"), 107, 800);
}

void TestNoteFieldWindow::seeds()
{
    runSeedRow(openWindowField);
}

void TestNoteFieldWindow::replays_data()
{
    addReplayColumns();
    QTest::newRow("words selected from a line start, Delete")
        << QStringLiteral("start=case1 wrap=0 window=Rich1") << QStringLiteral("k:C+Home k:Down k:S+C+Right*1300 k:Delete");
    // The window takes these keys at the field's edges; the text stays.
    QTest::newRow("edge keys") << QStringLiteral("start=short200 wrap=0 window=Rich1")
                               << QStringLiteral("k:C+Home k:Up k:S+Up k:PgUp k:Left k:C+End k:Right k:PgDn k:Down");
    QTest::newRow("Return after a search hit goes on searching")
        << QStringLiteral("start=short200 wrap=0 window=Rich1")
        << QStringLiteral("find:1,23,11 k:Return k:Return k:S+Return k:Return t:x k:Return");
    QTest::newRow("Return in a heading") << QStringLiteral("start=heading window=de2")
                                         << QStringLiteral("k:End k:Return t:x k:Home k:Return k:S+Return");
    // Found by the model test in the rebuilt field.
    QTest::newRow("Tab typed in a text field") << QStringLiteral("start=short200 wrap=0 window=Rich1")
                                               << QStringLiteral("t:a%09b");
    QTest::newRow("double click soon after another elsewhere, in a wrapped line")
        << QStringLiteral("start=short200 wrap=1 window=Rich1") << QStringLiteral("dbl set:1280,15 dbl");
    QTest::newRow("Return after a hit, an empty search between")
        << QStringLiteral("start=huge wrap=0 window=Rich6") << QStringLiteral("find:62,0,4 find:48,57,9 k:KP+Enter");
    QTest::newRow("Return after a hit, the caret moved elsewhere") << QStringLiteral("start=huge wrap=0 window=Rich6")
        << QStringLiteral("set:3279,0 k:S+C+Home k:C+X find:0,1140,3 set:6715,0 k:Return");
    // A drop changes the text under the last hit: the search no longer goes on from it.
    QTest::newRow("Return after a hit and a drag within the field")
        << QStringLiteral("start=short200 wrap=1 window=Rich1")
        << QStringLiteral("k:S+Down ime:%2C%2035y, dndin:6,m,txw%201jB3%200wY%0D%0A5%D0%B2%D0%B5%D1%82%E4%B8%ADe%CC%81 "
                          "k:Return find:2,23,13 dnd:2,10,41,m k:KP+Enter");
    // The window's fields keep what the site file keeps: pasted characters outside its code page
    // come in as their stand-ins, cut to a heading's room as they are kept.
    QTest::newRow("paste outside the code page") << QStringLiteral("start=short200 wrap=1 window=Rich1")
                                                 << QStringLiteral("clip:abc%20%D7%A9%D7%9C%20%C5%91%20%F0%9F%98%80 k:C+V k:C+Z k:C+Y");
    QTest::newRow("paste outside the code page into a full heading")
        << QStringLiteral("start=heading window=de2") << QStringLiteral("k:End clip:%F0%9F%98%80%F0%9F%98%80e%CC%81xyz k:C+V");
    // No line break and no tab enters a heading, however it comes.
    QTest::newRow("a line separator typed in a heading") << QStringLiteral("start=heading window=de2")
                                                         << QStringLiteral("k:End t:%E2%80%A8cd t:%E2%80%A9 k:C+Z");
    QTest::newRow("Tab in a heading") << QStringLiteral("start=heading window=de2") << QStringLiteral("t:a%09b");
}

void TestNoteFieldWindow::replays()
{
    runReplayRow(openWindowField);
}

namespace {

// Rich6 of a site: 200 lines; line 100 holds 70,000 characters with the only address near its
// middle. The search for "example.org" has selected it, and the field shows it.
struct SearchHitInALongLine {
    FormFixture f;
    TForm1 *form = nullptr;
    controls::NoteField *field = nullptr;
    QStringList lines = startLines(QStringLiteral("rich6"));
    int hitStart = 0;
    QRect drawn; // where the hit is drawn in the field's viewport

    void open()
    {
        QStringList names;
        for (int n = 1; n <= 20; ++n)
            names << QStringLiteral("S%1").arg(n);
        f.writeConfig(QStringLiteral("1"), names);
        QList<QStringList> fields(24);
        fields[5] = lines;
        f.writePlainSite(1, fields);
        for (int n = 2; n <= 20; ++n)
            f.writePlainSite(n, QList<QStringList>(24));
        form = f.start();
        QVERIFY(form);
        form->st.BrowserMode = QStringLiteral("1");
        field = form->Rich(6);
        form->control<QLineEdit>(QStringLiteral("EditFind"))->setText(QStringLiteral("example.org"));
        form->ButtonFindClick();
        hitStart = ModelText::fromLines(lines).position(100, int(lines.at(100).indexOf(QLatin1String("example.org"))));
        QCOMPARE(field->selStart(), hitStart);
        QCOMPARE(field->selLength(), 11);
        // What the field does once the search is over, before the user looks; an assistive
        // tool asks where the caret is.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field))
            if (QAccessibleTextInterface *text = accessible->textInterface())
                text->characterRect(text->cursorPosition());
        QCoreApplication::processEvents();
        drawn = highlighted(field->viewport(), field->palette().color(QPalette::Active, QPalette::Highlight));
        QVERIFY2(drawn.isValid(), "the search hit is not drawn");
        QVERIFY(drawn.adjusted(-2, -2, 2, 2).contains(field->cursorRect().center()));
    }
};

} // namespace

void TestNoteFieldWindow::doubleClickOnASearchHitStaysThere()
{
    SearchHitInALongLine hit;
    hit.open();
    if (QTest::currentTestFailed())
        return;
    // A double click on the drawn hit selects the address around it and opens nothing else.
    hit.f.shell.clear();
    doubleClick(hit.field->viewport(), hit.drawn.center());
    const int start = hit.field->selStart();
    const int end = start + hit.field->selLength();
    QVERIFY2(start < hit.hitStart + 11 && end > hit.hitStart,
             qPrintable(QStringLiteral("the double click selected %1..%2 (\"%3\"), the hit is %4..%5")
                            .arg(start)
                            .arg(end)
                            .arg(hit.field->selectedText().left(40))
                            .arg(hit.hitStart)
                            .arg(hit.hitStart + 11)));
    for (const platform::ShellCall &call : hit.f.shell.calls())
        QCOMPARE(call.target, QStringLiteral("www.example.org/x"));
    QCOMPARE(hit.field->lines(), hit.lines);
}

void TestNoteFieldWindow::accessibleTextPlacesTheHitWhereItIsDrawn()
{
    SearchHitInALongLine hit;
    hit.open();
    if (QTest::currentTestFailed())
        return;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(hit.field);
    QVERIFY(accessible);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    // Offsets there count a line break as one character.
    const int offset = hit.hitStart - 100;
    const QPoint at = hit.field->viewport()->mapFromGlobal(text->characterRect(offset).center());
    QVERIFY2(hit.drawn.adjusted(-2, -2, 2, 2).contains(at),
             qPrintable(QStringLiteral("the accessible text puts the hit at %1,%2, it is drawn in %3,%4 %5x%6")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(hit.drawn.x())
                            .arg(hit.drawn.y())
                            .arg(hit.drawn.width())
                            .arg(hit.drawn.height())));
    // And the character drawn in the middle of the hit is the hit's middle one.
    const int middle = text->offsetAtPoint(hit.field->viewport()->mapToGlobal(hit.drawn.center()));
    QVERIFY2(qAbs(middle - (offset + 5)) <= 1, qPrintable(QStringLiteral("offset %1 at the hit's middle, which is %2")
                                                              .arg(middle)
                                                              .arg(offset + 5)));
}

void TestNoteFieldWindow::selectionWithoutFocusIsGrey()
{
    FormFixture f;
    f.writeThreeSites();
    TForm1 *form = f.start();
    QVERIFY(form);
    controls::NoteField *first = form->Rich(1);
    controls::NoteField *second = form->Rich(2);
    second->replaceText(0, 0, QStringLiteral("zwei"));
    first->setSelection(0, 4);
    second->setSelection(0, 4);
    first->setFocus();
    QVERIFY(first->hasFocus());
    // The field being typed into shows its selection in the desktop's colour, the other in grey.
    const auto colourOf = [](controls::NoteField *field) {
        const QRect rect = field->layout().selectionRects(field->anchor(), field->caret()).front();
        return field->viewport()->grab().toImage().pixelColor(rect.topLeft() + QPoint(1, 1));
    };
    QCOMPARE(colourOf(first), first->palette().color(QPalette::Active, QPalette::Highlight));
    QCOMPARE(colourOf(second), QColor(0xC0, 0xC0, 0xC0));
    QVERIFY(colourOf(first) != colourOf(second));
}

QTEST_MAIN(TestNoteFieldWindow)
#include "tst_notefield_window.moc"
