#pragma once
// Lines for the in-window log while it is hidden. Each line put into the log's text view costs a
// step of its layout, and a start writes dozens, every key typed in a field one more; hidden,
// they wait here until the log is opened or read.

#include <QStringList>


// The log keeps its newest lines up to this many.
inline constexpr int LogLineLimit = 50000;

class PendingLog
{
public:
    void add(const QString &line)
    {
        m_lines << line;
        // Dropped in batches, not one line at a time from the front.
        if (m_lines.size() >= 2 * LogLineLimit)
            m_lines.remove(0, m_lines.size() - LogLineLimit);
    }

    bool isEmpty() const { return m_lines.isEmpty(); }

    // The waiting lines, oldest first, no more than the log keeps; none wait afterwards.
    QStringList take()
    {
        const QStringList lines = after({});
        m_lines.clear();
        return lines;
    }

    // The log as it will read once the waiting lines are in: `shown` with them after it.
    QStringList after(QStringList shown) const
    {
        shown += m_lines;
        if (shown.size() > LogLineLimit)
            shown.remove(0, shown.size() - LogLineLimit);
        return shown;
    }

private:
    QStringList m_lines;
};
