/*
 * Declares the cell for a review's date and stars: setProductReview keeps the review and refills
 * the view, while the static height method measures without needing a cell.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class ProductDateRatingView;
class ProductReview;

// A review's time and stars in the seller's list; empty for a product without a review.
class ReceivedOrderReviewDateRatingTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("ReceivedOrderReviewDateRatingTableViewCell");

    explicit ReceivedOrderReviewDateRatingTableViewCell(const QString &reuseIdentifier = CellIdentifier,
                                                        QWidget *parent = nullptr);

    ProductDateRatingView *cellView() const { return m_cellView; }
    const std::shared_ptr<ProductReview> &productReview() const { return m_productReview; }
    // Accepts null, which fills the view with rate 0 and a null time.
    void setProductReview(const std::shared_ptr<ProductReview> &review);

    static qreal heightOfProductReview(const std::shared_ptr<ProductReview> &review);

private:
    // Static so that the visible view and the measuring view can share it.
    static void fill(ProductDateRatingView *view, const ProductReview *review);

    ProductDateRatingView *m_cellView;
    std::shared_ptr<ProductReview> m_productReview;
};
