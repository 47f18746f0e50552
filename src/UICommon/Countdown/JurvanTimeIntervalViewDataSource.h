#pragma once

class JurvanTimeIntervalItemView;
class JurvanTimeIntervalView;

// Supplies the item views of a countdown row (a new view for every position asked for).
class JurvanTimeIntervalViewDataSource
{
public:
    virtual ~JurvanTimeIntervalViewDataSource() = default;

    virtual JurvanTimeIntervalItemView *timeIntervalViewItemViewAtIndex(JurvanTimeIntervalView *view, int index) = 0;
};
