#pragma once

#include <QtGlobal>

// The bars of the frame, as every screen lays them out: a 44-point band under the 20-point status
// bar, the bar itself 64 points high from the top of the screen.
namespace FrameMetrics {

inline constexpr qreal kStatusBarHeight = 20;
inline constexpr qreal kBarContentHeight = 44;
inline constexpr qreal kNavigationBarHeight = kStatusBarHeight + kBarContentHeight;

} // namespace FrameMetrics
