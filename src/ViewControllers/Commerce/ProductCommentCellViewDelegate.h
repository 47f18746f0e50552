#pragma once

#include "ViewControllers/Commerce/UserContentContainerCellViewDelegate.h"

class ProductCommentCellView;

// A message block adds the like button's tap to what a user-and-content block tells.
class ProductCommentCellViewDelegate : public UserContentContainerCellViewDelegate
{
public:
    virtual void cellViewDidClickLikeButton(ProductCommentCellView *cellView) { (void)cellView; }
};
