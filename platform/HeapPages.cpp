#include "HeapPages.h"

#include <QFile>

#include <cstdint>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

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

} // namespace

void prepareHeap(std::size_t reserve)
{
    // An allocator of its own (a sanitiser's, say) has no heap statistics and no heap to grow.
    if (mallinfo2().arena == 0)
        return;
    mallopt(M_TOP_PAD, int(reserve));
    const std::uintptr_t page = largePageMode() == "madvise" ? largePageSize() : 0;
    if (page == 0)
        return;

    // Growing the heap once, by the pad, through the allocator itself: blocks small enough
    // to come from the heap until its end moves, then all of them back.
    char *const before = static_cast<char *>(sbrk(0));
    constexpr std::size_t Block = 32 * 1024;
    std::vector<void *> blocks;
    blocks.reserve(reserve / Block + 64);
    // Blocks that do not come from just below the heap's end come from somewhere else.
    blocks.push_back(std::malloc(Block));
    const auto first = reinterpret_cast<std::uintptr_t>(blocks.front());
    const auto end = reinterpret_cast<std::uintptr_t>(before);
    if (first >= end || end - first > (std::uintptr_t(1) << 30)) {
        std::free(blocks.front());
        return;
    }
    for (std::size_t i = 0; i < reserve / Block + 64 && static_cast<char *>(sbrk(0)) == before; ++i)
        blocks.push_back(std::malloc(Block));
    for (void *block : blocks)
        std::free(block);
    char *const after = static_cast<char *>(sbrk(0));
    if (after <= before)
        return;
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(before) + page - 1) & ~(page - 1);
    const std::uintptr_t stop = reinterpret_cast<std::uintptr_t>(after) & ~(page - 1);
    if (stop > start)
        madvise(reinterpret_cast<void *>(start), stop - start, MADV_HUGEPAGE);
}

} // namespace platform
