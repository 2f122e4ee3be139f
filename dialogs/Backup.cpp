#include "QivDll.h"

extern "C" void Backup(const char *, const char *, const QivShortText *, const QivShortText *, bool,
                       const QivShortText *)
{
}
