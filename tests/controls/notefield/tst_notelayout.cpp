// The note field's layout without a widget: the caret, hit tests and selections agree for every
// position in view, with word wrap on and off, in short lines and in the pieces of long ones.
#include "NoteLayout.h"
#include "TextPosSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

using namespace controls;

namespace {

QString wordsLine(int size)
{
    QString line;
    while (line.size() < size)
        line += QStringLiteral("abcdefgh ");
    return line.left(size);
}

QString blankless(int size)
{
    QString line(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        line[i] = QChar(u'a' + i % 26);
    return line;
}

struct Fixture {
    NoteText text;
    NoteLayout layout{text};
    explicit Fixture(const QStringList &lines, bool wrap, QSize size = {300, 200})
    {
        text.setChangeListener([this](const TextChange &c) { layout.textChanged(c); });
        text.setLines(lines);
        layout.reset();
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        layout.setFont(font);
        layout.setWordWrap(wrap);
        layout.setViewportSize(size);
    }
};

} // namespace

class TestNoteLayout : public QObject {
    Q_OBJECT
private slots:
    void placesAgree_data();
    void placesAgree();
    void piecesOfLongLines_data();
    void piecesOfLongLines();
    void positionAtARowBoundary();
    void unwrappedPiecesStandSideBySide();
    void laidOutHeightsNeverMoveTheShownText();
    void drawingMovesNoCaret_data();
    void drawingMovesNoCaret();
    void editInsideAPieceKeepsTheOthers();
    void tabsStandWhereLaidOut_data();
    void tabsStandWhereLaidOut();
};

void TestNoteLayout::placesAgree_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<TextPos>("scrollTo");
    const QStringList shortLines{"eins zwei drei", "", "vier fünf sechs sieben acht neun zehn elf zwölf", "x"};
    const QStringList longWords{"first", wordsLine(25000), "last"};
    const QStringList longBlankless{"first", blankless(70000), "last"};
    for (bool wrap : {true, false}) {
        const char *w = wrap ? "wrap" : "no wrap";
        QTest::addRow("short lines, %s", w) << shortLines << wrap << TextPos{0, 0};
        QTest::addRow("25,000 characters of words at a piece boundary, %s", w) << longWords << wrap << TextPos{1, 9996};
        QTest::addRow("70,000 characters without blanks far in, %s", w) << longBlankless << wrap << TextPos{1, 35000};
    }
}

void TestNoteLayout::placesAgree()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, wrap);
    QFETCH(TextPos, scrollTo);
    Fixture f(lines, wrap);
    f.layout.ensureVisible(scrollTo);
    const int rowHeight = f.layout.rowHeight();
    int checked = 0;
    // Every position whose caret is in the view: a click on the caret finds it, and the
    // selection of its character starts where the caret stands.
    for (int line = 0; line < f.text.lineCount(); ++line) {
        const int length = int(f.text.line(line).size());
        const int from = line == scrollTo.line ? std::max(0, scrollTo.column - 400) : 0;
        const int to = line == scrollTo.line ? std::min(length, scrollTo.column + 400) : length;
        for (int column = from; column <= to; ++column) {
            const TextPos pos{line, column};
            const QRect caret = f.layout.caretRect(pos);
            if (caret.top() < 0 || caret.bottom() >= 200 || caret.left() < 0 || caret.left() >= 300)
                continue;
            QCOMPARE(caret.height(), rowHeight);
            const TextPos hit = f.layout.hitTest(QPoint(caret.left(), caret.top() + rowHeight / 2));
            // The end of a row that goes on below is shown at the next row's start, so the
            // click there gives that row's last character's place.
            if (hit != pos)
                QCOMPARE(f.layout.rowEnd(pos), hit);
            if (column < length) {
                const std::vector<QRect> rects = f.layout.selectionRects(pos, {line, column + 1});
                QCOMPARE(rects.size(), std::size_t(1));
                QVERIFY2(std::abs(rects.front().left() - caret.left()) <= 1, qPrintable(QString::number(column)));
                QCOMPARE(rects.front().top(), caret.top());
                QCOMPARE(f.layout.characterRect(pos).top(), caret.top());
                QCOMPARE(f.layout.characterAt(QPoint(caret.left() + 1, caret.top() + 1)), pos);
            }
            ++checked;
        }
    }
    QVERIFY(checked > 20);
}

void TestNoteLayout::piecesOfLongLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("pieces");
    QTest::newRow("9,999") << blankless(9999) << 1;
    QTest::newRow("10,000") << blankless(10000) << 1;
    QTest::newRow("10,001") << blankless(10001) << 2;
    QTest::newRow("25,000 of words") << wordsLine(25000) << 3;
    QTest::newRow("70,000 without blanks") << blankless(70000) << 7;
}

void TestNoteLayout::piecesOfLongLines()
{
    QFETCH(QString, line);
    QFETCH(int, pieces);
    const auto ranges = NoteLayout::pieceRanges(line);
    QCOMPARE(int(ranges.size()), pieces);
    int next = 0;
    for (const auto &[start, length] : ranges) {
        QCOMPARE(start, next);
        QVERIFY(length <= NoteLayout::PieceLength);
        // Cut after a blank where one is near the end.
        if (start + length < line.size() && line.contains(QLatin1Char(' ')))
            QCOMPARE(line.at(start + length - 1), QLatin1Char(' '));
        next = start + length;
    }
    QCOMPARE(next, int(line.size()));
}

void TestNoteLayout::positionAtARowBoundary()
{
    Fixture f({wordsLine(300)}, true, {200, 200});
    const TextPos start{0, 0};
    // The first row's end is the second row's start: the caret there stands in the second row.
    const TextPos end = f.layout.rowEnd(start);
    const TextPos boundary{0, end.column + 1};
    QCOMPARE(f.layout.rowStart(boundary), boundary);
    const QRect atBoundary = f.layout.caretRect(boundary);
    QCOMPARE(atBoundary.top(), f.layout.caretRect(start).top() + f.layout.rowHeight());
    QCOMPARE(atBoundary.left(), NoteLayout::Margin);
    // End on the first row stays in it, before its last character (the blank that wrapped).
    QCOMPARE(f.layout.caretRect(end).top(), f.layout.caretRect(start).top());
    QCOMPARE(f.text.line(0).at(end.column), QLatin1Char(' '));
    // A click right of the first row stays in it.
    QCOMPARE(f.layout.hitTest(QPoint(195, f.layout.caretRect(start).center().y())), end);
    TextPos below;
    QVERIFY(f.layout.rowBelow(start, 0, &below));
    QCOMPARE(below, boundary);
}

void TestNoteLayout::unwrappedPiecesStandSideBySide()
{
    Fixture f({"first", wordsLine(25000), "last"}, false);
    const auto ranges = NoteLayout::pieceRanges(f.text.line(1));
    const int boundary = ranges[1].first;
    f.layout.ensureVisible({1, boundary});
    const QRect before = f.layout.caretRect({1, boundary - 1});
    const QRect at = f.layout.caretRect({1, boundary});
    const QRect after = f.layout.caretRect({1, boundary + 1});
    QCOMPARE(before.top(), at.top());
    QCOMPARE(after.top(), at.top());
    QVERIFY(before.left() < at.left() && at.left() < after.left());
    QCOMPARE(f.layout.hitTest(QPoint(at.left(), at.center().y())), (TextPos{1, boundary}));
    QVERIFY(f.layout.onFirstRow({0, 2}));
    TextPos below;
    QVERIFY(f.layout.rowBelow({1, boundary}, f.layout.xOf({1, boundary}), &below));
    QCOMPARE(below.line, 2);
}

void TestNoteLayout::laidOutHeightsNeverMoveTheShownText()
{
    // Long wrapped lines far up are estimated; once the view's lines are laid out, drawing and
    // scrolling by a row keep every shown place where it was.
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << wordsLine(i % 3 == 0 ? 900 : 40);
    Fixture f(lines, true);
    f.layout.setVerticalValue(f.layout.verticalMaximum() / 2);
    const QRect shown = f.layout.caretRect(f.layout.hitTest(QPoint(50, 100)));
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    f.layout.draw(&painter, image.rect(), {}, {}, {Qt::black, Qt::blue, Qt::white});
    const TextPos pos = f.layout.hitTest(QPoint(50, 100));
    QCOMPARE(f.layout.caretRect(pos), shown);
    const int value = f.layout.verticalValue();
    f.layout.scrollBy(f.layout.rowHeight());
    QCOMPARE(f.layout.caretRect(pos).top(), shown.top() - f.layout.rowHeight());
    QCOMPARE(f.layout.verticalValue(), value + f.layout.rowHeight());
    // The scroll bar's value maps back to the same place.
    f.layout.setVerticalValue(value);
    QCOMPARE(f.layout.caretRect(pos), shown);
}

void TestNoteLayout::drawingMovesNoCaret_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("wrap");
    // Qt draws a soft hyphen at a row's end, and once drew it, measured the carets behind it
    // wider than before.
    const QString hyphenEnd = QStringLiteral("\u00A9\u00AA\u00AB\u00AC\u00AD");
    QTest::newRow("a line that ends in a soft hyphen") << hyphenEnd << false;
    QTest::newRow("the same with word wrap") << hyphenEnd << true;
    QTest::newRow("rows that break at soft hyphens")
        << QStringLiteral("Silben\u00ADtrennung ").repeated(40) << true;
}

void TestNoteLayout::drawingMovesNoCaret()
{
    QFETCH(QString, line);
    QFETCH(bool, wrap);
    Fixture f({line}, wrap);
    std::vector<QRect> before;
    for (int column = 0; column <= line.size(); ++column)
        before.push_back(f.layout.caretRect({0, column}));
    QImage image(300, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    f.layout.draw(&painter, image.rect(), {}, {}, {Qt::black, Qt::blue, Qt::white});
    for (int column = 0; column <= line.size(); ++column)
        QCOMPARE(f.layout.caretRect({0, column}), before[column]);
}

void TestNoteLayout::editInsideAPieceKeepsTheOthers()
{
    Fixture f({blankless(30000)}, true);
    f.layout.ensureVisible({0, 25000});
    const QRect shown = f.layout.caretRect({0, 25000});
    // A character typed and one removed in the first piece, far above the view.
    f.text.replace({0, 100}, {0, 100}, QStringLiteral("x"));
    f.text.replace({0, 50}, {0, 51}, QString());
    QCOMPARE(f.layout.caretRect({0, 25000}), shown);
    QCOMPARE(f.layout.hitTest(shown.center()), (TextPos{0, 25000}));
}

void TestNoteLayout::tabsStandWhereLaidOut_data()
{
    QTest::addColumn<QString>("before");
    // Text an input method composes in the first row.
    QTest::addColumn<QString>("composed");
    const QString marks = QStringLiteral("e\u0301").repeated(12);
    QTest::addRow("letters") << QStringLiteral("eeeeeeeeeeee") << QString();
    QTest::addRow("letters with marks") << marks << QString();
    QTest::addRow("characters of two units") << QStringLiteral("\U0001F600").repeated(12) << QString();
    QTest::addRow("letters with marks, composing") << marks << QStringLiteral("composing").repeated(9);
}

// Qt 6.4 drew the tabs of a wrapped row that starts behind marks or characters of two units in
// the rows before wider than it laid them out, and what followed them further right, up to past
// the view's right edge, where no caret or click could reach it. The row stands as its own text
// would alone.
void TestNoteLayout::tabsStandWhereLaidOut()
{
    QFETCH(QString, before);
    QFETCH(QString, composed);
    const QString line = before + QStringLiteral(" abcdefgh").repeated(30) + QStringLiteral(" wzcfilor\tx\t \u00fcdg");
    Fixture f({line}, true);
    if (!composed.isEmpty())
        f.layout.setPreedit({0, 0}, composed, {}, 0);
    const TextPos end{0, int(line.size())};
    const int rowStart = f.layout.rowStart(end).column;
    QVERIFY(rowStart > 0);
    Fixture alone({line.mid(rowStart)}, true);
    for (int column = rowStart; column <= end.column; ++column) {
        const QRect caret = f.layout.caretRect({0, column});
        QCOMPARE(caret.left(), alone.layout.caretRect({0, column - rowStart}).left());
        QCOMPARE(f.layout.hitTest(QPoint(caret.left(), caret.center().y())), (TextPos{0, column}));
    }
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestNoteLayout test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_notelayout.moc"
