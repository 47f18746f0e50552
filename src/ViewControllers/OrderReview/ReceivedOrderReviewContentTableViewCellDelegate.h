#pragma once

#include <QtGlobal>

class ReceivedOrderReviewContentTableViewCell;

// A picture of a review in the seller's list was tapped.
class ReceivedOrderReviewContentTableViewCellDelegate
{
public:
    virtual ~ReceivedOrderReviewContentTableViewCellDelegate() = default;
    virtual void reviewContentCellDidSelectImageAtIndex(ReceivedOrderReviewContentTableViewCell *cell, quint64 index) = 0;
};
