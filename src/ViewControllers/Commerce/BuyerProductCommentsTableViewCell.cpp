/*
 * Shows one product comment in a table row by passing its fields to an inner
 * ProductCommentCellView, and relays taps on that view to the row's own delegate. The inner view
 * also holds the comment, so productComment() reads it back from there. Row heights are found by
 * filling a hidden cell the same way and asking for its size.
 */
#include "ViewControllers/Commerce/BuyerProductCommentsTableViewCell.h"

#include "Core/Model/ProductComment.h"
#include "ViewControllers/Commerce/ProductCommentCellView.h"

BuyerProductCommentsTableViewCell::BuyerProductCommentsTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(Qt::white);
    contentView()->setBackgroundColor(Qt::white);
    m_cellView = new ProductCommentCellView(contentView()->bounds(), contentView());
    m_cellView->setBackgroundColor(Qt::transparent);
    // The inner view starts at the content view's bounds and stretches with it in both directions.
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->setDelegate(this);
}

qreal BuyerProductCommentsTableViewCell::heightOfProductComment(const std::shared_ptr<ProductComment> &comment)
{
    // Created on the first call and kept for the life of the program, so measuring many rows does
    // not build a cell for each.
    static BuyerProductCommentsTableViewCell *const measuring = new BuyerProductCommentsTableViewCell;
    // The content has to be set first, since the size is worked out from it.
    measuring->setProductComment(comment);
    return measuring->sizeThatFits(QSizeF()).height();
}

void BuyerProductCommentsTableViewCell::setProductComment(const std::shared_ptr<ProductComment> &comment)
{
    m_cellView->setData(comment);
    // A null comment, or one without an avatar, sets an empty source; a reused row thus drops the
    // previous picture, and the fields below are reset likewise.
    m_cellView->setAvatar(comment && !comment->userAvatar.isEmpty() ? JurvanImageSource(comment->userAvatar)
                                                                     : JurvanImageSource());
    m_cellView->setName(comment ? comment->userName : QString());
    m_cellView->setDate(comment ? comment->createTime : QDateTime());
    m_cellView->setContent(comment ? comment->content : QString());
    m_cellView->setLike(comment && comment->liked, comment ? comment->likedCount : 0);
    m_cellView->setNeedsLayout();
}

std::shared_ptr<ProductComment> BuyerProductCommentsTableViewCell::productComment() const
{
    return m_cellView->data();
}

QSizeF BuyerProductCommentsTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}

void BuyerProductCommentsTableViewCell::cellViewDidClickAvatar(UserContentContainerCellView *)
{
    // Without a delegate the tap is ignored. The row passes itself, so the receiver can ask it for
    // its comment.
    if (auto *delegate = m_delegate.get())
        delegate->tableViewCellDidTapAvatar(this);
}

void BuyerProductCommentsTableViewCell::cellViewDidSelectImage(UserContentContainerCellView *, const JurvanImageSource &,
                                                               quint64 index)
{
    if (auto *delegate = m_delegate.get())
        delegate->tableViewCellDidTapImageAtIndex(this, int(index));
}

void BuyerProductCommentsTableViewCell::cellViewDidClickLikeButton(ProductCommentCellView *)
{
    if (auto *delegate = m_delegate.get())
        delegate->tableViewCellDidClickLikeButton(this);
}
