#pragma once

class ReceivedOrderHeaderTableViewCell;

// Told when the phone button of the buyer line above a received order is tapped.
class ReceivedOrderHeaderTableViewCellDelegate
{
public:
    virtual ~ReceivedOrderHeaderTableViewCellDelegate() = default;

    virtual void cellDidClickPhoneButton(ReceivedOrderHeaderTableViewCell *cell) = 0;
};
