#pragma once
// The undo history of a note field: each step holds the replaces it made and the selection
// before and after it. Typed characters that follow each other merge into one step.

#include "NoteText.h"

#include <vector>

namespace platform {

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

    void clear();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // Records a replace already made in the text. A typed character merges into the step before
    // when that was typing that ended where it goes and nothing came in between.
    void record(const TextEdit &edit, const TextSelection &before, const TextSelection &after, Kind kind);
    // Something other than typing happened (a caret move, a click, a new selection).
    void breakMerge() { m_mergeOpen = false; }

    // Replaces recorded between these two make one step.
    void beginGroup(const TextSelection &before);
    void endGroup(const TextSelection &after);

    // Undoes or redoes one step in the text; gives the selection to show, or false when there
    // was none.
    bool undo(NoteText &text, TextSelection *selection);
    bool redo(NoteText &text, TextSelection *selection);

private:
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

} // namespace platform
