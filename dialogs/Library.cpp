// The library block. Nothing is set up here: the library shares the caller's application
// object (Qt allows one per process), and each export creates its dialog without a parent and
// frees it before it returns (DialogFrame.h).
#include "QivDll.h"
