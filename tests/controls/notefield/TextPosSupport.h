#pragma once
// Text positions in QTest tables and in the messages of failed comparisons.
#include "NoteText.h"

#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(controls::TextPos)

namespace controls {
inline char *toString(const TextPos &pos)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(pos.line).arg(pos.column));
}
} // namespace controls
