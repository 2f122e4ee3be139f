// What a change of the text does to the pieces: an edit inside one line keeps that line's other
// pieces with their layouts; lines that come or go move the lines behind them, and their rows.
#include "NotePieces.h"

namespace controls {

void NotePieces::textChanged(const TextChange &change, int *placeLine, int *placePiece)
{
    ensureMetrics();
    // The composed text stood at a place of the text before.
    clearPreedit();
    const int first = change.firstLine;
    if (change.linesRemoved == 1 && change.linesInserted == 1) {
        const QString &text = m_text.line(first);
        auto found = m_boxes.find(first);
        if (found != m_boxes.end()) {
            std::vector<Piece> &pieces = found->second.pieces;
            const int c0 = change.fromColumn;
            const int c1 = change.removedToColumn;
            const int delta = change.insertedToColumn - change.removedToColumn;
            const auto lastStartingBefore = [&](int column, bool orAt) {
                int index = 0;
                for (int p = 0; p < int(pieces.size()); ++p) {
                    if (pieces[p].start < column || (orAt && pieces[p].start == column))
                        index = p;
                }
                return index;
            };
            const int firstPiece = lastStartingBefore(c0, true);
            const int lastPiece = c1 > c0 ? std::max(firstPiece, lastStartingBefore(c1, false)) : firstPiece;
            Piece merged;
            merged.start = pieces[firstPiece].start;
            merged.length = pieces[lastPiece].start + pieces[lastPiece].length + delta - merged.start;
            std::vector<Piece> rebuilt;
            for (int p = 0; p < firstPiece; ++p)
                rebuilt.push_back(std::move(pieces[p]));
            if (text.size() <= PieceLength) {
                rebuilt.clear();
                merged.start = 0;
                merged.length = int(text.size());
                rebuilt.push_back(std::move(merged));
            } else if (merged.length > 2 * PieceLength) {
                for (const auto &[start, length] : pieceRanges(QStringView(text).mid(merged.start, merged.length))) {
                    Piece cut;
                    cut.start = merged.start + start;
                    cut.length = length;
                    rebuilt.push_back(std::move(cut));
                }
            } else if (merged.length > 0) {
                // An edit that empties a piece of a long line drops it: pieces after it hold the
                // line's text, and an empty one would be a row that the caret cannot leave.
                rebuilt.push_back(std::move(merged));
            }
            const int changedPiece = text.size() <= PieceLength ? 0 : firstPiece;
            if (text.size() > PieceLength) {
                for (int p = lastPiece + 1; p < int(pieces.size()); ++p) {
                    pieces[p].start += delta;
                    rebuilt.push_back(std::move(pieces[p]));
                }
            }
            for (Piece &piece : rebuilt) {
                // A piece laid out before keeps its rows; a new one is estimated.
                if (!piece.layout && !piece.endKnown)
                    piece.rows = estimatedRows(piece.length);
            }
            pieces = std::move(rebuilt);
            // The pieces behind the changed one start where its rows end once it is laid out
            // again; until then they are not sure.
            Box &changed = found->second;
            changed.settled = std::min(changed.settled, changedPiece);
            // With word wrap the last row of the piece before ends where the text behind it no
            // longer fit: a change near the start of this piece may let more of it in.
            if (m_wrap && changedPiece > 0 && changedPiece < int(pieces.size())
                && c0 - pieces[changedPiece].start <= LongRun) {
                Piece &before = pieces[changedPiece - 1];
                before.layout.reset();
                before.endKnown = false;
                changed.settled = std::min(changed.settled, changedPiece - 1);
            }
            // A character typed at a piece's edge, a mark behind its base, keeps them together.
            keepCharacterWhole(first, changedPiece + 1, *placeLine, placePiece);
            keepCharacterWhole(first, changedPiece, *placeLine, placePiece);
            if (*placeLine == first)
                *placePiece = std::min(*placePiece, int(pieces.size()) - 1);
            recountLine(first);
        } else if (m_wrap) {
            setLineRows(first, estimatedRows(text.size()));
        }
        if (m_widestValid && !m_wrap) {
            // The line's pieces keep their widths; only the edited one is measured again.
            qreal width = 0;
            if (m_boxes.count(first)) {
                for (int p = 0; p < int(m_boxes[first].pieces.size()); ++p)
                    width += pieceWidth(first, p);
            } else {
                width = estimatedWidth(text);
            }
            m_widest = std::max(m_widest, width);
        }
        return;
    }
    // Lines came or went: the boxes behind move with their lines.
    const int removedEnd = first + change.linesRemoved;
    const int shift = change.linesInserted - change.linesRemoved;
    std::map<int, Box> moved;
    for (auto it = m_boxes.lower_bound(first); it != m_boxes.end();) {
        if (it->first >= removedEnd)
            moved.emplace(it->first + shift, std::move(it->second));
        it = m_boxes.erase(it);
    }
    m_boxes.merge(moved);
    if (!m_lineRows.empty()) {
        m_lineRows.erase(m_lineRows.begin() + first, m_lineRows.begin() + std::min<std::size_t>(removedEnd, m_lineRows.size()));
        std::vector<int> added;
        for (int i = first; i < first + change.linesInserted; ++i) {
            added.push_back(estimatedRows(m_text.line(i).size()));
            if (m_widestValid && !m_wrap)
                m_widest = std::max(m_widest, estimatedWidth(m_text.line(i)));
        }
        m_lineRows.insert(m_lineRows.begin() + first, added.begin(), added.end());
    }
    m_sumsValid = false;
    if (*placeLine >= removedEnd) {
        *placeLine += shift;
    } else if (*placeLine >= first) {
        *placeLine = std::min(*placeLine, first + change.linesInserted - 1);
        *placePiece = 0;
    }
}

} // namespace controls
