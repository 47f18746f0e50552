/*
 * Puts a review's creation time and star rating into a table cell and measures the height of that
 * line. The visible view and the static measuring view are filled by the same function, and
 * autoresizing lets the visible one follow the size of the content view.
 */
#include "ViewControllers/OrderReview/ReceivedOrderReviewDateRatingTableViewCell.h"

#include "Core/Model/ProductReview.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/ProductParts/ProductDateRatingView.h"

ReceivedOrderReviewDateRatingTableViewCell::ReceivedOrderReviewDateRatingTableViewCell(const QString &reuseIdentifier,
                                                                                       QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_cellView(new ProductDateRatingView(contentView()->bounds()))
{
    setSelectionStyle(SelectionStyle::None);
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->bottomSeparator()->setHidden(true);
    contentView()->addSubview(m_cellView);
}

void ReceivedOrderReviewDateRatingTableViewCell::setProductReview(const std::shared_ptr<ProductReview> &review)
{
    m_productReview = review;
    fill(m_cellView, review.get());
    m_cellView->setNeedsLayout();
}

void ReceivedOrderReviewDateRatingTableViewCell::fill(ProductDateRatingView *view, const ProductReview *review)
{
    // Without a review the rate is 0 and the time is a null QDateTime, which replaces what a
    // reused cell held.
    view->setRate(review ? review->rate : 0, review ? review->createTime : QDateTime());
}

qreal ReceivedOrderReviewDateRatingTableViewCell::heightOfProductReview(const std::shared_ptr<ProductReview> &review)
{
    // Kept after the first call and refilled for later ones.
    static auto *const measuring = new ProductDateRatingView;
    fill(measuring, review.get());
    return measuring->sizeThatFits(QSizeF()).height();
}
