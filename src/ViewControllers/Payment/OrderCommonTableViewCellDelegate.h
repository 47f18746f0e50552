#pragma once

class OrderCommonTableViewCell;

// Told when the message, phone or location button of an order row is tapped.
class OrderCommonTableViewCellDelegate
{
public:
    virtual ~OrderCommonTableViewCellDelegate() = default;
    virtual void cellDidClickAccessoryButton(OrderCommonTableViewCell *cell) { (void)cell; }
};
