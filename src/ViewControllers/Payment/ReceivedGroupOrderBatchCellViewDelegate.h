#pragma once

class ReceivedGroupOrderBatchCellView;

// Told when the phone button of a sub-order's buyer line is tapped.
class ReceivedGroupOrderBatchCellViewDelegate
{
public:
    virtual ~ReceivedGroupOrderBatchCellViewDelegate() = default;
    virtual void receivedGroupOrderBatchCellViewDidClickAccessoryButton(ReceivedGroupOrderBatchCellView *cellView) = 0;
};
