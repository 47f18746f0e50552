#pragma once

class ProductReviewsCommentsCommentBottomCellView;

// The messages tab's last row: "写留言" or "查看全部留言" was tapped.
class ProductReviewsCommentsCommentCountCellViewDelegate
{
public:
    virtual ~ProductReviewsCommentsCommentCountCellViewDelegate() = default;
    virtual void cellViewDidClickComposeButton(ProductReviewsCommentsCommentBottomCellView *cellView) = 0;
    virtual void cellViewDidClickCheckButton(ProductReviewsCommentsCommentBottomCellView *cellView) = 0;
};
