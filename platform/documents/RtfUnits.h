#pragma once
// Font sizes between a field's pixels and the format's half points, a pixel being 1/96 inch;
// sizes stay within the largest that the format's writers allow (1638 points).

#include <QtGlobal>

namespace platform::rtfunits {

inline constexpr int MaxHalfPoints = 3276;

inline int halfPointsOfPixels(int pixels) { return qBound(0, qRound(pixels * 1.5), MaxHalfPoints); }
inline int pixelsOfHalfPoints(int halfPoints) { return qRound(qBound(0, halfPoints, MaxHalfPoints) / 1.5); }

} // namespace platform::rtfunits
