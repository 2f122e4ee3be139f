#pragma once
// The undo history of a note field: each step holds the replaces it made and the selection
// before and after it. Typed characters that follow each other merge into one step.

#include "NoteText.h"

#include <functional>
#include <vector>

namespace controls {

struct TextSelection {
    TextPos anchor;
    TextPos caret;
    friend bool operator==(const TextSelection &a, const TextSelection &b) { return a.anchor == b.anchor && a.caret == b.caret; }
};

// One replace: at `at`, `removed` was taken out and `inserted` put in, each kept as its lines (at
// least one), so that undoing the removal of a million lines puts the same lines back.
struct TextEdit {
    TextPos at;
    QStringList removed;
    QStringList inserted;
};

class NoteHistory {
public:
    enum class Kind { Typing, Other };

    // Empties the history. Inside an edit group that includes what the group recorded so far:
    // the group stays open, and what it records from here on is its step.
    void clear();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // Records a replace already made in the text. A typed character merges into the step before
    // when that was typing that ended where it goes and nothing came in between.
    void record(const TextEdit &edit, const TextSelection &before, const TextSelection &after, Kind kind);
    // Something other than typing happened (a caret move, a click, a new selection).
    void breakMerge() { m_mergeOpen = false; }

    // Whether an edit group is open (see EditTransaction).
    bool inGroup() const { return m_groupDepth > 0; }

    // Undoes or redoes one step in the text; gives the selection to show, or false when there
    // was none.
    bool undo(NoteText &text, TextSelection *selection);
    bool redo(NoteText &text, TextSelection *selection);

private:
    friend class EditTransaction;
    void openGroup(const TextSelection &before);
    // True when this closed the outermost group.
    bool closeGroup(const TextSelection &after);

    struct Step {
        std::vector<TextEdit> edits;
        TextSelection before;
        TextSelection after;
    };
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    bool m_mergeOpen = false;
    int m_groupDepth = 0;
    Step m_group;
};

// An edit group for as long as it lives: the replaces recorded meanwhile are one undo step, and a
// group opened inside another is part of it. The depth is counted here only, in the history.
// When the outermost group closes, the selection it leaves is the step's last, and its owner is
// told (a field then announces the caret and the change once).
class EditTransaction {
public:
    using Selection = std::function<TextSelection()>;
    using Closed = std::function<void()>;
    EditTransaction(NoteHistory &history, Selection selection, Closed closed = {});
    ~EditTransaction();
    EditTransaction(const EditTransaction &) = delete;
    EditTransaction &operator=(const EditTransaction &) = delete;

private:
    NoteHistory &m_history;
    Selection m_selection;
    Closed m_closed;
};

} // namespace controls
