#pragma once
// The user actions of the model test, written as short tokens so that a failing run can be
// printed, shortened and replayed as a case of its own:
//   k:S+C+Right*1300   a key with modifiers (S Shift, C Ctrl, A Alt, KP keypad), repeated
//   t:ab%C3%A4         characters typed one by one (percent-encoded UTF-8); ta: with AltGr
//   set:120,15         setSelection(start, length), clamped to the text
//   find:3,4,7         the search selects 7 characters from column 4 of line 3
//   dbl                a double click on the caret's place, then the link finder's selection
//   wrap               word wrap switched
//   clip:%0D%0Ax       another program puts text on the clipboard
//   dnd:120,15,300,m   setSelection(120, 15), then the mouse drags it to position 300 of the
//                      same field: m moves, c copies (Ctrl), k only clicks inside the selection
//   dndout:120,15,m    the selection dragged into another field (m moves, c copies)
//   dndin:300,m,ab     another field's text "ab" (percent-encoded) dragged to position 300
//   ime:ab,abc         an input method composes "ab" at the caret, then commits "abc" (percent-
//                      encoded; an empty commit cancels the composing)

#include <QList>
#include <QString>
#include <Qt>

namespace notemodel {

enum class ActionKind { Key, Type, TypeAltGr, SetSelection, Find, LinkClick, Wrap, Clipboard, Drag, DragOut, DragIn, Compose };

struct Action {
    ActionKind kind = ActionKind::Key;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers mods;
    int repeat = 1;
    QString text;
    QString text2;
    int a = 0;
    int b = 0;
    int c = 0;

    static Action keyPress(Qt::Key key, Qt::KeyboardModifiers mods = {}, int repeat = 1);
    QString token() const;
    // False when the token cannot be read.
    static bool fromToken(const QString &token, Action *action);
};

QString scriptOf(const QList<Action> &actions);
// An unreadable token gives no actions and sets ok false.
QList<Action> actionsOf(const QString &script, bool *ok = nullptr);

// What a key does in a field.
enum class KeyRole {
    None,
    Return,
    Backspace,
    Delete,
    WordBackspace,
    WordDelete,
    Left,
    Right,
    WordLeft,
    WordRight,
    Up,
    Down,
    PageUp,
    PageDown,
    Home,
    End,
    TextStart,
    TextEnd,
    SelectAll,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    Tab,
};
KeyRole roleOf(Qt::Key key, Qt::KeyboardModifiers mods);

} // namespace notemodel
