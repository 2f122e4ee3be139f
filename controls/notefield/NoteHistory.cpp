#include "NoteHistory.h"

namespace platform {

void NoteHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    m_mergeOpen = false;
    m_groupDepth = 0;
    m_group = {};
}

void NoteHistory::record(const TextEdit &edit, const TextSelection &before, const TextSelection &after, Kind kind)
{
    m_redo.clear();
    if (m_groupDepth > 0) {
        m_group.edits.push_back(edit);
        m_group.after = after;
        return;
    }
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
    m_mergeOpen = typing;
}

void NoteHistory::beginGroup(const TextSelection &before)
{
    if (m_groupDepth++ == 0)
        m_group = {{}, before, before};
}

void NoteHistory::endGroup(const TextSelection &after)
{
    if (m_groupDepth == 0 || --m_groupDepth > 0)
        return;
    m_mergeOpen = false;
    if (m_group.edits.empty())
        return;
    m_group.after = after;
    m_undo.push_back(std::move(m_group));
    m_group = {};
}

bool NoteHistory::undo(NoteText &text, TextSelection *selection)
{
    m_mergeOpen = false;
    if (m_undo.empty())
        return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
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

} // namespace platform
