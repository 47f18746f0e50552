#pragma once

class CarrierCellView;

// The send button of a carrier row; optional.
class CarrierCellViewDelegate
{
public:
    virtual ~CarrierCellViewDelegate() = default;
    virtual void carrierCellButtonTapped(CarrierCellView *cell) { (void)cell; }
};
