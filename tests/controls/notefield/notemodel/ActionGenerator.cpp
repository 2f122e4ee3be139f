/*
 * Produces random editing actions for tests of the note field, all drawn from one Random stream,
 * so a given starting state repeats the same sequence of actions. next picks an action kind by
 * weight and fills its fields: place gives text positions in the current model, typedText the
 * typed characters, clipboardText pasted or dropped text, and repeat how often a key is pressed.
 * m_setup.window decides the characters. With a window set, typing stays within windowAlphabet and
 * pastes may carry characters from outsideCodePage. Without one, typing also uses fieldExtras and
 * rightToLeft.
 */
#include "ActionGenerator.h"

namespace notemodel {

namespace {

// The window saves into the code page and takes brackets with a slash for jumps to other
// sites; alone, the field also gets characters from beyond the code page.
const QString windowAlphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz   ABCXYZ 0123456789 äöüÄÖÜß€ .,-/:@\t");
// A combining accent, a no-break space and one character beyond the Basic Multilingual Plane,
// which takes two UTF-16 units as a surrogate pair.
const QString fieldExtras = QStringLiteral("\u0301\u00A0()[]\U0001F600");
// Text that runs right to left, and the mark that turns a run round.
const QString rightToLeft = QStringLiteral("\u05D0\u05D1\u05E9 \u05DC\u0627\u0644\u0639\u200F");
const QString altGrCharacters = QStringLiteral("€@{}\\~|µ²³");
// Pasted into the window's fields, which keep only what the site file holds: each becomes its
// stand-in there.
const QString outsideCodePage = QStringLiteral("őŰšłě\u2212\u2011\u200Bשלום Привет中e\u0301\U0001F600");

} // namespace

quint64 Random::next()
{
    // splitmix64
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    // The state advances by a fixed odd constant on each call, and two multiply-and-xorshift
    // rounds mix it into the result, so neighbouring outputs differ widely even though the state
    // moves in even steps.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int ActionGenerator::repeat()
{
    // Most presses are single: 70 rolls in 100 give 1, 20 give 2 to 10, 8 give 10 to 200 and 2
    // give 500 to 1500.
    const int roll = m_random.below(100);
    if (roll < 70)
        return 1;
    if (roll < 90)
        return m_random.between(2, 10);
    if (roll < 98)
        return m_random.between(10, 200);
    return m_random.between(500, 1500);
}

int ActionGenerator::place(const NoteModel &model)
{
    const ModelText &t = model.text;
    const int lines = int(t.parts().size());
    const int line = m_random.below(lines);
    const int size = int(t.parts().at(line).size());
    const int roll = m_random.below(100);
    // 35 rolls in 100 give any position in the whole text, from 0 to its length inclusive; the
    // next 20 give the start of the picked line and 15 its end.
    if (roll < 35)
        return m_random.below(t.length() + 1);
    if (roll < 55)
        return t.lineStart(line);
    if (roll < 70)
        return t.lineEnd(line);
    // Taken only when a following line exists; for the last line this roll falls through to the
    // long-line case below.
    if (roll < 80 && line + 1 < lines)
        return t.lineEnd(line) + 1; // between the CR and the LF
    // Near a multiple of 10,000 in a long line, or near the end of one.
    QList<int> longLines;
    // All remaining rolls look for lines longer than 9000; when there are none, a random column of
    // the line picked above is used.
    for (int l = 0; l < lines; ++l)
        if (t.parts().at(l).size() > 9000)
            longLines << l;
    if (longLines.isEmpty())
        return t.position(line, m_random.below(size + 1));
    const int l = longLines.at(m_random.below(int(longLines.size())));
    const int length = int(t.parts().at(l).size());
    // For example, a line of 25,000 gives its end in 20 rolls in 100, otherwise 10,000 or 20,000.
    // For a line of 9,500, qMax keeps the choice at 10,000, which the bound below cuts to 9,500.
    int column = m_random.percent(20) ? length : 10000 * m_random.between(1, qMax(1, length / 10000));
    // A shift of -2 to 2 lands on either side of the chosen column; qBound keeps the result
    // between 0 and the line length.
    column = qBound(0, column + m_random.between(-2, 2), length);
    return t.position(l, column);
}

QString ActionGenerator::typedText(int length)
{
    // windowAlphabet holds six spaces, so a space is typed more often than any single letter.
    const QString alphabet = m_setup.window.isEmpty() ? windowAlphabet + fieldExtras + rightToLeft : windowAlphabet;
    QString text;
    for (int i = 0; i < length; ++i) {
        const int k = m_random.below(int(alphabet.size()));
        // A surrogate pair is one character.
        if (alphabet.at(k).isSurrogate()) {
            // k may fall on either half of a pair; starting from the high half always takes the
            // whole pair. For example, an index on the low half of U+1F600 steps back one.
            const int first = alphabet.at(k).isHighSurrogate() ? k : k - 1;
            text += alphabet.mid(first, 2);
        } else {
            text += alphabet.at(k);
        }
    }
    return text;
}

QString ActionGenerator::clipboardText()
{
    // CRLF, CR, LF and the two Unicode line and paragraph separators, so every kind of break
    // reaches the field in pastes.
    static const QString breaks[] = {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"),
                                     QStringLiteral("\u2028"), QStringLiteral("\u2029")};
    QString text;
    // One to four pieces of 0 to 12 typed characters, joined by random breaks; a piece may be
    // empty, so two breaks can meet.
    const int parts = m_random.between(1, 4);
    for (int i = 0; i < parts; ++i) {
        if (i > 0)
            text += breaks[m_random.below(5)];
        text += typedText(m_random.between(0, 12));
    }
    // In 5 pastes in 100, a run of 9990 to 10010 x's is appended, which crosses the 10,000 column
    // that place aims at in long lines.
    if (m_random.percent(5))
        text += QString(m_random.between(9990, 10010), QLatin1Char('x'));
    if (!m_setup.window.isEmpty() && m_random.percent(30)) {
        const int at = m_random.below(int(outsideCodePage.size()));
        const bool pair = outsideCodePage.at(at).isSurrogate();
        // at may fall on the low half of a pair; stepping back one keeps the first character
        // whole, and a pair always takes at least two units.
        const int first = pair && outsideCodePage.at(at).isLowSurrogate() ? at - 1 : at;
        text.insert(m_random.below(int(text.size()) + 1), outsideCodePage.mid(first, m_random.between(pair ? 2 : 1, 6)));
    }
    // A paste of nothing is no paste.
    return text.isEmpty() ? QStringLiteral("x") : text;
}

Action ActionGenerator::next(const NoteModel &model)
{
    using K = Qt::Key;
    const Qt::KeyboardModifiers shift = m_random.percent(40) ? Qt::ShiftModifier : Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    Action a;
    // The weights below add up to 121 and the range is 122, so only a roll of 121 outlasts every
    // take and reaches Wrap.
    int roll = m_random.below(122);
    // Each take subtracts its weight and succeeds once roll drops below zero, so a branch of
    // weight w gets w of the 122 values, and the order of the branches fixes which values they
    // are. For example, roll 20 leaves 0 at the first take, which is not below zero, and then -1
    // at the second, so it gives TypeAltGr.
    const auto take = [&roll](int weight) {
        roll -= weight;
        return roll < 0;
    };
    if (take(20)) {
        a.kind = ActionKind::Type;
        a.text = typedText(m_random.between(1, 8));
    } else if (take(1)) {
        a.kind = ActionKind::TypeAltGr;
        // Each character in altGrCharacters is a single UTF-16 unit, so picking by index never
        // splits a pair.
        a.text = altGrCharacters.at(m_random.below(int(altGrCharacters.size())));
    } else if (take(4)) {
        const int which = m_random.below(4);
        // Enter comes with the keypad modifier in 1 case in 4; Return comes plain in 2 and with
        // Shift in 1.
        a = Action::keyPress(which == 0 ? K::Key_Enter : K::Key_Return,
                             which == 0 ? Qt::KeypadModifier : which == 1 ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (take(6)) {
        a = Action::keyPress(K::Key_Backspace, {}, m_random.percent(80) ? 1 : m_random.between(2, 6));
    } else if (take(6)) {
        a = Action::keyPress(K::Key_Delete, {}, m_random.percent(80) ? 1 : m_random.between(2, 6));
    } else if (take(4)) {
        a = Action::keyPress(m_random.percent(50) ? K::Key_Backspace : K::Key_Delete, ctrl);
    } else if (take(16)) {
        a = Action::keyPress(m_random.percent(50) ? K::Key_Left : K::Key_Right, shift, repeat());
    } else if (take(7)) {
        a = Action::keyPress(m_random.percent(50) ? K::Key_Left : K::Key_Right, ctrl | shift, repeat());
    } else if (take(7)) {
        a = Action::keyPress(m_random.percent(50) ? K::Key_Up : K::Key_Down, shift, repeat());
    } else if (take(3)) {
        // PageUp or PageDown, pressed once in 80 cases in 100, otherwise 2 to 10 times.
        a = Action::keyPress(m_random.percent(50) ? K::Key_PageUp : K::Key_PageDown, shift,
                             m_random.percent(80) ? 1 : m_random.between(2, 10));
    } else if (take(5)) {
        a = Action::keyPress(m_random.percent(50) ? K::Key_Home : K::Key_End, shift);
    } else if (take(3)) {
        a = Action::keyPress(m_random.percent(50) ? K::Key_Home : K::Key_End, ctrl | shift);
    } else if (take(1)) {
        a = Action::keyPress(K::Key_A, ctrl);
    } else if (take(7)) {
        // Cut, copy and paste, also by their second keys.
        const int which = m_random.below(3);
        const bool second = m_random.percent(20);
        if (which == 0)
            a = second ? Action::keyPress(K::Key_Delete, Qt::ShiftModifier) : Action::keyPress(K::Key_X, ctrl);
        else if (which == 1)
            a = second ? Action::keyPress(K::Key_Insert, ctrl) : Action::keyPress(K::Key_C, ctrl);
        else
            a = second ? Action::keyPress(K::Key_Insert, Qt::ShiftModifier) : Action::keyPress(K::Key_V, ctrl);
    } else if (take(5)) {
        a = Action::keyPress(K::Key_Z, ctrl, m_random.percent(80) ? 1 : m_random.between(2, 5));
    } else if (take(3)) {
        // Ctrl+Y or Ctrl+Shift+Z, each half the time.
        a = m_random.percent(50) ? Action::keyPress(K::Key_Y, ctrl) : Action::keyPress(K::Key_Z, ctrl | Qt::ShiftModifier);
    } else if (take(2)) {
        a.kind = ActionKind::Clipboard;
        a.text = clipboardText();
    } else if (take(6)) {
        a.kind = ActionKind::SetSelection;
        a.a = place(model);
        const int roll2 = m_random.below(100);
        // b is 0 in 30 rolls in 100 and 1 to 20 in 30. In 20 it is the distance to a second place,
        // 0 when that place lies before a. In the rest it is any value below 30,000, which can
        // reach past the end of the text.
        a.b = roll2 < 30 ? 0 : roll2 < 60 ? m_random.between(1, 20) : roll2 < 80 ? qMax(0, place(model) - a.a)
                                                                                 : m_random.below(30000);
    } else if (take(5)) {
        a.kind = ActionKind::Find;
        const int at = place(model);
        // Find stores its start as line and column rather than as an offset, with a length of 1 to
        // 20 in c.
        const LineColumn lc = model.text.at(at);
        a.a = lc.line;
        a.b = lc.column;
        a.c = m_random.between(1, 20);
    } else if (take(4)) {
        a.kind = ActionKind::LinkClick;
    } else if (take(2)) {
        // The mouse drags a selection within the field, or only clicks into it.
        a.kind = ActionKind::Drag;
        a.a = place(model);
        a.b = m_random.percent(70) ? m_random.between(1, 20) : m_random.between(1, 400);
        a.c = place(model);
        const int way = m_random.below(10);
        // m, c or k in 5, 3 and 2 cases in 10.
        a.text = way < 5 ? QStringLiteral("m") : way < 8 ? QStringLiteral("c") : QStringLiteral("k");
    } else if (take(1)) {
        a.kind = ActionKind::DragOut;
        a.a = place(model);
        a.b = m_random.between(1, 30);
        a.text = m_random.percent(60) ? QStringLiteral("m") : QStringLiteral("c");
    } else if (take(1)) {
        a.kind = ActionKind::DragIn;
        a.c = place(model);
        // DragIn keeps its drop place in c and its way in text2, because text holds the dropped
        // text.
        a.text2 = m_random.percent(60) ? QStringLiteral("m") : QStringLiteral("c");
        a.text = clipboardText();
    } else if (take(2)) {
        // An input method composes at the caret, then commits, or gives up.
        a.kind = ActionKind::Compose;
        a.text = typedText(m_random.between(1, 6));
        const int end = m_random.below(10);
        // Commits the composed text in 6 cases in 10, a different typed text in 3, and gives an
        // empty text2 in the last 1.
        a.text2 = end < 6 ? a.text : end < 9 ? typedText(m_random.between(1, 4)) : QString();
    } else {
        // Reached only by the single roll left after every weight, 1 in 122.
        a.kind = ActionKind::Wrap;
    }
    return a;
}

} // namespace notemodel
