/*
 * Turns test actions into short text tokens and reads them back, and tells what role a key with
 * modifiers plays in a field. token() writes each kind as a head, a colon and its fields.
 * fromToken() splits a token at its first colon and parses the rest according to the head.
 * scriptOf and actionsOf join and split whole scripts at spaces. Key tokens use the two name
 * tables for both writing and reading, and roleOf stands apart from the tokens.
 */
#include "FieldActions.h"

#include <QStringList>
#include <QUrl>

namespace notemodel {

namespace {

struct KeyName {
    Qt::Key key;
    const char *name;
};

// Key names are both written and read through this table, so fromToken accepts only a name listed
// here; a key missing from it is written with no name at all.
const KeyName keyNames[] = {
    {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},         {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},     {Qt::Key_Home, "Home"},           {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "PgUp"},   {Qt::Key_PageDown, "PgDn"},       {Qt::Key_Return, "Return"},
    {Qt::Key_Enter, "Enter"},   {Qt::Key_Backspace, "Backspace"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_Insert, "Insert"}, {Qt::Key_Tab, "Tab"},             {Qt::Key_A, "A"},
    {Qt::Key_C, "C"},           {Qt::Key_V, "V"},                 {Qt::Key_X, "X"},
    {Qt::Key_Y, "Y"},           {Qt::Key_Z, "Z"},
};

struct ModifierName {
    Qt::KeyboardModifier modifier;
    const char *name;
};

// Prefixes are written in this order, but fromToken strips them in any order. For example
// "C+S+Right" reads as Shift and Control, the same as "S+C+Right".
const ModifierName modifierNames[] = {
    {Qt::ShiftModifier, "S+"}, {Qt::ControlModifier, "C+"}, {Qt::AltModifier, "A+"}, {Qt::KeypadModifier, "KP+"}};

// Percent-encoding leaves no spaces, commas or colons in the text, which are the separators of
// scripts and tokens. The encoded bytes are ASCII, so the Latin-1 conversion both ways loses
// nothing.
QString encoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }
QString decoded(const QString &text) { return QUrl::fromPercentEncoding(text.toLatin1()); }

// Reads exactly count comma-separated integers into out. With count 2, "120,15" gives 120 and 15,
// while "120" or "120,x" fails; on failure out may already be partly written.
bool readNumbers(const QString &text, int count, int *out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != count)
        return false;
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// All other fields keep their defaults: empty texts and zero numbers.
Action Action::keyPress(Qt::Key key, Qt::KeyboardModifiers mods, int repeat)
{
    Action a;
    a.kind = ActionKind::Key;
    a.key = key;
    a.mods = mods;
    a.repeat = repeat;
    return a;
}

QString Action::token() const
{
    switch (kind) {
    case ActionKind::Key: {
        // Shift and Ctrl on Right with repeat 3 give "k:S+C+Right*3"; a repeat of 1 is left out.
        QString out = QStringLiteral("k:");
        for (const ModifierName &m : modifierNames)
            if (mods & m.modifier)
                out += QLatin1String(m.name);
        for (const KeyName &k : keyNames)
            if (k.key == key)
                out += QLatin1String(k.name);
        if (repeat != 1)
            out += QLatin1Char('*') + QString::number(repeat);
        return out;
    }
    case ActionKind::Type:
        return QStringLiteral("t:") + encoded(text);
    case ActionKind::TypeAltGr:
        return QStringLiteral("ta:") + encoded(text);
    case ActionKind::SetSelection:
        return QStringLiteral("set:%1,%2").arg(a).arg(b);
    case ActionKind::Find:
        return QStringLiteral("find:%1,%2,%3").arg(a).arg(b).arg(c);
    case ActionKind::LinkClick:
        return QStringLiteral("dbl");
    case ActionKind::Wrap:
        return QStringLiteral("wrap");
    case ActionKind::Clipboard:
        return QStringLiteral("clip:") + encoded(text);
    case ActionKind::Drag:
        // Drag and DragOut keep the way letter in text, unencoded; DragIn keeps it in text2 and
        // puts the encoded dragged text last, e.g. c 300, way "m", text "ab" gives
        // "dndin:300,m,ab".
        return QStringLiteral("dnd:%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(text);
    case ActionKind::DragOut:
        return QStringLiteral("dndout:%1,%2,%3").arg(a).arg(b).arg(text);
    case ActionKind::DragIn:
        return QStringLiteral("dndin:%1,%2,%3").arg(c).arg(text2, encoded(text));
    case ActionKind::Compose:
        return QStringLiteral("ime:%1,%2").arg(encoded(text), encoded(text2));
    }
    // Reached only for a kind value outside the enum.
    return {};
}

bool Action::fromToken(const QString &token, Action *action)
{
    Action a;
    // The first colon splits the token, and later colons stay in rest; encoded text never contains
    // one.
    const QString head = token.section(QLatin1Char(':'), 0, 0);
    const QString rest = token.section(QLatin1Char(':'), 1);
    // These two heads are compared as whole tokens, so "dbl:x" falls through to the final else and
    // fails.
    if (token == QLatin1String("dbl")) {
        a.kind = ActionKind::LinkClick;
    } else if (token == QLatin1String("wrap")) {
        a.kind = ActionKind::Wrap;
    } else if (head == QLatin1String("t") || head == QLatin1String("ta") || head == QLatin1String("clip")) {
        a.kind = head == QLatin1String("t") ? ActionKind::Type
            : head == QLatin1String("ta")   ? ActionKind::TypeAltGr
                                            : ActionKind::Clipboard;
        a.text = decoded(rest);
    } else if (head == QLatin1String("dnd") || head == QLatin1String("dndout") || head == QLatin1String("dndin")) {
        // Numbers, then the way of the drag; a dragged text last.
        const QStringList parts = rest.split(QLatin1Char(','));
        // The expected part counts: dnd has 3 numbers and a way (4 parts), dndout 2 and a way (3),
        // dndin 1, a way and the text (3). For "dndin:300,m,ab" that is ["300","m","ab"].
        const int numbers = head == QLatin1String("dnd") ? 3 : head == QLatin1String("dndout") ? 2 : 1;
        if (parts.size() != numbers + (head == QLatin1String("dndin") ? 2 : 1))
            return false;
        int n[3] = {0, 0, 0};
        // The number parts are joined again so that readNumbers can check them.
        if (!readNumbers(QStringList(parts.mid(0, numbers)).join(QLatin1Char(',')), numbers, n))
            return false;
        const QString way = parts.at(numbers);
        // m and c are valid for all three heads; k is valid only for dnd.
        if (way != QLatin1String("m") && way != QLatin1String("c") && (head != QLatin1String("dnd") || way != QLatin1String("k")))
            return false;
        if (head == QLatin1String("dndin")) {
            a.kind = ActionKind::DragIn;
            a.c = n[0];
            a.text2 = way;
            a.text = decoded(parts.at(2));
        } else {
            a.kind = head == QLatin1String("dnd") ? ActionKind::Drag : ActionKind::DragOut;
            a.a = n[0];
            a.b = n[1];
            a.c = n[2];
            a.text = way;
        }
    } else if (head == QLatin1String("ime")) {
        a.kind = ActionKind::Compose;
        // Exactly one comma is allowed; commas inside the two encoded texts appear as %2C.
        if (rest.count(QLatin1Char(',')) != 1)
            return false;
        a.text = decoded(rest.section(QLatin1Char(','), 0, 0));
        a.text2 = decoded(rest.section(QLatin1Char(','), 1));
    } else if (head == QLatin1String("set")) {
        a.kind = ActionKind::SetSelection;
        int n[2];
        if (!readNumbers(rest, 2, n))
            return false;
        a.a = n[0];
        a.b = n[1];
    } else if (head == QLatin1String("find")) {
        a.kind = ActionKind::Find;
        int n[3];
        if (!readNumbers(rest, 3, n))
            return false;
        a.a = n[0];
        a.b = n[1];
        a.c = n[2];
    } else if (head == QLatin1String("k")) {
        // "Right*1300" gives spec "Right" and repeat 1300. A repeat that is not a positive integer
        // rejects the token.
        QString spec = rest.section(QLatin1Char('*'), 0, 0);
        if (rest.contains(QLatin1Char('*'))) {
            bool ok = false;
            a.repeat = rest.section(QLatin1Char('*'), 1).toInt(&ok);
            if (!ok || a.repeat < 1)
                return false;
        }
        // Passes repeat until one strips nothing, so prefixes may come in any order, and a
        // repeated prefix only ORs the same flag again.
        for (bool found = true; found;) {
            found = false;
            for (const ModifierName &m : modifierNames) {
                if (spec.startsWith(QLatin1String(m.name))) {
                    a.mods |= m.modifier;
                    spec.remove(0, int(qstrlen(m.name)));
                    found = true;
                }
            }
        }
        for (const KeyName &k : keyNames)
            if (spec == QLatin1String(k.name))
                a.key = k.key;
        // A name not in keyNames leaves the key unknown, and the token is rejected.
        if (a.key == Qt::Key_unknown)
            return false;
    } else {
        return false;
    }
    *action = a;
    return true;
}

QString scriptOf(const QList<Action> &actions)
{
    QStringList tokens;
    for (const Action &a : actions)
        tokens << a.token();
    return tokens.join(QLatin1Char(' '));
}

QList<Action> actionsOf(const QString &script, bool *ok)
{
    QList<Action> out;
    if (ok)
        *ok = true;
    // Empty parts are skipped, so extra spaces do no harm; an empty script gives no actions, and
    // ok is true.
    for (const QString &token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Action a;
        if (!Action::fromToken(token, &a)) {
            if (ok)
                *ok = false;
            // One unreadable token discards the whole script.
            return {};
        }
        out << a;
    }
    return out;
}

// Alt never has a role, and the keypad flag is ignored. Ctrl picks the word or whole-text variant
// or no role; Shift matters only where tested, e.g. Shift+Delete is Cut, Shift+Insert is Paste,
// Ctrl+Shift+Z is Redo, and Ctrl+Shift+A is None.
KeyRole roleOf(Qt::Key key, Qt::KeyboardModifiers mods)
{
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const bool alt = mods & Qt::AltModifier;
    if (alt)
        return KeyRole::None;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ctrl ? KeyRole::None : KeyRole::Return;
    case Qt::Key_Backspace:
        return ctrl ? KeyRole::WordBackspace : KeyRole::Backspace;
    case Qt::Key_Delete:
        return ctrl ? KeyRole::WordDelete : shift ? KeyRole::Cut : KeyRole::Delete;
    case Qt::Key_Insert:
        return ctrl ? KeyRole::Copy : shift ? KeyRole::Paste : KeyRole::None;
    case Qt::Key_Left:
        return ctrl ? KeyRole::WordLeft : KeyRole::Left;
    case Qt::Key_Right:
        return ctrl ? KeyRole::WordRight : KeyRole::Right;
    case Qt::Key_Up:
        return ctrl ? KeyRole::None : KeyRole::Up;
    case Qt::Key_Down:
        return ctrl ? KeyRole::None : KeyRole::Down;
    case Qt::Key_PageUp:
        return ctrl ? KeyRole::None : KeyRole::PageUp;
    case Qt::Key_PageDown:
        return ctrl ? KeyRole::None : KeyRole::PageDown;
    case Qt::Key_Home:
        return ctrl ? KeyRole::TextStart : KeyRole::Home;
    case Qt::Key_End:
        return ctrl ? KeyRole::TextEnd : KeyRole::End;
    case Qt::Key_Tab:
        return ctrl || shift ? KeyRole::None : KeyRole::Tab;
    case Qt::Key_A:
        return ctrl && !shift ? KeyRole::SelectAll : KeyRole::None;
    case Qt::Key_Z:
        return !ctrl ? KeyRole::None : shift ? KeyRole::Redo : KeyRole::Undo;
    case Qt::Key_Y:
        return ctrl && !shift ? KeyRole::Redo : KeyRole::None;
    case Qt::Key_X:
        return ctrl && !shift ? KeyRole::Cut : KeyRole::None;
    case Qt::Key_C:
        return ctrl && !shift ? KeyRole::Copy : KeyRole::None;
    case Qt::Key_V:
        return ctrl && !shift ? KeyRole::Paste : KeyRole::None;
    default:
        return KeyRole::None;
    }
}

} // namespace notemodel
