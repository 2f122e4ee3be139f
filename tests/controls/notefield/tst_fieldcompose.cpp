// Input methods in the note field: the text being composed is drawn at the caret with the
// method's formats and caret, and pushes the rest of the row aside without entering the text;
// what the method commits is typed (one undo step with the typing around it, within the maximum
// length, over the selection or the text the method replaces); and the method's questions are
// answered from the caret's line.
#include "NoteField.h"

#include <QImage>
#include <QInputMethodEvent>
#include <QTest>
#include <QTextCharFormat>

using controls::NoteField;

namespace {

void compose(NoteField &field, const QString &preedit, int caret, bool underline = true)
{
    QList<QInputMethodEvent::Attribute> attributes;
    if (underline) {
        QTextCharFormat format;
        format.setFontUnderline(true);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(preedit.size()), format);
    }
    attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, caret, 1, QVariant());
    QInputMethodEvent event(preedit, attributes);
    QCoreApplication::sendEvent(&field, &event);
}

void commit(NoteField &field, const QString &text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QCoreApplication::sendEvent(&field, &event);
}

struct Shown {
    NoteField field;
    explicit Shown(const QStringList &lines, bool wrap = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        field.setFont(font);
        field.setWordWrap(wrap);
        field.resize(400, 200);
        field.show();
        field.setLines(lines);
    }
};

} // namespace

class TestFieldCompose : public QObject {
    Q_OBJECT
private slots:
    void composedTextStandsAtTheCaret_data();
    void composedTextStandsAtTheCaret();
    void commitIsTyped_data();
    void commitIsTyped();
    void questionsOfTheInputMethod();
};

void TestFieldCompose::composedTextStandsAtTheCaret_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    const QStringList two{QStringLiteral("eins zwei drei"), QStringLiteral("vier")};
    QTest::newRow("inside a line") << two << false << 0 << 5;
    QTest::newRow("at a line's end") << two << false << 1 << 4;
    QTest::newRow("in an empty field") << QStringList{} << false << 0 << 0;
    QTest::newRow("inside a line, word wrap") << two << true << 0 << 5;
    QTest::newRow("at a piece boundary of a long line, no wrap") << QStringList{QString(25000, QLatin1Char('x'))} << false << 0 << 10000;
    QTest::newRow("in the second piece of a long line, word wrap") << QStringList{QString(25000, QLatin1Char('x'))} << true << 0 << 10003;
}

void TestFieldCompose::composedTextStandsAtTheCaret()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, wrap);
    QFETCH(int, line);
    QFETCH(int, column);
    Shown s(lines, wrap);
    NoteField &field = s.field;
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    field.setFocus();
    field.select({line, column}, {line, column});
    const QString text = field.storedText();
    const QRect caret = field.cursorRect();
    const bool charAfter = column < field.text().line(line).size();
    const QRect after = charAfter ? field.layout().characterRect({line, column}) : QRect();

    const QString preedit = QStringLiteral("xyz");
    const int width = field.fontMetrics().horizontalAdvance(preedit);
    compose(field, preedit, 2, false);
    const QImage plain = field.viewport()->grab().toImage();
    compose(field, preedit, 2);
    const QImage underlined = field.viewport()->grab().toImage();
    // Not in the text, and the caret's place in it stays.
    QCOMPARE(field.storedText(), text);
    QCOMPARE(field.caret(), (controls::TextPos{line, column}));
    QVERIFY(!field.canUndo());
    // The composed text stands at the caret, its own caret after its second character, and the
    // rest of the row behind it.
    const int second = field.fontMetrics().horizontalAdvance(preedit.left(2));
    QVERIFY2(std::abs(field.cursorRect().left() - (caret.left() + second)) <= 1,
             qPrintable(QStringLiteral("%1 %2").arg(field.cursorRect().left()).arg(caret.left() + second)));
    QCOMPARE(field.cursorRect().top(), caret.top());
    if (charAfter)
        QVERIFY(std::abs(field.layout().characterRect({line, column}).left() - (after.left() + width)) <= 1);
    // Drawn with the method's format, and only there.
    QRect differs;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != underlined.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(!differs.isEmpty(), "the format is not drawn");
    QVERIFY(differs.left() >= caret.left() - 1 && differs.right() <= caret.left() + width + 1);
    QVERIFY(differs.top() >= caret.top() && differs.bottom() <= caret.bottom());
    // Given up: the row is as it was.
    compose(field, QString(), 0);
    QVERIFY(!field.layout().hasPreedit());
    QCOMPARE(field.cursorRect(), caret);
    QCOMPARE(field.storedText(), text);
}

void TestFieldCompose::commitIsTyped_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("undoSteps");
    // Steps: "t:x" typed by a key, "p:x" composed, "c:x" committed, "s:a,b" selects columns a to b,
    // "r:x,from,length" committed in place of length characters from the caret's column + from.
    QTest::newRow("composed, then committed") << "p:ab c:ab" << 0 << "eins ab" << 1;
    QTest::newRow("committed beside typing: one undo step") << "t:x p:ab c:ab t:y" << 0 << "eins xaby" << 1;
    QTest::newRow("another text committed than composed") << "p:nihon c:日本" << 0 << "eins 日本" << 1;
    QTest::newRow("given up") << "p:ab c:" << 0 << "eins " << 0;
    QTest::newRow("over a selection") << "s:0,4 p:ab c:ab" << 0 << "ab " << 2;
    QTest::newRow("committed over a selection") << "s:0,4 c:ab" << 0 << "ab " << 1;
    QTest::newRow("in place of the text before the caret") << "r:EINS,-5,4" << 0 << "EINS " << 1;
    QTest::newRow("fits the maximum length") << "p:abc c:abc" << 8 << "eins abc" << 1;
    QTest::newRow("longer than the maximum length: nothing") << "p:abcd c:abcd" << 8 << "eins " << 0;
}

void TestFieldCompose::commitIsTyped()
{
    QFETCH(QString, steps);
    QFETCH(int, maxLength);
    QFETCH(QString, text);
    QFETCH(int, undoSteps);
    Shown s({QStringLiteral("eins ")});
    NoteField &field = s.field;
    field.setMaxLength(maxLength);
    field.setFocus();
    field.select({0, 5}, {0, 5});
    int changes = 0;
    connect(&field, &NoteField::changed, &field, [&] { ++changes; });
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QString rest = step.mid(2);
        if (step.startsWith(QLatin1String("t:")))
            QTest::keyClicks(&field, rest);
        else if (step.startsWith(QLatin1String("p:")))
            compose(field, rest, int(rest.size()));
        else if (step.startsWith(QLatin1String("c:")))
            commit(field, rest);
        else if (step.startsWith(QLatin1String("s:")))
            field.select({0, rest.section(QLatin1Char(','), 0, 0).toInt()}, {0, rest.section(QLatin1Char(','), 1).toInt()});
        else if (step.startsWith(QLatin1String("r:")))
            commit(field, rest.section(QLatin1Char(','), 0, 0), rest.section(QLatin1Char(','), 1, 1).toInt(),
                   rest.section(QLatin1Char(','), 2, 2).toInt());
    }
    QCOMPARE(field.storedText(), text);
    QVERIFY(!field.layout().hasPreedit());
    QCOMPARE(changes > 0, text != QLatin1String("eins "));
    int undone = 0;
    for (; field.canUndo(); ++undone)
        field.undo();
    QCOMPARE(undone, undoSteps);
    QCOMPARE(field.storedText(), QStringLiteral("eins "));
}

void TestFieldCompose::questionsOfTheInputMethod()
{
    Shown s({QStringLiteral("eins"), QStringLiteral("zwei drei")});
    NoteField &field = s.field;
    field.setFocus();
    field.select({1, 2}, {1, 7});
    QCOMPARE(field.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("zwei drei"));
    QCOMPARE(field.inputMethodQuery(Qt::ImCursorPosition).toInt(), 7);
    QCOMPARE(field.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 2);
    QCOMPARE(field.inputMethodQuery(Qt::ImCurrentSelection).toString(), QStringLiteral("ei dr"));
    QCOMPARE(field.inputMethodQuery(Qt::ImCursorRectangle).toRect(), field.cursorRect());
    QVERIFY(field.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhMultiLine);
    // A selection that begins on another line: the caret's line alone.
    field.select({0, 2}, {1, 3});
    QCOMPARE(field.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 3);
    // While composing: the caret's place in the text, the rectangle at the composed caret.
    field.select({1, 4}, {1, 4});
    const QRect before = field.cursorRect();
    compose(field, QStringLiteral("ab"), 1);
    QCOMPARE(field.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
    QCOMPARE(field.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("zwei drei"));
    const QRect composing = field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QCOMPARE(composing, field.cursorRect());
    QVERIFY(composing.left() > before.left());
    // A heading takes no line breaks and says so; its maximum length is told.
    NoteField heading;
    heading.setWantReturns(false);
    heading.setMaxLength(30);
    QVERIFY(!(heading.inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhMultiLine));
    QCOMPARE(heading.inputMethodQuery(Qt::ImMaximumTextLength).toInt(), 30);
}

QTEST_MAIN(TestFieldCompose)
#include "tst_fieldcompose.moc"
