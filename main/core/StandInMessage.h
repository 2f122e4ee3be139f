#pragma once
// What the user is told when an input had characters that the site file cannot keep: which
// they were and what stands in their place, in German.

#include "AnsiStandIns.h"

#include <QString>

namespace standinmessage {

// At most this many characters are named; the rest are counted.
inline constexpr int NamedAtMost = 12;

QString text(const QList<platform::AnsiStandIn> &replaced);

} // namespace standinmessage
