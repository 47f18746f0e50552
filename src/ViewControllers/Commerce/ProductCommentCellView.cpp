/*
 * Joins a user line and a text block into one message and passes date and like calls down to the
 * child that shows them. Taps travel the other way: the text block reports to this view, which
 * tells its own delegate with itself as the sender. A tap changes no count here; that takes a call
 * to setLike or increaseLikeCount.
 */
#include "ViewControllers/Commerce/ProductCommentCellView.h"

#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "ViewControllers/Commerce/ProductCommentCellViewDelegate.h"
#include "ViewControllers/Commerce/ProductCommentContentInfoCellView.h"

ProductCommentCellView::ProductCommentCellView(const QRectF &frame, QWidget *parent)
    : UserContentContainerCellView(new ProductCommentUserInfoCellView, new ProductCommentContentInfoCellView, frame,
                                   parent)
{
    commentContentInfoCellView()->setLikeDelegate(this);
    // Above the user line, so that the rising "+ 1" is not covered by it.
    contentView()->bringSubviewToFront(commentContentInfoCellView());
}

ProductCommentUserInfoCellView *ProductCommentCellView::commentUserInfoCellView() const
{
    // The cast holds because the constructor hands the base exactly this type.
    return static_cast<ProductCommentUserInfoCellView *>(userInfoCellView());
}

ProductCommentContentInfoCellView *ProductCommentCellView::commentContentInfoCellView() const
{
    return static_cast<ProductCommentContentInfoCellView *>(contentInfoCellView());
}

void ProductCommentCellView::setDate(const QDateTime &date)
{
    commentUserInfoCellView()->setDate(date);
}

bool ProductCommentCellView::isLike() const
{
    return commentContentInfoCellView()->isLike();
}

void ProductCommentCellView::setLike(bool like, qint32 count)
{
    commentContentInfoCellView()->setLike(like, count);
}

void ProductCommentCellView::increaseLikeCount()
{
    commentContentInfoCellView()->increaseLikeCount(1, true);
}

void ProductCommentCellView::contentInfoViewDidClickLikeButton(ProductCommentContentInfoCellView *)
{
    // The cast gives null for a missing delegate as well as for one of another type, and the tap
    // then goes no further.
    if (auto *commentDelegate = dynamic_cast<ProductCommentCellViewDelegate *>(delegate()))
        commentDelegate->cellViewDidClickLikeButton(this);
}
