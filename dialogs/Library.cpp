// The library block. The library uses its caller's application object, or makes its own at the
// first call of a caller without one (DialogFrame.cpp); each export creates its dialog without a
// parent and frees it before it returns. Only the seven exports leave the library (exports.map).
#include "QivDll.h"
