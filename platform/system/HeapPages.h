#pragma once
// The program's heap for big sites. A big site is tens of thousands of small strings, read,
// hashed and put into fields: the heap keeps room at its top so that memory given back is not
// returned to the system only to be asked for again at the next file (every new page costs a
// fault, and on some systems a fault costs more than the string), and where the system hands
// out large pages only on request, it asks for them there.

#include <cstddef>

namespace platform {

// What the program keeps free at the heap's top: a site of 120,000 lines fits in it.
inline constexpr std::size_t HeapReserve = std::size_t(64) << 20;

// Keeps `reserve` bytes free at the heap's top once it has grown, grows it by that much now,
// and asks for large pages in it. Parts that the allocator or the system does not support are
// left out. Call once, at the start, before other threads run.
void prepareHeap(std::size_t reserve);

// Room on the heap for a load of about `bytes` more than the reserve holds: while it lives,
// the heap is grown ahead by that much in large pages where the system gives them only on
// request, big blocks come from the heap too instead of pages of their own, and nothing is
// given back; after it, the heap gives back its free top as usual. A million-line site is
// hundreds of megabytes, and in small pages every one of them costs faults.
// Rooms may nest. Only for the thread that runs the window.
class HeapRoom
{
public:
    explicit HeapRoom(std::size_t bytes);
    ~HeapRoom();
    HeapRoom(const HeapRoom &) = delete;
    HeapRoom &operator=(const HeapRoom &) = delete;

private:
    bool m_counted = false;
    bool m_outermost = false;
};

// What a text file of `fileBytes` takes about at most on the heap once it is read as lines, cut
// into fields and laid out in them: short lines cost a string and a paragraph's share each.
inline constexpr std::size_t HeapPerFileByte = 16;

} // namespace platform
