#pragma once
// Drives a real note field with user actions and holds it against the model after every one.

#include "FieldActions.h"
#include "NoteModel.h"
#include "NoteField.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRect>
#include <QMetaObject>
#include <QPoint>
#include <QStringList>

namespace notemodel {

// How a run begins: the starting text, the field's settings, and whether the field stands
// alone or in the main window (by its name there). Written as "start=case1 wrap=1 max=+40
// returns=0 window=Rich1", where max=+N leaves room for N characters more than the start.
struct RunSetup {
    QString start = QStringLiteral("empty");
    bool wordWrap = false;
    int maxLength = 0;
    bool wantReturns = true;
    QString window;

    QString toString() const;
    static bool parse(const QString &text, RunSetup *setup);
};

// What the main window adds around one of its fields.
class FieldWindow {
public:
    virtual ~FieldWindow() = default;
    // Whether the window takes the key before the field, asked before it is pressed.
    virtual bool takesKey(Qt::Key key, Qt::KeyboardModifiers mods, const NoteModel &model) = 0;
    // Puts the focus back into the field after the window took a key.
    virtual void refocus() = 0;
    // One search step for the text, as the search box starts it.
    virtual void search(const QString &text) = 0;
    virtual bool searchHitActive() const = 0;
    // What was handed to the shell or the browser since the last call.
    virtual QStringList takeStarted() = 0;
};

class FieldRun {
public:
    FieldRun(controls::NoteField *field, const RunSetup &setup, FieldWindow *window = nullptr);
    ~FieldRun();
    FieldRun(const FieldRun &) = delete;
    FieldRun &operator=(const FieldRun &) = delete;

    // The field holds this text now, freshly loaded; the clipboard is given a known text.
    void begin(const ModelText &loaded);
    // Each returns what differed, or an empty text when the field and the model agree.
    QString apply(const Action &action);
    QString check() const;
    // Undo until the field has nothing left to undo; the loaded text must be back.
    QString undoAll();

    const NoteModel &model() const { return m_model; }
    // The window connects this before its own double-click handler.
    void recordWordSelection();
    // Another field, shown beside this one, that drags go to and come from.
    void setOtherField(controls::NoteField *other) { m_other = other; }

private:
    QString applyKey(Qt::Key key, Qt::KeyboardModifiers mods);
    QString applyWindowKey(Qt::Key key, Qt::KeyboardModifiers mods);
    QString layoutMove(KeyRole role, bool shift, Qt::Key key, Qt::KeyboardModifiers mods);
    QString typeText(const QString &text, Qt::KeyboardModifiers mods);
    QString setSelection(int start, int length);
    QString find(int line, int column, int length);
    QString linkClick();
    QString dragWithin(int start, int length, int at, const QString &way);
    QString dragOut(int start, int length, const QString &way);
    QString dragIn(int at, const QString &way, const QString &text);
    QString compose(const QString &preedit, const QString &commit);
    void settleAfterDoubleClick();
    // Waits where a press at a point would be the second click of a double click.
    void settleBeforePress(QWidget *widget, QPoint at);
    // A press at a point, a move far enough to start a drag (none for a click), a release.
    void pressAndDrag(controls::NoteField *field, QPoint at, bool drag);
    // Empty when the caret's rectangle lies in the viewport.
    QString caretInView(const QString &what);
    // The change events since the action began: one at least when the text changed, none
    // for an action that edits nothing (a move, a selection, a copy).
    QString checkChangeEvents(const ModelText &before, bool edits) const;
    ModelText fieldText() const;
    Selection fieldSelection() const;
    int snapped(int position) const;

    controls::NoteField *m_field;
    controls::NoteField *m_other = nullptr;
    RunSetup m_setup;
    FieldWindow *m_window;
    NoteModel m_model;
    ModelText m_loaded;
    QString m_searchText;
    int m_lastHit = -1; // where the search's last hit starts: the next one follows it
    int m_changes = 0;
    bool m_wordRecorded = false;
    Selection m_word;
    bool m_wordUnderPointer = false;
    QPoint m_clickPoint;
    QHash<int, QRect> m_boxesBefore; // positions near the caret and their characters' boxes
    int m_characterBefore = 0;
    QElapsedTimer m_lastDoubleClick;
    QPoint m_lastDoubleClickAt;
    QElapsedTimer m_lastPress; // the last press of a drag or a click inside the selection
    QPoint m_lastPressAt;
    const QWidget *m_lastPressOn = nullptr;
    QList<QMetaObject::Connection> m_connections;
};

// Applies the actions one by one and then undoes everything.
struct RunFailure {
    int index = -1; // the action that failed; the number of actions for the final undo
    QString message;
    bool failed() const { return index >= 0; }
};
RunFailure runActions(FieldRun &run, const QList<Action> &actions);

// The lines as the site file stores them.
QStringList siteFileLines(const QStringList &lines);

// A double click of the left button on the widget, with every event a real one brings.
void doubleClick(QWidget *widget, const QPoint &at);

// A compact description of two texts' first difference.
QString firstDifference(const QString &field, const QString &model);
// A piece of text in quotes with its breaks, tabs and other invisible characters written out.
QString shown(const QString &text);

} // namespace notemodel
