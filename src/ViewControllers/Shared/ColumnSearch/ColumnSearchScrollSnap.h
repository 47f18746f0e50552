#pragma once

#include <optional>

// Where the host list's offset snaps after a drag, so that the column search bar at its top shows
// fully or hides: moving on past a sixth of the bar's height hides it, moving back past a sixth
// shows it. An offset outside the bar's height is left alone. Single precision, as measured.
class ColumnSearchScrollSnap
{
public:
    static constexpr float kSnapFraction = 1.0f / 6.0f;

    ColumnSearchScrollSnap() = delete;

    // Nothing when the offset is left as it is.
    static std::optional<float> snappedOffset(float offset, float previousOffset, float barHeight);
};
