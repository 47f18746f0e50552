#pragma once

class ProductCommentContentInfoCellView;

// The like button of a message's text was tapped.
class ProductCommentContentInfoCellViewDelegate
{
public:
    virtual ~ProductCommentContentInfoCellViewDelegate() = default;
    virtual void contentInfoViewDidClickLikeButton(ProductCommentContentInfoCellView *view) { (void)view; }
};
