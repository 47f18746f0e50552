#pragma once

class ProductDetailTimeIntervalCellView;

// Told when a product strip's countdown reaches zero.
class CountdownTimerCellViewDelegate
{
public:
    virtual ~CountdownTimerCellViewDelegate() = default;

    virtual void countdownTimerCellViewDidStop(ProductDetailTimeIntervalCellView *cellView) = 0;
};
