#pragma once
// A wall clock that the test moves by hand.

#include "WallClock.h"

struct TestClock : kesto::WallClock {
    qint64 now = 1'700'000'000'000;
    qint64 nowMs() const override { return now; }
};
