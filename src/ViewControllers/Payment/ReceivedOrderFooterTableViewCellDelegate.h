#pragma once

class ReceivedOrderFooterTableViewCell;

// What the seller's order line reports: one call per action button, with the cell.
class ReceivedOrderFooterTableViewCellDelegate
{
public:
    virtual ~ReceivedOrderFooterTableViewCellDelegate() = default;

    virtual void cellDidClickCloseButton(ReceivedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickConfirmButton(ReceivedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickRefundButton(ReceivedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickRefuseButton(ReceivedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickCancelButton(ReceivedOrderFooterTableViewCell *cell) = 0;
    virtual void cellDidClickCheckReviewButton(ReceivedOrderFooterTableViewCell *cell) = 0;
};
