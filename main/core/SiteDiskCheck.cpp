#include "SiteDiskCheck.h"
#include "AnsiTextFile.h"

#include <QHash>

namespace sitedisk {

quint64 linesHash(const QStringList &lines)
{
    // Seeded with the count and combined in order: moved, split or joined lines give another
    // value.
    size_t hash = qHash(lines.size());
    for (const QString &line : lines)
        hash = qHashMulti(hash, line, line.size());
    return hash;
}

namespace {

// The file's stamp as it is now; the hash is the caller's to fill in.
Known stampedNow(const QString &path)
{
    Known known;
    known.valid = true;
    known.stamp = platform::fileStamp(path);
    return known;
}

} // namespace

Known knownAs(const QString &path, const QStringList &lines)
{
    Known known = stampedNow(path);
    known.hash = linesHash(lines);
    return known;
}

std::future<Known> knownAsLater(const QString &path, const QStringList &lines)
{
    return std::async(std::launch::async, [known = stampedNow(path), lines]() mutable {
        known.hash = linesHash(lines);
        return known;
    });
}

bool changedSince(const QString &path, Known &known)
{
    if (!known.valid)
        return false;
    const platform::FileStamp now = platform::fileStamp(path);
    if (now == known.stamp)
        return false;
    if (!now.exists)
        return false;
    if (!known.stamp.exists)
        return true;
    const platform::ReadResult read = platform::readAnsiLines(path);
    if (read.status != platform::ReadStatus::Ok)
        return true;
    if (linesHash(read.lines) != known.hash)
        return true;
    known.stamp = now;
    return false;
}

} // namespace sitedisk
