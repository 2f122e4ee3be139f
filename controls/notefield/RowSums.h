#pragma once
// Running sums of the rows of a field's lines (a Fenwick tree): a line's count changes in
// O(log n), and the row where a line starts, or the line at a row, is found in O(log n).

#include <QtGlobal>
#include <vector>

namespace controls {

class RowSums {
public:
    void assign(const std::vector<int> &values);
    void add(int index, int delta);
    // Rows of the lines before index.
    qint64 before(int index) const;
    qint64 total() const { return m_total; }
    // The line that holds a row (the last line for rows past the end).
    int lineAt(qint64 row) const;
    int size() const { return int(m_tree.size()) - 1; }

private:
    std::vector<qint64> m_tree{0};
    qint64 m_total = 0;
};

} // namespace controls
