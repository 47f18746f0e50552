/*
 * Maps an offset and its direction of movement to a resting place for the list.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchScrollSnap.h"

std::optional<float> ColumnSearchScrollSnap::snappedOffset(float offset, float previousOffset, float barHeight)
{
    if (offset < 0 || offset > barHeight)
        return std::nullopt;
    // A height of 60 gives 10: forward to 12 snaps to 60, back to 48 snaps to 0.
    const float snap = barHeight * kSnapFraction;
    if (offset > previousOffset)
        return offset > snap ? barHeight : 0;
    if (offset < previousOffset)
        return offset < barHeight - snap ? 0 : barHeight;
    return offset;
}
