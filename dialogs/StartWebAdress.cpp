#include "QivDll.h"

extern "C" void StartWebAdress(const char *, bool, const QivShortText *, QivWindowHandle) {}
