#pragma once
// What a note field should hold after each user action: its text, anchor and caret, the
// clipboard and the undo and redo steps. Moves that depend on the layout are decided by the
// caller, which hands the new caret in.

#include "ModelText.h"

#include <QList>

namespace notemodel {

struct Selection {
    int anchor = 0;
    int caret = 0;
    int start() const { return qMin(anchor, caret); }
    int end() const { return qMax(anchor, caret); }
    int length() const { return end() - start(); }
    bool operator==(const Selection &o) const { return anchor == o.anchor && caret == o.caret; }
    bool operator!=(const Selection &o) const { return !(*this == o); }
};

class NoteModel {
public:
    ModelText text;
    Selection sel;
    QString clipboard;
    int maxLength = 0;
    bool wantReturns = true;
    // The field keeps only what the site file's code page holds: what comes in is fitted first.
    bool ansiOnly = false;

    // A fresh text: caret at the start, no history.
    void load(const ModelText &loaded);

    // What the field makes of a text that comes in: breaks plain, the first line only without
    // Return; and its characters fitted to the code page where the field keeps only those.
    QString incoming(const QString &text) const;
    QString fitted(const QString &text) const;

    // Typing one character (or a surrogate pair): false when it does not fit.
    bool type(const QString &typed);
    bool lineBreak();
    void backspace();
    void deleteForward();
    void wordBackspace();
    void wordDelete();
    void cut();
    void copy();
    void paste();
    void selectAll();
    // What a paste or a drop puts in: breaks made plain, the first line only without Return,
    // cut to the room left once the selection is gone, characters as the field keeps them.
    QString pasteable(const QString &text) const;
    // The selection dragged within the field to a position: moved there as one undo step, or
    // nothing where it lands on itself.
    void dropMove(int at);
    // Text dropped at a position (copied within the field, or from elsewhere); false where not
    // all of it went in.
    bool dropText(int at, const QString &text);
    // The field undid a step and now holds fieldText and fieldSel: which steps that were typed
    // one after the other it took as one is settled here where the rules leave it open.
    bool undo(const ModelText &fieldText, const Selection &fieldSel);
    bool redo();
    bool canUndo() const { return !m_undo.isEmpty(); }
    int undoCount() const { return int(m_undo.size()); }

    // Caret moves: the new caret; extend keeps the anchor.
    void moveTo(int caret, bool extend);
    void setSelection(int start, int length);
    // A selection that the field made and the caller has checked.
    void select(const Selection &selection);
    // Something happened that changed nothing; whether it ends a run of typing is left open.
    void idle();

    QString selectedText() const { return text.between(sel.start(), sel.end()); }

private:
    struct Step {
        ModelText before;
        ModelText after;
        Selection selBefore;
        Selection selAfter;
        bool typing = false;
        // Typed right after another typed step with only idle actions between: the field may
        // have taken both as one.
        bool maybeMerged = false;
    };
    enum class Merge { Closed, Open, Maybe };

    void edit(int from, int to, const QString &inserted, bool typing);
    void removeSelection() { edit(sel.start(), sel.end(), QString(), false); }
    // Room left for input once the selection is gone.
    int room() const { return maxLength - (text.length() - sel.length()); }

    QList<Step> m_undo;
    QList<Step> m_redo;
    Merge m_merge = Merge::Closed;
};

} // namespace notemodel
