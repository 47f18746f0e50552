#pragma once

class ReceivedGroupOrderBatchConfirmTableViewCell;

// Told when the seller taps "确认订单" under a group purchase.
class ReceivedGroupOrderBatchConfirmTableViewCellDelegate
{
public:
    virtual ~ReceivedGroupOrderBatchConfirmTableViewCellDelegate() = default;
    virtual void receivedGroupOrderBatchConfirmTableViewCellDidClickButton(ReceivedGroupOrderBatchConfirmTableViewCell *cell) = 0;
};
