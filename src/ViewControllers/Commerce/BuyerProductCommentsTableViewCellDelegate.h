#pragma once

class BuyerProductCommentsTableViewCell;

// What a message row tells the screen or panel that shows it.
class BuyerProductCommentsTableViewCellDelegate
{
public:
    virtual ~BuyerProductCommentsTableViewCellDelegate() = default;

    virtual void tableViewCellDidTapImageAtIndex(BuyerProductCommentsTableViewCell *cell, int index) = 0;
    virtual void tableViewCellDidTapAvatar(BuyerProductCommentsTableViewCell *cell) = 0;
    virtual void tableViewCellDidClickLikeButton(BuyerProductCommentsTableViewCell *cell) = 0;
};
