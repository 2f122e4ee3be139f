/*
 * Implements NoteModel's expected outcome of each action. Every change of text goes through edit,
 * which records an undo step and decides whether typing joins the previous step. The Merge state
 * is Open right after typing, becomes Maybe when an idle action follows, and Closed after anything
 * else. Text that comes in is made plain by incoming, fitted to the code page, and cut to room()
 * when maxLength is set. undo takes the field's state after its own undo to settle how many of the
 * possibly joined typed steps were taken back.
 */
#include "NoteModel.h"
#include "AnsiStandIns.h"

#include <QTextBoundaryFinder>

namespace notemodel {

void NoteModel::load(const ModelText &loaded)
{
    text = loaded;
    sel = {};
    m_undo.clear();
    m_redo.clear();
    m_merge = Merge::Closed;
}

// An empty edit changes nothing and counts as idle. The caret lands after the inserted text
// counted with breaks as two, and any edit clears redo.
void NoteModel::edit(int from, int to, const QString &inserted, bool typing)
{
    if (from == to && inserted.isEmpty()) {
        idle();
        return;
    }
    Step step{text, text, sel, sel, typing, false};
    text.replace(from, to, inserted);
    const int caret = from + windowsLength(inserted);
    sel = {caret, caret};
    step.after = text;
    step.selAfter = sel;
    m_redo.clear();
    // A typed character joins the typing before it when it goes where that ended.
    const bool follows = typing && !m_undo.isEmpty() && m_undo.last().typing && step.selBefore.length() == 0
        && m_undo.last().selAfter == step.selBefore;
    // Open extends the last step; Maybe starts a new step marked maybeMerged, for undo to settle.
    if (follows && m_merge == Merge::Open) {
        m_undo.last().after = step.after;
        m_undo.last().selAfter = step.selAfter;
    } else {
        step.maybeMerged = follows && m_merge == Merge::Maybe;
        m_undo << step;
    }
    m_merge = typing ? Merge::Open : Merge::Closed;
}

void NoteModel::idle()
{
    // Closed stays Closed; only an open run of typing becomes uncertain.
    if (m_merge == Merge::Open)
        m_merge = Merge::Maybe;
}

QString NoteModel::incoming(const QString &text) const
{
    QString plain = withPlainBreaks(text);
    // Without Return only the text before the first break is kept, e.g. "a\nb" becomes "a".
    if (!wantReturns)
        plain = plain.section(QLatin1Char('\n'), 0, 0);
    return plain;
}

QString NoteModel::fitted(const QString &text) const { return ansiOnly ? platform::fitToAnsi(text).text : text; }

bool NoteModel::type(const QString &given)
{
    const QString typed = fitted(incoming(given));
    // maxLength 0 means no limit; typed text that does not fit is idle.
    if (typed.isEmpty() || (maxLength > 0 && windowsLength(typed) > room())) {
        idle();
        return false;
    }
    // Text with a break is never typing, so it cannot join the steps around it.
    edit(sel.start(), sel.end(), typed, !typed.contains(QLatin1Char('\n')));
    return true;
}

bool NoteModel::lineBreak()
{
    // A break needs room for 2, its CR and LF.
    if (!wantReturns || (maxLength > 0 && room() < 2)) {
        idle();
        return false;
    }
    edit(sel.start(), sel.end(), QStringLiteral("\n"), false);
    return true;
}

void NoteModel::backspace()
{
    if (sel.length() > 0)
        removeSelection();
    else
        edit(text.previousCodePoint(sel.caret), sel.caret, QString(), false);
}

void NoteModel::deleteForward()
{
    if (sel.length() > 0)
        removeSelection();
    else
        edit(sel.caret, text.nextGrapheme(sel.caret), QString(), false);
}

void NoteModel::wordBackspace()
{
    if (sel.length() > 0)
        removeSelection();
    else
        edit(text.previousWord(sel.caret), sel.caret, QString(), false);
}

void NoteModel::wordDelete()
{
    if (sel.length() > 0)
        removeSelection();
    else
        edit(sel.caret, text.nextWord(sel.caret), QString(), false);
}

void NoteModel::copy()
{
    // An empty selection leaves the clipboard as it was.
    if (sel.length() > 0)
        clipboard = selectedText();
    idle();
}

void NoteModel::cut()
{
    if (sel.length() == 0) {
        idle();
        return;
    }
    clipboard = selectedText();
    removeSelection();
}

// E.g. maxLength 5, text length 3 and no selection give room 2; "ab\nc" keeps "a" (1) and "b" (2),
// then the break would make 4, so "ab" is pasted.
QString NoteModel::pasteable(const QString &text) const
{
    QString pasted = incoming(text);
    if (maxLength > 0) {
        // Cut to what fits, whole characters only, each counted as the field keeps it (a break
        // counting two).
        const int fits = room();
        int used = 0;
        int keep = 0;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, pasted);
        while (keep < pasted.size()) {
            int next = int(characters.toNextBoundary());
            // Guards against the finder giving no boundary further on: the rest counts as one
            // piece.
            if (next <= keep)
                next = int(pasted.size());
            used += windowsLength(fitted(pasted.mid(keep, next - keep)));
            if (used > fits)
                break;
            keep = next;
        }
        pasted.truncate(keep);
    }
    return fitted(pasted);
}

void NoteModel::paste()
{
    const QString pasted = pasteable(clipboard);
    // A non-empty clipboard whose pasteable part is empty still goes to edit, which then only
    // removes the selection or is idle.
    if (clipboard.isEmpty()) {
        idle();
        return;
    }
    edit(sel.start(), sel.end(), pasted, false);
}

void NoteModel::dropMove(int at)
{
    const int start = sel.start();
    const int end = sel.end();
    // Landing anywhere from the selection's start to its end, edges included, is idle.
    if (sel.length() == 0 || (at >= start && at <= end)) {
        idle();
        return;
    }
    const QString moved = selectedText();
    removeSelection();
    // Positions behind the dragged text come forward by its length.
    const int target = at > end ? at - (end - start) : at;
    edit(target, target, moved, false);
    // The two edits are one undo step.
    const Step inserted = m_undo.takeLast();
    // The removal step keeps its before and takes the insertion's after.
    m_undo.last().after = inserted.after;
    m_undo.last().selAfter = inserted.selAfter;
}

bool NoteModel::dropText(int at, const QString &dropped)
{
    // The caret goes where the text lands; what fits goes in there as one step, which gives
    // the selection before the drop back.
    const Selection before = sel;
    sel = {at, at};
    m_merge = Merge::Closed;
    const QString pasted = pasteable(dropped);
    // Nothing fitting counts as success only when nothing was dropped.
    if (pasted.isEmpty())
        return dropped.isEmpty();
    edit(at, at, pasted, false);
    // Undo then gives back the selection held before the drop and not the caret set at the landing
    // point.
    m_undo.last().selBefore = before;
    // False when the pasted text was cut short or fitted to the code page.
    return pasted == withPlainBreaks(dropped);
}

void NoteModel::selectAll()
{
    const Selection all{0, text.length()};
    if (all == sel) {
        idle();
        return;
    }
    sel = all;
    m_merge = Merge::Closed;
}

bool NoteModel::undo(const ModelText &fieldText, const Selection &fieldSel)
{
    if (m_undo.isEmpty()) {
        idle();
        return false;
    }
    // Steps typed one after the other, where the field may have joined them: as many as it
    // took back. The text tells, or where a typed character gave the same text again, the
    // selection.
    QList<Step> candidates{m_undo.last()};
    // With steps A, then B and C each maybeMerged, the candidates are C, B+C and A+B+C; the chain
    // stops at a step that is not maybeMerged.
    for (qsizetype k = m_undo.size() - 2; k >= 0 && candidates.last().maybeMerged; --k) {
        const Step &earlier = m_undo.at(k);
        const Step &latest = m_undo.last();
        candidates << Step{earlier.before, latest.after, earlier.selBefore, latest.selAfter, true, earlier.maybeMerged};
    }
    qsizetype taken = 0;
    const auto find = [&](bool withSelection) {
        for (qsizetype n = 0; n < candidates.size(); ++n)
            if (candidates.at(n).before == fieldText && (!withSelection || candidates.at(n).selBefore == fieldSel))
                return n;
        return qsizetype(-1);
    };
    // A match on text and selection comes first, then on text alone; with neither, the last step
    // alone is taken.
    if (const qsizetype n = find(true); n >= 0)
        taken = n;
    else if (const qsizetype n = find(false); n >= 0)
        taken = n;
    Step step = candidates.at(taken);
    // Removes the taken step together with every step joined into it, e.g. three steps when taken
    // is 2.
    m_undo.remove(m_undo.size() - 1 - taken, taken + 1);
    step.maybeMerged = false;
    text = step.before;
    sel = step.selBefore;
    m_redo << step;
    m_merge = Merge::Closed;
    return true;
}

bool NoteModel::redo()
{
    if (m_redo.isEmpty()) {
        idle();
        return false;
    }
    const Step step = m_redo.takeLast();
    text = step.after;
    sel = step.selAfter;
    m_undo << step;
    m_merge = Merge::Closed;
    return true;
}

void NoteModel::moveTo(int caret, bool extend)
{
    // Without extend the anchor follows the caret and the selection collapses.
    const Selection moved{extend ? sel.anchor : caret, caret};
    if (moved == sel) {
        idle();
        return;
    }
    sel = moved;
    m_merge = Merge::Closed;
}

void NoteModel::select(const Selection &selection)
{
    sel = selection;
    m_merge = Merge::Closed;
}

void NoteModel::setSelection(int start, int length)
{
    // Both ends are normalized, so a position between a break's CR and LF stands before the break.
    sel = {text.normalized(start), text.normalized(start + length)};
    m_merge = Merge::Closed;
}

} // namespace notemodel
