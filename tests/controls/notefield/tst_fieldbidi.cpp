// Text that runs right to left, alone or beside text that runs left to right: the highlight
// covers the selected characters where the row shows them and nothing else, their text is
// drawn in the highlighted colour inside it, and the accessibility interface gives every
// character a box of its own.
#include "NoteField.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

using controls::NoteField;

namespace {

const QColor base(255, 255, 255);
const QColor ink(0, 0, 0);
const QColor highlight(0, 0, 255);
const QColor highlightedInk(255, 255, 0);

void paint(NoteField &field)
{
    QPalette palette = field.palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlightedInk);
    }
    field.setPalette(palette);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(17);
    field.setFont(font);
}

// The field painted in the test's colours and shown, 400 x 120, with word wrap or without.
bool showPainted(NoteField &field, bool wrap)
{
    paint(field);
    field.setWordWrap(wrap);
    field.resize(400, 120);
    field.show();
    return QTest::qWaitForWindowExposed(&field);
}

// The character's box in the viewport, as the accessibility interface gives it.
QRect boxOf(NoteField &field, int offset)
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    const QRect box = text->characterRect(offset);
    return {field.viewport()->mapFromGlobal(box.topLeft()), box.size()};
}

struct Pixels {
    int base = 0;
    int ink = 0;
    int highlight = 0;
    int highlightedInk = 0; // the highlighted colour, or near it where the glyph's edge blends
};

Pixels pixelsIn(const QImage &image, const QRect &rect)
{
    Pixels count;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count.base += c == base;
            count.ink += c == ink;
            count.highlight += c == highlight;
            count.highlightedInk += c.red() > 128 && c.green() > 128 && c.blue() < 128;
        }
    }
    return count;
}

} // namespace

class TestFieldBidi : public QObject {
    Q_OBJECT
private slots:
    void selectionStandsWhereItsCharactersDo_data();
    void selectionStandsWhereItsCharactersDo();
    void pointerFindsTheCharacterUnderIt_data();
    void pointerFindsTheCharacterUnderIt();
};

void TestFieldBidi::selectionStandsWhereItsCharactersDo_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    const QString mixed = QStringLiteral("abc \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD def");
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    for (bool wrap : {false, true}) {
        const char *w = wrap ? "wrap" : "no wrap";
        // Shift+Right six times from the start: "abc " and the first two Hebrew letters.
        QTest::addRow("into the right-to-left words, %s", w) << mixed << wrap << 0 << 6;
        QTest::addRow("inside the right-to-left words, %s", w) << mixed << wrap << 5 << 6;
        QTest::addRow("from the right-to-left words into the rest, %s", w) << mixed << wrap << 10 << 6;
        QTest::addRow("the whole row, %s", w) << mixed << wrap << 0 << int(mixed.size());
        QTest::addRow("a row that runs right to left only, %s", w) << hebrew << wrap << 2 << 5;
        QTest::addRow("left to right only, %s", w) << QStringLiteral("abc def ghi") << wrap << 2 << 5;
        QTest::addRow("one letter of a ligature, %s", w) << QStringLiteral("ep\u0644\u0627)\u05DC 5") << wrap << 2 << 1;
        QTest::addRow("the other letter of a ligature, %s", w) << QStringLiteral("ep\u0644\u0627)\u05DC 5") << wrap << 3 << 1;
    }
}

void TestFieldBidi::selectionStandsWhereItsCharactersDo()
{
    QFETCH(QString, line);
    QFETCH(bool, wrap);
    QFETCH(int, start);
    QFETCH(int, length);
    NoteField field;
    QVERIFY(showPainted(field, wrap));
    field.setLines({line});
    if (start == 0) {
        // As the user selects, the way the issue tells it.
        field.setFocus();
        for (int i = 0; i < length; ++i)
            QTest::keyClick(&field, Qt::Key_Right, Qt::ShiftModifier);
    } else {
        field.setSelection(start, length);
    }
    QCOMPARE(field.selStart(), start);
    QCOMPARE(field.selLength(), length);
    const QImage image = field.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // Each character has a box of its own: none overlaps another, and together they are as
    // wide as the row.
    QList<QRect> boxes;
    int widths = 0;
    for (int i = 0; i < line.size(); ++i) {
        boxes << boxOf(field, i);
        widths += boxes.last().width();
        for (int k = 0; k < i; ++k) {
            const QRect overlap = boxes.at(i) & boxes.at(k);
            QVERIFY2(overlap.width() <= 1, qPrintable(QStringLiteral("the boxes of characters %1 and %2 overlap: %3..%4, %5..%6")
                                                          .arg(k)
                                                          .arg(i)
                                                          .arg(boxes.at(k).left())
                                                          .arg(boxes.at(k).right())
                                                          .arg(boxes.at(i).left())
                                                          .arg(boxes.at(i).right())));
        }
    }
    const int rowWidth = field.fontMetrics().horizontalAdvance(line);
    QVERIFY2(std::abs(widths - rowWidth) <= int(line.size()), qPrintable(QStringLiteral("%1 %2").arg(widths).arg(rowWidth)));

    // The highlight lies behind the selected characters and nowhere else, and their text is
    // drawn in the highlighted colour.
    QRegion highlighted;
    for (const QRect &rect : field.layout().selectionRects(field.anchor(), field.caret()))
        highlighted += rect;
    for (int i = 0; i < line.size(); ++i) {
        // Inside the box, clear of its edges, where rounding may give the neighbour a pixel.
        const QRect inner = boxes.at(i).adjusted(1, 1, -1, -1);
        const Pixels pixels = pixelsIn(image, inner);
        const QString what = QStringLiteral("character %1 (U+%2)").arg(i).arg(line.at(i).unicode(), 4, 16, QLatin1Char('0'));
        if (i >= start && i < start + length) {
            QVERIFY2(highlighted.contains(inner.center()), qPrintable(what + QStringLiteral(" is selected but not in the selection's rects")));
            QVERIFY2(pixels.base == 0, qPrintable(what + QStringLiteral(" is selected but not highlighted")));
            QVERIFY2(pixels.ink == 0, qPrintable(what + QStringLiteral(" is drawn in the text colour inside the highlight")));
            if (!line.at(i).isSpace())
                QVERIFY2(pixels.highlightedInk > 0, qPrintable(what + QStringLiteral(" is not drawn in the highlighted colour")));
        } else {
            QVERIFY2(!highlighted.intersects(inner), qPrintable(what + QStringLiteral(" is not selected but in the selection's rects")));
            QVERIFY2(pixels.highlight == 0, qPrintable(what + QStringLiteral(" is not selected but highlighted")));
            QVERIFY2(pixels.highlightedInk == 0, qPrintable(what + QStringLiteral(" is not selected but drawn in the highlighted colour")));
        }
    }
}

void TestFieldBidi::pointerFindsTheCharacterUnderIt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wrap");
    for (bool wrap : {false, true}) {
        const char *w = wrap ? "wrap" : "no wrap";
        QTest::addRow("mixed, %s", w) << QStringLiteral("abc \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD def") << wrap;
        QTest::addRow("right to left with a number, %s", w)
            << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 123 \u05E2\u05D5\u05DC\u05DD") << wrap;
        QTest::addRow("behind a right-to-left mark, %s", w) << QStringLiteral("\u200F ,4p") << wrap;
        // Lam and alef are drawn as one glyph.
        QTest::addRow("a ligature, %s", w) << QStringLiteral("ep\u0644\u0627)\u05DC 5") << wrap;
    }
}

void TestFieldBidi::pointerFindsTheCharacterUnderIt()
{
    QFETCH(QString, line);
    QFETCH(bool, wrap);
    NoteField field;
    QVERIFY(showPainted(field, wrap));
    field.setLines({QStringLiteral("x"), line});
    // Inside each character's drawn box the field finds that character.
    for (int i = 0; i < line.size(); ++i) {
        const QRect box = boxOf(field, i + 2);
        if (box.width() < 3)
            continue; // too narrow to point into
        for (int x : {box.left() + 1, box.center().x(), box.right() - 1}) {
            const controls::TextPos under = field.layout().characterAt(QPoint(x, box.center().y()));
            QVERIFY2(under == (controls::TextPos{1, i}),
                     qPrintable(QStringLiteral("at x %1 on character %2 (%3..%4) the field finds %5")
                                    .arg(x).arg(i).arg(box.left()).arg(box.right()).arg(under.column)));
        }
    }
    // A double click where a caret is drawn takes a character drawn there, the caret behind
    // the line's last character too, wherever its direction puts it.
    for (int column = 0; column <= line.size(); ++column) {
        const QRect caret = field.layout().caretRect({1, column});
        const controls::TextPos under = field.layout().characterAt(QPoint(caret.left(), caret.center().y()));
        const QRect box = boxOf(field, under.column + 2);
        QVERIFY2(box.left() - 1 <= caret.left() && caret.left() <= box.right() + 1,
                 qPrintable(QStringLiteral("at the caret of %1 (x %2) the field finds character %3 at %4..%5")
                                .arg(column).arg(caret.left()).arg(under.column).arg(box.left()).arg(box.right())));
    }
}

QTEST_MAIN(TestFieldBidi)
#include "tst_fieldbidi.moc"
