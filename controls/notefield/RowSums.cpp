/*
 * Keeps per-line row counts in a one-based Fenwick tree plus a total: assign builds it in one
 * pass, add changes one count, before sums a prefix and lineAt descends the tree to the line
 * holding a row.
 */
#include "RowSums.h"

namespace controls {

void RowSums::assign(const std::vector<int> &values)
{
    const std::size_t n = values.size();
    m_tree.assign(n + 1, 0);
    m_total = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        m_tree[i] += values[i - 1];
        m_total += values[i - 1];
        // ~i + 1 is -i, so i & -i is i's lowest set bit; for example, i = 6 passes its sum on to
        // 8.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void RowSums::add(int index, int delta)
{
    m_total += delta;
    for (std::size_t i = std::size_t(index) + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

qint64 RowSums::before(int index) const
{
    qint64 sum = 0;
    for (std::size_t i = std::size_t(index); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    return sum;
}

int RowSums::lineAt(qint64 row) const
{
    // The largest count of lines whose rows end at or before the row.
    const std::size_t n = m_tree.size() - 1;
    std::size_t position = 0;
    std::size_t step = 1;
    while (step * 2 <= n)
        step *= 2;
    for (; step > 0; step /= 2) {
        if (position + step <= n && m_tree[position + step] <= row) {
            position += step;
            row -= m_tree[position];
        }
    }
    // Rows past the end give the last line, and an empty tree gives 0.
    return int(std::min(position, n > 0 ? n - 1 : 0));
}

} // namespace controls
