// Caret moves by characters and words, and the word a double click takes.
#include "TextMoves.h"
#include "TextPosSupport.h"

using namespace controls;

class TestTextMoves : public QObject {
    Q_OBJECT
private slots:
    void wordMoves_data();
    void wordMoves();
    void wordMovesOverLineBreaks();
    void graphemes_data();
    void graphemes();
    void wordAt_data();
    void wordAt();
};

// Each row gives a line, a column and the columns that nextWordColumn and previousWordColumn
// return from it.
void TestTextMoves::wordMoves_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    // The next move stops at the start of the next word behind the blank, 5 for "zwei"; the
    // previous move goes to the start of the word the column is in.
    QTest::newRow("inside a word") << "eins zwei" << 2 << 5 << 0;
    // With no word after it, the next move stops at the line's end, 9.
    QTest::newRow("at a word's start") << "eins zwei" << 5 << 9 << 0;
    QTest::newRow("on blanks") << "eins   zwei" << 5 << 7 << 0;
    // From the '.' at 1, the next move stops at 'b' at 2: each separator is a word, and no blank
    // lies between them.
    QTest::newRow("separators are words of their own") << "a.b,c" << 1 << 2 << 0;
    // The three dots make one word: from 2 the next move skips them and the blank and stops at 'y'
    // at 6.
    QTest::newRow("a run of separators") << "x ... y" << 2 << 6 << 0;
    // From the 'e' at 4, the previous move stops at the '.' at 3, where that separator word
    // starts, and the next move stops at the '.' at 11.
    QTest::newRow("word before separators") << "www.example.org" << 4 << 11 << 3;
    QTest::newRow("umlauts are letters") << "Grüße aus" << 1 << 6 << 0;
    QTest::newRow("tab is white space") << "a\tb" << 0 << 2 << 0;
    // At the line's end the next move stays at 11, while the previous move skips both trailing
    // blanks and "zwei" to 5.
    QTest::newRow("previous over blanks and a word") << "eins zwei  " << 11 << 11 << 5;
    QTest::newRow("words of eight letters") << "abcdefgh abcdefgh abcdefgh" << 9 << 18 << 0;
    // A mark goes with its base, whatever that is: no move stops between them.
    QTest::newRow("a mark on a blank") << QStringLiteral("a \u0301b") << 0 << 3 << 0;
    // From the end at 4, the previous move stops at 'b' at 3, not at the mark.
    QTest::newRow("back to a word after a marked blank") << QStringLiteral("a \u0301b") << 4 << 4 << 3;
    QTest::newRow("a mark on a separator") << QStringLiteral(".\u0301a") << 0 << 2 << 0;
    QTest::newRow("back over a marked separator") << QStringLiteral("a.\u0301") << 3 << 3 << 1;
    // The mark at 4 stays inside "Cafés", so the next move reaches 'x' at 7.
    QTest::newRow("marks inside a word") << QStringLiteral("Cafe\u0301s x") << 0 << 7 << 0;
    // After a tab, which takes no marks, a mark stands alone and is a word of its own.
    QTest::newRow("a mark after a tab") << QStringLiteral("a\t\u0301b") << 1 << 2 << 0;
}

void TestTextMoves::wordMoves()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(textmoves::nextWordColumn(line, column), next);
    QCOMPARE(textmoves::previousWordColumn(line, column), previous);
}

// With the lines "ab", "", "cd", a line's end and the next line's start are separate stops, and
// moves stay put at either end of the text.
void TestTextMoves::wordMovesOverLineBreaks()
{
    NoteText text;
    text.setLines({"ab", "", "cd"});
    // From the end of "ab", the next word move stops at the start of the empty line, and from
    // there at the start of "cd".
    QCOMPARE(textmoves::nextWord(text, {0, 2}), (TextPos{1, 0}));
    QCOMPARE(textmoves::nextWord(text, {1, 0}), (TextPos{2, 0}));
    QCOMPARE(textmoves::nextWord(text, {2, 2}), (TextPos{2, 2}));
    QCOMPARE(textmoves::previousWord(text, {2, 0}), (TextPos{1, 0}));
    QCOMPARE(textmoves::previousWord(text, {1, 0}), (TextPos{0, 2}));
    QCOMPARE(textmoves::previousWord(text, {0, 0}), (TextPos{0, 0}));
    QCOMPARE(textmoves::nextCharacter(text, {0, 2}), (TextPos{1, 0}));
    QCOMPARE(textmoves::previousCharacter(text, {2, 0}), (TextPos{1, 0}));
}

// previousCodePoint steps back one code point, while previousGrapheme steps back one whole
// character.
void TestTextMoves::graphemes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("previousCodePoint");
    const QString pair = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("plain") << "abc" << 1 << 2 << 0 << 0;
    // The pair takes columns 1 and 2, so from 1 the next character starts at 3.
    QTest::newRow("surrogate pair") << "a" + pair + "b" << 1 << 3 << 0 << 0;
    QTest::newRow("after a surrogate pair") << "a" + pair + "b" << 3 << 4 << 1 << 1;
    QTest::newRow("combining mark") << QStringLiteral("xe\u0301y") << 1 << 3 << 0 << 0;
    // From 'y' at 3, the previous character is the "é" at 1, while one code point back is the mark
    // at 2.
    QTest::newRow("after a combining mark") << QStringLiteral("xe\u0301y") << 3 << 4 << 1 << 2;
    // At the line's end, column 2, the next move stays at 2.
    QTest::newRow("at the ends") << "ab" << 2 << 2 << 1 << 1;
    // Far into a long line only the characters near the column are looked at.
    const QString longLine = QString(70000, QLatin1Char('w')) + pair + QString(10, QLatin1Char('w'));
    // The pair stands at 70000 and 70001, so the next move from 70000 gives 70002.
    QTest::newRow("far into a long line") << longLine << 70000 << 70002 << 69999 << 69999;
}

void TestTextMoves::graphemes()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, next);
    QFETCH(int, previous);
    QFETCH(int, previousCodePoint);
    QCOMPARE(textmoves::nextGrapheme(line, column), next);
    QCOMPARE(textmoves::previousGrapheme(line, column), previous);
    QCOMPARE(textmoves::previousCodePoint(line, column), previousCodePoint);
}

// wordAt returns the first column of the word and the column behind its last character.
void TestTextMoves::wordAt_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("a word") << "eins zwei drei" << 6 << 5 << 9;
    QTest::newRow("first letter") << "eins zwei" << 5 << 5 << 9;
    // On blanks the whole run of blanks is taken, 4 to 7.
    QTest::newRow("blanks") << "eins   zwei" << 5 << 4 << 7;
    QTest::newRow("separators") << "a ... b" << 3 << 2 << 5;
    // At the line's end, column 9, the word before it is taken.
    QTest::newRow("behind the end") << "eins zwei" << 9 << 5 << 9;
    // Column 12 lies in "example", from 10 to 17; the dots and the slash around it are words of
    // their own.
    QTest::newRow("a word of an address") << "siehe www.example.org/x" << 12 << 10 << 17;
    QTest::newRow("empty line") << "" << 0 << 0 << 0;
    // A word or a run of separators never ends inside a character: an accent stays on its colon.
    QTest::newRow("separator with an accent") << QStringLiteral("a:\u0301 b") << 1 << 1 << 3;
    QTest::newRow("on the accent itself") << QStringLiteral("a:\u0301 b") << 2 << 1 << 3;
    QTest::newRow("word ending in an accent") << QStringLiteral("le\u0301 b") << 0 << 0 << 3;
    const QString far = QString(35000, QLatin1Char('a')) + " www.example.org/x " + QString(35000, QLatin1Char('b'));
    // "www" starts at 35001 behind the blank, so "example" spans 35005 to 35012.
    QTest::newRow("far into a long line") << far << 35005 << 35005 << 35012;
    // A word of any length is taken whole, wherever in it the click is.
    const QString word = QString(20000, QLatin1Char('w'));
    // The long word stands at 3 to 20003, behind "ab ".
    QTest::newRow("a word of 20,000 letters") << "ab " + word + " cd" << 9700 << 3 << 20003;
    QTest::newRow("its last letter") << "ab " + word + " cd" << 20002 << 3 << 20003;
    QTest::newRow("a line of one word") << word << 0 << 0 << 20000;
}

void TestTextMoves::wordAt()
{
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(int, first);
    QFETCH(int, last);
    const auto [from, to] = textmoves::wordAt(line, column);
    QCOMPARE(from, first);
    QCOMPARE(to, last);
}

QTEST_APPLESS_MAIN(TestTextMoves)
#include "tst_textmoves.moc"
