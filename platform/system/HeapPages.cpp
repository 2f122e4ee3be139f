#include "HeapPages.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

// The kernel's choice: large pages always, only where asked for ("madvise"), or never.
QByteArray largePageMode()
{
    QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readLine();
    const qsizetype open = line.indexOf('[');
    const qsizetype close = line.indexOf(']', open);
    return open < 0 || close < 0 ? QByteArray() : line.mid(open + 1, close - open - 1);
}

std::uintptr_t largePageSize()
{
    QFile file(QStringLiteral("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qulonglong size = file.readAll().trimmed().toULongLong(&ok);
    // A power of two, or the alignment below goes wrong.
    return ok && size > 0 && (size & (size - 1)) == 0 ? std::uintptr_t(size) : 0;
}

// What the heap is asked to page with: zero where the allocator is not one with a heap of its
// own (a sanitiser's, say) or where the system's large pages are not given on request.
struct HeapKind {
    bool own = false;
    std::uintptr_t requestedPage = 0;
};

const HeapKind &heapKind()
{
    static const HeapKind kind = [] {
        HeapKind k;
        k.own = mallinfo2().arena != 0;
        if (k.own && largePageMode() == "madvise")
            k.requestedPage = largePageSize();
        return k;
    }();
    return kind;
}

// glibc's own values, which the room changes for its lifetime.
constexpr int DefaultMmapMax = 65536;
constexpr int DefaultTrimThreshold = 128 * 1024;

int roomDepth = 0;

std::size_t roomLimit()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const std::size_t physical = pages > 0 && pageSize > 0 ? std::size_t(pages) * std::size_t(pageSize) : 0;
    return std::min(physical / 8, std::size_t(1) << 30);
}

// Grows the heap by about `bytes` through the allocator itself and asks for pages of `page`
// in the new part; the pad is `padAfter` from then on. One block of the whole size, taken from
// the heap rather than from pages of its own and given back at once, moves the heap's end
// while touching no more than the pages at its two ends.
void growAdvised(std::size_t bytes, std::uintptr_t page, std::size_t padAfter, bool inRoom)
{
    char *const before = static_cast<char *>(sbrk(0));
    mallopt(M_TOP_PAD, 0);
    mallopt(M_MMAP_MAX, 0);
    void *block = std::malloc(bytes);
    mallopt(M_TOP_PAD, int(padAfter));
    if (!inRoom)
        mallopt(M_MMAP_MAX, DefaultMmapMax);
    std::free(block);
    char *const after = static_cast<char *>(sbrk(0));
    if (!block || after <= before || page == 0)
        return;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1);
    const std::uintptr_t stop = reinterpret_cast<std::uintptr_t>(after) & ~(page - 1);
    if (stop > start)
        madvise(reinterpret_cast<void *>(start), stop - start, MADV_HUGEPAGE);
}

} // namespace

void prepareHeap(std::size_t reserve)
{
    if (!heapKind().own)
        return;
    if (heapKind().requestedPage != 0)
        growAdvised(reserve, heapKind().requestedPage, reserve, false);
    else
        mallopt(M_TOP_PAD, int(reserve));
}

HeapRoom::HeapRoom(std::size_t bytes)
{
    // Where the system pages every heap alike, a room would only keep memory longer.
    const std::uintptr_t page = heapKind().requestedPage;
    if (page == 0 || bytes <= HeapReserve)
        return;
    m_counted = true;
    if (roomDepth++ == 0) {
        m_outermost = true;
        // Nothing goes back while the load runs, and big blocks come from the grown heap.
        mallopt(M_TRIM_THRESHOLD, INT_MAX);
        mallopt(M_MMAP_MAX, 0);
    }
    growAdvised(std::min(bytes, roomLimit()), page, HeapReserve, true);
}

HeapRoom::~HeapRoom()
{
    if (m_counted)
        --roomDepth;
    if (!m_outermost)
        return;
    mallopt(M_MMAP_MAX, DefaultMmapMax);
    mallopt(M_TRIM_THRESHOLD, DefaultTrimThreshold);
}

} // namespace platform
