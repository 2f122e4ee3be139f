// The heap room: big blocks come from the heap while it lives, and the allocator's usual rules
// are back once the outermost room ends.
#include "HeapPages.h"

#include <QTest>

#include <cstdlib>
#include <malloc.h>

namespace {

// Where the blocks go, so that the compiler keeps them.
void *volatile lastBlock = nullptr;

// Whether a block bigger than the heap's free top gets pages of its own rather than a place on
// a grown heap. It is never touched, so it costs no memory.
bool bigBlockMapped()
{
    const struct mallinfo2 info = mallinfo2();
    const std::size_t before = info.hblks;
    lastBlock = std::malloc(info.keepcost + (std::size_t(16) << 20));
    const bool mapped = mallinfo2().hblks > before;
    std::free(lastBlock);
    return mapped;
}

} // namespace

class TestHeapPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        platform::prepareHeap(platform::HeapReserve);
        if (!bigBlockMapped())
            QSKIP("this allocator does not give big blocks pages of their own");
    }

    void aRoomWithinTheReserveChangesNothing()
    {
        const platform::HeapRoom room(platform::HeapReserve);
        QVERIFY(bigBlockMapped());
    }

    void nestedRoomsGiveBackOnlyAtTheOutermostEnd()
    {
        {
            const platform::HeapRoom outer(platform::HeapReserve * 2);
            if (bigBlockMapped())
                QSKIP("this system gives large pages without being asked, so rooms are left out");
            {
                const platform::HeapRoom inner(platform::HeapReserve * 3);
                QVERIFY(!bigBlockMapped());
            }
            QVERIFY(!bigBlockMapped());
        }
        QVERIFY(bigBlockMapped());
    }

    void aRoomKeepsWhatIsWrittenInIt()
    {
        // Blocks from the grown heap hold their contents through the room's end and after.
        QByteArray kept;
        {
            const platform::HeapRoom room(platform::HeapReserve * 2);
            kept = QByteArray(8 << 20, 'q');
            kept[4 << 20] = 'x';
        }
        QCOMPARE(kept.count('q'), qsizetype((8 << 20) - 1));
        QCOMPARE(kept.at(4 << 20), 'x');
    }
};

QTEST_GUILESS_MAIN(TestHeapPages)
#include "tst_heappages.moc"
