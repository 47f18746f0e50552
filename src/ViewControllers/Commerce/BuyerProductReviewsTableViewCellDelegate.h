#pragma once

#include <QtGlobal>

class BuyerProductReviewsTableViewCell;

// What a review row tells its list: a thumbnail (by its index in the review's pictures) or the
// reviewer's avatar was tapped.
class BuyerProductReviewsTableViewCellDelegate
{
public:
    virtual ~BuyerProductReviewsTableViewCellDelegate() = default;
    virtual void cellDidTapImageAtIndex(BuyerProductReviewsTableViewCell *cell, quint64 index)
    {
        (void)cell;
        (void)index;
    }
    virtual void cellDidTapAvatar(BuyerProductReviewsTableViewCell *cell) { (void)cell; }
};
