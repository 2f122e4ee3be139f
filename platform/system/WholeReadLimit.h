#pragma once
// How big a file may be to be read whole. Read as lines and shown in fields, a text file takes
// many times its size in memory (HeapPerFileByte); a file that the machine cannot hold is
// refused before a byte of it is read, instead of ending the program half-way through.

#include <QString>
#include <QtGlobal>

namespace platform {

// The memory that this process can have: the machine's physical memory, or less where the
// process's address space or data segment is limited.
quint64 usableMemory();

// The largest file that is read whole.
qint64 wholeReadLimit();

// Empty when a file of `size` bytes may be read whole; else why not, in German, for a box.
QString tooBigToReadText(qint64 size);

// Tests pretend a machine with this much memory; 0 gives back the real one.
void setUsableMemoryForTest(quint64 bytes);

} // namespace platform
