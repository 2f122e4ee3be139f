#pragma once
// Where the system hands out large memory pages only on request, asks for them for the
// program's heap: a big site is tens of thousands of small strings, and on some systems the
// first touch of each small page costs more than building the strings.

#include <cstddef>

namespace platform {

// Grows the heap by `reserve` bytes now and keeps that much free at its top, and asks for
// large pages there. Does nothing where the allocator does not use the heap this way or the
// system gives no large pages. Call once, at the start, before other threads run.
void preferLargeHeapPages(std::size_t reserve);

} // namespace platform
