// What comes into a field, by every way in: a field that keeps only the code page's characters
// holds their stand-ins and names each replaced character once per input; a field without line
// breaks or tabs takes none, whatever brings them; the maximum length counts what is kept.
#include "NoteField.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

using platform::AnsiStandIn;
using controls::NoteField;

namespace {

enum class Way { Keys, InputMethod, Paste, Insert, Replace, SetLines, Append };

// Puts the text into the field at its caret (or as its lines) the given way.
void putIn(NoteField &field, Way way, const QString &text)
{
    switch (way) {
    case Way::Keys:
        // One key press for each character, as a keyboard brings them.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
            const QString unit = text.mid(i, pair ? 2 : 1);
            QTest::sendKeyEvent(QTest::Press, &field, Qt::Key_unknown, unit, {});
            QTest::sendKeyEvent(QTest::Release, &field, Qt::Key_unknown, unit, {});
            i += pair ? 1 : 0;
        }
        break;
    case Way::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(&field, &commit);
        break;
    }
    case Way::Paste:
        QGuiApplication::clipboard()->setText(text);
        field.paste();
        break;
    case Way::Insert:
        field.insertText(text);
        break;
    case Way::Replace:
        field.replaceText(field.selStart(), 0, text);
        break;
    case Way::SetLines:
        field.setLines(text.split(QLatin1Char('\n')));
        break;
    case Way::Append:
        field.appendLines(text.split(QLatin1Char('\n')));
        break;
    }
}

const char *nameOf(Way way)
{
    static const char *names[] = {"keys", "input method", "paste", "insert", "replace", "set lines", "append"};
    return names[int(way)];
}

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(QList<AnsiStandIn>)

class TestFieldInput : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatTheCodePageHolds_data();
    void keepsWhatTheCodePageHolds();
    void everyCharacterWithoutTheCodePage();
    void lengthCountsWhatIsKept_data();
    void lengthCountsWhatIsKept();
    void noBreakEntersAHeading_data();
    void noBreakEntersAHeading();
    void tabIsNotTypedWithoutTabs();
};

void TestFieldInput::keepsWhatTheCodePageHolds_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<NoteField::Input>("input");
    const QList<std::pair<Way, NoteField::Input>> ways = {
        {Way::Keys, NoteField::Input::Typed},       {Way::InputMethod, NoteField::Input::Typed},
        {Way::Paste, NoteField::Input::Pasted},     {Way::Insert, NoteField::Input::Program},
        {Way::Replace, NoteField::Input::Program},  {Way::SetLines, NoteField::Input::Program},
        {Way::Append, NoteField::Input::Program}};
    for (const auto &[way, input] : ways)
        QTest::newRow(nameOf(way)) << way << input;
}

void TestFieldInput::keepsWhatTheCodePageHolds()
{
    QFETCH(Way, way);
    QFETCH(NoteField::Input, input);
    NoteField field;
    field.setAnsiOnly(true);
    field.show();
    field.setFocus();
    QSignalSpy told(&field, &NoteField::charactersReplaced);
    putIn(field, way, QStringLiteral("abc שלום ő Привет 😀 ő"));
    // What the site file keeps, shown as it will be kept.
    QCOMPARE(field.storedText(), QStringLiteral("abc ???? ö ?????? ? ö"));
    // Told once for the input, typed key by key or all at once, naming each character once.
    const int announcements = way == Way::Keys ? 13 : 1;
    QCOMPARE(told.count(), announcements);
    QList<AnsiStandIn> named;
    for (const QList<QVariant> &signal : told) {
        QCOMPARE(signal.at(2).value<NoteField::Input>(), input);
        for (const AnsiStandIn &pair : signal.at(1).value<QList<AnsiStandIn>>()) {
            if (!named.contains(pair))
                named << pair;
        }
    }
    QCOMPARE(named.size(), 12);
    QCOMPARE(named.at(4), (AnsiStandIn{QStringLiteral("ő"), QStringLiteral("ö")}));
    QCOMPARE(named.at(11), (AnsiStandIn{QStringLiteral("😀"), QStringLiteral("?")}));
}

void TestFieldInput::everyCharacterWithoutTheCodePage()
{
    // A field that is not bound to the code page keeps what it is given.
    NoteField field;
    field.show();
    QSignalSpy told(&field, &NoteField::charactersReplaced);
    putIn(field, Way::Paste, QStringLiteral("ő😀"));
    QCOMPARE(field.storedText(), QStringLiteral("ő😀"));
    QCOMPARE(told.count(), 0);
}

void TestFieldInput::lengthCountsWhatIsKept_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // A heading of four characters: a character of two code units is kept as one "?".
    QTest::newRow("typed pairs") << Way::Keys << QStringLiteral("😀😀😀😀😀") << QStringLiteral("????");
    QTest::newRow("pasted pairs") << Way::Paste << QStringLiteral("a😀😀😀😀") << QStringLiteral("a???");
    QTest::newRow("pasted ligature cut whole") << Way::Paste << QStringLiteral("abcﬁ") << QStringLiteral("abc");
    QTest::newRow("pasted mark kept with its letter") << Way::Paste << QStringLiteral("abce\u0301x") << QStringLiteral("abcé");
}

void TestFieldInput::lengthCountsWhatIsKept()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    NoteField field;
    field.setAnsiOnly(true);
    field.setWantReturns(false);
    field.setMaxLength(4);
    field.show();
    field.setFocus();
    putIn(field, way, text);
    QCOMPARE(field.storedText(), kept);
}

void TestFieldInput::noBreakEntersAHeading_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::newRow("typed line separator") << Way::Keys << QStringLiteral("\u2028cd");
    QTest::newRow("typed paragraph separator") << Way::Keys << QStringLiteral("\u2029cd");
    QTest::newRow("committed separator") << Way::InputMethod << QStringLiteral("\u2028");
    QTest::newRow("committed text over a break") << Way::InputMethod << QStringLiteral("\u2029cd");
    QTest::newRow("pasted separator") << Way::Paste << QStringLiteral("\u2028cd");
}

void TestFieldInput::noBreakEntersAHeading()
{
    QFETCH(Way, way);
    QFETCH(QString, text);
    NoteField field;
    field.setWantReturns(false);
    field.show();
    field.setFocus();
    QTest::keyClicks(&field, QStringLiteral("Titelab"));
    putIn(field, way, text);
    // What is typed after it goes on in the one line the heading keeps.
    QTest::keyClicks(&field, QStringLiteral("ef"));
    QCOMPARE(field.lines().size(), 1);
    QVERIFY(field.firstLine().startsWith(QStringLiteral("Titelab")));
    QVERIFY(field.firstLine().endsWith(QStringLiteral("ef")));
    // A field with line breaks takes them, as breaks.
    NoteField text2;
    text2.show();
    text2.setFocus();
    putIn(text2, way, QStringLiteral("a") + text + QStringLiteral("z"));
    QCOMPARE(text2.lines().size(), 2);
}

void TestFieldInput::tabIsNotTypedWithoutTabs()
{
    NoteField heading;
    heading.setWantTabs(false);
    heading.show();
    heading.setFocus();
    QTest::keyClicks(&heading, QStringLiteral("a"));
    QTest::keyClick(&heading, Qt::Key_Tab);
    QTest::keyClick(&heading, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(&heading, QStringLiteral("b"));
    QCOMPARE(heading.storedText(), QStringLiteral("ab"));
    NoteField field;
    field.show();
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_Tab);
    QCOMPARE(field.storedText(), QStringLiteral("\t"));
}

QTEST_MAIN(TestFieldInput)
#include "tst_fieldinput.moc"
