#pragma once

class ProductCommitmentDetailView;

// The commitments popup asks its owner to take it away; it never removes itself.
class ProductCommitmentDetailViewDelegate
{
public:
    virtual ~ProductCommitmentDetailViewDelegate() = default;
    virtual void productCommitmentDetailViewWillDismiss(ProductCommitmentDetailView *view) = 0;
};
