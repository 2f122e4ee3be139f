#include "QivDll.h"

extern "C" void PrintIt(const char *, int32_t, int32_t, const char *, const QivShortText *,
                        const QivShortText *, const QivShortText *, const QivShortText *, bool)
{
}
