// Clicks on the shown field act on what was under the pointer: the view does not move under
// a press on a row that is shown whole, and a double click takes the word that was under the
// pointer when it was pressed, also where its first press scrolled the view.
#include "NoteField.h"

#include <QScrollBar>
#include <QTest>

using controls::NoteField;

namespace {

// A double click as the desktop sends it, with no event handled between the clicks but the
// widget's own.
void doubleClick(QWidget *viewport, QPoint at)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// Lines "w<line>x<column>" joined by blanks: every word says where it stands.
QString wordsOfLine(int line, int words)
{
    QStringList parts;
    for (int i = 0; i < words; ++i)
        parts << QStringLiteral("w%1x%2").arg(line).arg(i);
    return parts.join(QLatin1Char(' '));
}

QStringList numberedLines(int count, int wordsPerLine)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << wordsOfLine(i, wordsPerLine);
    return lines;
}

} // namespace

class TestFieldClicks : public QObject {
    Q_OBJECT
private slots:
    void doubleClickTakesTheWordUnderThePointer_data();
    void doubleClickTakesTheWordUnderThePointer();
    void doubleClickTakesALongWordWhole_data();
    void doubleClickTakesALongWordWhole();
};

void TestFieldClicks::doubleClickTakesTheWordUnderThePointer_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("lines");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("pointerX"); // < 0: where the view shows the word
    // A word on the last row in view, selected as the search selects it right after the text
    // was loaded, where a scroll bar comes with the text: without wrap the first line is
    // wider than the view; with wrap each line fills a row unless the vertical bar takes its
    // room.
    QTest::newRow("last row in view, no wrap") << false << "wide first line" << 40 << 1 << -1;
    QTest::newRow("last row in view, wrap") << true << "rows just filled" << 40 << 1 << -1;
    // Far right in a long line, the pointer at the view's left edge, where the press scrolls
    // to the caret.
    QTest::newRow("left edge of a view scrolled right") << false << "long lines" << 2 << 300 << 1;
}

void TestFieldClicks::doubleClickTakesTheWordUnderThePointer()
{
    QFETCH(bool, wrap);
    QFETCH(QString, lines);
    QFETCH(int, line);
    QFETCH(int, word);
    QFETCH(int, pointerX);
    NoteField field;
    field.setWordWrap(wrap);
    field.resize(300, 200);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    QStringList text = numberedLines(lines == "long lines" ? 5 : 60, lines == "long lines" ? 400 : 3);
    if (lines == "wide first line")
        text[0] = wordsOfLine(0, 60);
    if (lines == "rows just filled") {
        const int room = field.viewport()->width() - 2 * controls::NoteLayout::Margin;
        const int bar = field.verticalScrollBar()->sizeHint().width();
        for (QString &t : text) {
            while (field.fontMetrics().horizontalAdvance(t + "W") < room - bar / 2)
                t += "W";
        }
    }
    field.setLines(text);
    const QString wanted = wordsOfLine(line, word + 1).section(QLatin1Char(' '), word);
    int start = int(text.at(line).indexOf(wanted + " "));
    for (int i = 0; i < line; ++i)
        start += int(text.at(i).size()) + 2;
    field.setSelection(start + 1, 0);
    if (pointerX >= 0) {
        // The view scrolled so that the word's second character starts at the pointer.
        QScrollBar *bar = field.horizontalScrollBar();
        bar->setValue(bar->value() + field.cursorRect().x() - pointerX);
    }
    // What the field shows now is what the user points at.
    const QRect caret = field.cursorRect();
    QVERIFY(field.viewport()->rect().contains(caret));
    const QPoint at(caret.x(), caret.center().y());
    const int vertical = field.verticalScrollBar()->value();
    QCoreApplication::processEvents();
    QCOMPARE(field.cursorRect(), caret);
    doubleClick(field.viewport(), at);
    QCOMPARE(field.selectedText(), wanted);
    if (pointerX < 0)
        QCOMPARE(field.verticalScrollBar()->value(), vertical);
}

void TestFieldClicks::doubleClickTakesALongWordWhole_data()
{
    QTest::addColumn<bool>("wrap");
    QTest::newRow("wrap") << true;
    QTest::newRow("no wrap") << false;
}

void TestFieldClicks::doubleClickTakesALongWordWhole()
{
    QFETCH(bool, wrap);
    const QString word = QString(20000, QLatin1Char('w'));
    NoteField field;
    field.setWordWrap(wrap);
    field.resize(300, 200);
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setLines({QStringLiteral("ab ") + word + QStringLiteral(" cd")});
    // Deep inside the word, in its second piece.
    field.setSelection(3 + 9700, 0);
    const QRect caret = field.cursorRect();
    QVERIFY(field.viewport()->rect().contains(caret));
    doubleClick(field.viewport(), QPoint(caret.x() + 2, caret.center().y()));
    QCOMPARE(field.selStart(), 3);
    QCOMPARE(field.selLength(), 20000);
}

QTEST_MAIN(TestFieldClicks)
#include "tst_fieldclicks.moc"
