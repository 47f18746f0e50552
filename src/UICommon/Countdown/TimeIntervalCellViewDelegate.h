#pragma once

class TimeIntervalCellView;

// Told when a countdown cell's countdown reaches zero.
class TimeIntervalCellViewDelegate
{
public:
    virtual ~TimeIntervalCellViewDelegate() = default;

    virtual void timeIntervalCellViewTimerDidStop(TimeIntervalCellView *cellView) = 0;
};
