#pragma once
// The clock the countdown reads. Universal time, so that a change of daylight saving time
// neither adds nor takes away an hour; a suspended computer still counts on.

#include <QDateTime>
#include <QtGlobal>

namespace kesto {

class WallClock {
public:
    virtual ~WallClock() = default;
    // Milliseconds since a fixed point in time.
    virtual qint64 nowMs() const = 0;
};

class SystemWallClock : public WallClock {
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

} // namespace kesto
