#include "QivDll.h"

extern "C" void ShowAbout(const char *, const QivShortText *, const QivShortText *, bool) {}
