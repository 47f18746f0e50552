/*
 * Pairs a reviewer line with a review body in the shared container and forwards the date and the
 * rating to the reviewer line. Storing a review with setData fills none of these views; the caller
 * sets their contents separately.
 */
#include "ViewControllers/Commerce/ProductReviewCellView.h"

#include "ViewControllers/Commerce/ProductReviewUserInfoCellView.h"
#include "ViewControllers/Shared/ProductParts/ProductReviewContentInfoCellView.h"

ProductReviewCellView::ProductReviewCellView(const QRectF &frame, QWidget *parent)
    : UserContentContainerCellView(new ProductReviewUserInfoCellView, new ProductReviewContentInfoCellView, frame,
                                   parent)
{
}

ProductReviewUserInfoCellView *ProductReviewCellView::reviewUserInfoCellView() const
{
    // Valid because the constructor passed a part of this type to the base class.
    return static_cast<ProductReviewUserInfoCellView *>(userInfoCellView());
}

ProductReviewContentInfoCellView *ProductReviewCellView::reviewContentInfoCellView() const
{
    return static_cast<ProductReviewContentInfoCellView *>(contentInfoCellView());
}

void ProductReviewCellView::setDate(const QDateTime &date)
{
    reviewUserInfoCellView()->setDate(date);
}

void ProductReviewCellView::setRate(double rate)
{
    reviewUserInfoCellView()->setRate(rate);
}
