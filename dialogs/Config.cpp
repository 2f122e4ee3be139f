#include "BoundaryText.h"

// Placeholder until the configuration dialog is built: the dialog counts as cancelled.
extern "C" void ConfigIt(const char *, const QivShortText *, const char *, const QivShortText *,
                         const QivShortText *, const QivShortText *, const QivShortText *,
                         QivShortText *ConfigResult)
{
    boundary::writeShort(ConfigResult, QStringLiteral("Cancel"));
}
