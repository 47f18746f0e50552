#pragma once

class ProductCommitmentInfoCellView;

// What the commitments line tells the product page that owns it.
class ProductCommitmentInfoCellViewDelegate
{
public:
    virtual ~ProductCommitmentInfoCellViewDelegate() = default;
    // A tap anywhere on the line, chips included.
    virtual void productCommitmentInfoCellViewDidClick(ProductCommitmentInfoCellView *cellView) = 0;
};
