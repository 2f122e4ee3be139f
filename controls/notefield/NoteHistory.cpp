/*
 * Keeps undo and redo stacks of steps, each a list of text edits with the selection before and
 * after them. record pushes a step and empties redo, merging a one-line typing insert into the
 * step before when it continues it. Between openGroup and the matching closeGroup, which nest and
 * are paired by EditTransaction's constructor and destructor, edits gather into one step that is
 * pushed, if it holds any edit, when the outermost group closes. undo replays a step's edits
 * backwards, putting the removed lines back, and redo replays them forwards.
 */
#include "NoteHistory.h"

namespace controls {

void NoteHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_mergeOpen = false;
    // An open group goes on from the selection its last edit left.
    m_group = {{}, m_group.after, m_group.after};
}

void NoteHistory::record(const TextEdit &edit, const TextSelection &before, const TextSelection &after, Kind kind)
{
    m_redo.clear();
    if (m_groupDepth > 0) {
        m_group.edits.push_back(edit);
        m_group.after = after;
        return;
    }
    // Typing "c" right after a typed "ab" that ends where "c" goes grows that step to "abc", if
    // the new edit removes nothing.
    const bool typing = kind == Kind::Typing && edit.inserted.size() == 1;
    const bool removesNothing = edit.removed.size() == 1 && edit.removed.constFirst().isEmpty();
    if (typing && m_mergeOpen && !m_undo.empty() && removesNothing) {
        Step &last = m_undo.back();
        TextEdit &previous = last.edits.back();
        if (last.edits.size() == 1 && previous.inserted.size() == 1
            && NoteText::endOf(previous.at, previous.inserted) == edit.at) {
            previous.inserted.first() += edit.inserted.constFirst();
            last.after = after;
            return;
        }
    }
    m_undo.push_back({{edit}, before, after});
    // Merging stays open only after typing; any other edit, a group, undo, redo or clear closes
    // it.
    m_mergeOpen = typing;
}

void NoteHistory::openGroup(const TextSelection &before)
{
    if (m_groupDepth++ == 0)
        m_group = {{}, before, before};
}

bool NoteHistory::closeGroup(const TextSelection &after)
{
    if (--m_groupDepth > 0)
        return false;
    m_mergeOpen = false;
    if (!m_group.edits.empty()) {
        m_group.after = after;
        m_undo.push_back(std::move(m_group));
    }
    m_group = {};
    return true;
}

bool NoteHistory::undo(NoteText &text, TextSelection *selection)
{
    m_mergeOpen = false;
    if (m_undo.empty())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    // Last edit first, so each is undone on the text it left behind.
    for (auto edit = step.edits.rbegin(); edit != step.edits.rend(); ++edit)
        text.replaceLines(edit->at, NoteText::endOf(edit->at, edit->inserted), edit->removed);
    *selection = step.before;
    m_redo.push_back(std::move(step));
    return true;
}

bool NoteHistory::redo(NoteText &text, TextSelection *selection)
{
    m_mergeOpen = false;
    if (m_redo.empty())
        return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    for (const TextEdit &edit : step.edits)
        text.replaceLines(edit.at, NoteText::endOf(edit.at, edit.removed), edit.inserted);
    *selection = step.after;
    m_undo.push_back(std::move(step));
    return true;
}

EditTransaction::EditTransaction(NoteHistory &history, Selection selection, Closed closed)
    : m_history(history), m_selection(std::move(selection)), m_closed(std::move(closed))
{
    m_history.openGroup(m_selection());
}

EditTransaction::~EditTransaction()
{
    if (m_history.closeGroup(m_selection()) && m_closed)
        m_closed();
}

} // namespace controls
