#include "QivDll.h"

extern "C" void StartHelp(const QivShortText *, const QivShortText *, QivWindowHandle) {}
