#pragma once

class ReceivedGroupOrderBatchTableViewCell;

// Told when the seller taps the phone button of a sub-order's buyer.
class ReceivedGroupOrderBatchTableViewCellDelegate
{
public:
    virtual ~ReceivedGroupOrderBatchTableViewCellDelegate() = default;
    virtual void receivedGroupOrderBatchTableViewCellDidClickPhone(ReceivedGroupOrderBatchTableViewCell *cell) = 0;
};
