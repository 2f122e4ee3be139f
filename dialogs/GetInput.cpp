#include "BoundaryText.h"

// Placeholder until the name prompt is built: returns the old name unchanged.
extern "C" void GetInput(const char *, const QivShortText *OldName, const QivShortText *, bool,
                         QivShortText *NewName)
{
    boundary::writeShort(NewName, boundary::fromShort(OldName));
}
