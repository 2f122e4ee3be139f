/*
 * Works out how big a file may be to be read whole, from the memory this process may use, and
 * words a refusal in German when a file is bigger. The memory figure is the smallest of physical
 * memory, the soft address-space and data-segment limits, and the largest qsizetype, unless a test
 * has set one. Each call works the figures out afresh, so a test value applies at once.
 */
#include "WholeReadLimit.h"

#include "HeapPages.h"

#include <QLocale>

#include <algorithm>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace platform {

namespace {

// Zero means no test value is set, so setUsableMemoryForTest(0) gives back the real figure.
quint64 memoryForTest = 0;

constexpr quint64 Unlimited = std::numeric_limits<quint64>::max();

quint64 softLimit(int resource)
{
    struct rlimit limit {};
    // A failing getrlimit and an unlimited soft limit both count as no bound, so std::min in
    // usableMemory passes over them.
    if (::getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return Unlimited;
    return quint64(limit.rlim_cur);
}

quint64 physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // When sysconf cannot tell, memory counts as unbounded rather than zero, which would refuse
    // every file.
    return pages > 0 && pageSize > 0 ? quint64(pages) * quint64(pageSize) : Unlimited;
}

constexpr qint64 Megabyte = qint64(1) << 20;

// The German locale groups thousands with dots, so 1500 reads "1.500 MB".
QString megabytes(qint64 value) { return QLocale(QLocale::German).toString(value) + QStringLiteral(" MB"); }

} // namespace

quint64 usableMemory()
{
    if (memoryForTest != 0)
        return memoryForTest;
    // A string or list can never be bigger than the address space either.
    return std::min({physicalMemory(), softLimit(RLIMIT_AS), softLimit(RLIMIT_DATA),
                     quint64(std::numeric_limits<qsizetype>::max())});
}

qint64 wholeReadLimit()
{
    // The min keeps the cast into qint64 from wrapping when the quotient is still huge.
    return qint64(std::min(usableMemory() / HeapPerFileByte, quint64(std::numeric_limits<qint64>::max())));
}

QString tooBigToReadText(qint64 size)
{
    const qint64 limit = wholeReadLimit();
    // With a limit of 1048576 bytes, a size of 1048577 reads as 2 MB against 1 MB.
    if (size <= limit)
        return QString();
    // The size rounded up and the limit down, so that the two never read as equal.
    return QStringLiteral("Die Datei ist mit ") + megabytes((size + Megabyte - 1) / Megabyte)
        + QStringLiteral(" zu groß für den Arbeitsspeicher dieses Rechners; gelesen werden höchstens ")
        + megabytes(limit / Megabyte) + QLatin1Char('.');
}

void setUsableMemoryForTest(quint64 bytes) { memoryForTest = bytes; }

} // namespace platform
