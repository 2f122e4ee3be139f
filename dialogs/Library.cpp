// The library block. The library shares the caller's application object (one per process);
// each export creates its dialog without a parent and frees it before it returns.
#include "QivDll.h"
