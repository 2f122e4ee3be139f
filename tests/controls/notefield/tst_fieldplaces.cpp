// Every place the shown field reports comes from its one layout: the caret, the character
// extents and the offset at a point of the accessibility interface, the position a click
// finds and the highlight that is drawn agree, with word wrap on and off, also far into a
// long line after the field scrolled there.
#include "NoteField.h"
#include "TextPosSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>

using controls::NoteField;
using controls::TextPos;

namespace {

// 200 lines; line 100 holds 70,000 characters with an address near its middle.
QStringList fieldText()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Zeile %1 mit etwas Text").arg(i);
    QString line;
    while (line.size() < 35000)
        line += QStringLiteral("wort%1 ").arg(line.size() % 97);
    line += QStringLiteral("www.example.org/x ");
    while (line.size() < 70000)
        line += QStringLiteral("mehr%1 ").arg(line.size() % 89);
    lines[100] = line.left(70000);
    return lines;
}

// The bounding box of the pixels drawn in the highlight colour.
QRect highlightIn(NoteField &field)
{
    const QImage image = field.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = field.palette().color(QPalette::Highlight).rgb();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == highlight)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestFieldPlaces : public QObject {
    Q_OBJECT
private slots:
    void placesComeFromOnePlace_data();
    void placesComeFromOnePlace();
};

void TestFieldPlaces::placesComeFromOnePlace_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    for (bool wrap : {true, false}) {
        const char *w = wrap ? "wrap" : "no wrap";
        QTest::addRow("short line, %s", w) << wrap << 3 << 6;
        QTest::addRow("start of the long line, %s", w) << wrap << 100 << 0;
        QTest::addRow("a piece boundary of the long line, %s", w) << wrap << 100 << 10000;
        QTest::addRow("the address far into the long line, %s", w) << wrap << 100 << 35004;
        QTest::addRow("end of the long line, %s", w) << wrap << 100 << 69990;
        QTest::addRow("line after the long line, %s", w) << wrap << 101 << 2;
    }
}

void TestFieldPlaces::placesComeFromOnePlace()
{
    QFETCH(bool, wrap);
    QFETCH(int, line);
    QFETCH(int, column);
    NoteField field;
    field.setWordWrap(wrap);
    field.resize(500, 300);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    const QStringList lines = fieldText();
    field.setLines(lines);
    int position = column;
    for (int i = 0; i < line; ++i)
        position += int(lines.at(i).size()) + 2;
    // Selected as the search selects a hit, and shown.
    field.setSelection(position, 5);
    QCoreApplication::processEvents();
    const QRect caret = field.cursorRect();
    QVERIFY(field.viewport()->rect().contains(caret.center()));

    // The drawn highlight is where the layout says the selection is.
    const std::vector<QRect> rects = field.layout().selectionRects(field.anchor(), field.caret());
    QCOMPARE(rects.size(), std::size_t(1));
    const QRect drawn = highlightIn(field);
    QVERIFY2(!drawn.isEmpty(), "no highlight drawn");
    QCOMPARE(drawn, rects.front() & field.viewport()->rect());
    QCOMPARE(drawn.right() + 1, caret.left()); // the caret stands at the selection's end
    QCOMPARE(drawn.top(), caret.top());

    // The accessibility interface places the first selected character on the drawn highlight.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&field);
    QVERIFY(accessible && accessible->textInterface());
    const int offset = position - line; // a break counts one there
    const QRect extent = accessible->textInterface()->characterRect(offset);
    const QRect local(field.viewport()->mapFromGlobal(extent.topLeft()), extent.size());
    QCOMPARE(local.top(), drawn.top());
    QVERIFY(std::abs(local.left() - drawn.left()) <= 1);
    QCOMPARE(accessible->textInterface()->offsetAtPoint(field.viewport()->mapToGlobal(local.center())), offset);

    // A click on the first selected character puts the caret before it.
    QTest::mouseClick(field.viewport(), Qt::LeftButton, {}, QPoint(drawn.left() + 1, drawn.center().y()));
    QCOMPARE(field.caretPosition(), position);
    QCOMPARE(field.cursorRect().top(), caret.top());
}

QTEST_MAIN(TestFieldPlaces)
#include "tst_fieldplaces.moc"
