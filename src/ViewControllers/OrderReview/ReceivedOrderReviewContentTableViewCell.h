/*
 * Declares a table cell that wraps a review content view and acts as its delegate.
 * setProductReview stores the review and refills the view; the static height method does the same
 * filling on a separate view, so a height can be had before a cell exists.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewContentTableViewCellDelegate.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellViewDelegate.h"

#include <QMarginsF>

#include <memory>

class ProductReview;
class ProductReviewContentInfoCellView;

// A review's text and pictures in the seller's list; a tapped picture is told to the delegate.
class ReceivedOrderReviewContentTableViewCell : public pf::TableViewCell, public ContentInfoCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("ReceivedOrderReviewContentTableViewCell");
    // Text and pictures line up with the review's time and stars above them.
    static constexpr QMarginsF kContentMargins{10, 0, 10, 10};

    explicit ReceivedOrderReviewContentTableViewCell(const QString &reuseIdentifier = CellIdentifier,
                                                     QWidget *parent = nullptr);

    ProductReviewContentInfoCellView *cellView() const { return m_cellView; }
    ReceivedOrderReviewContentTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ReceivedOrderReviewContentTableViewCellDelegate *delegate) { m_delegate = delegate; }
    const std::shared_ptr<ProductReview> &productReview() const { return m_productReview; }
    void setProductReview(const std::shared_ptr<ProductReview> &review);

    // Returns 0 when the filled view measures no height, otherwise that height plus the top and
    // bottom margins, so 50 becomes 60.
    static qreal heightOfProductReview(const std::shared_ptr<ProductReview> &review);

    void cellViewDidSelectImage(ContentInfoCellView *cellView, const JurvanImageSource &image, quint64 index) override;

protected:
    void layoutSubviews() override;

private:
    static void fill(ProductReviewContentInfoCellView *view, const ProductReview *review);

    ProductReviewContentInfoCellView *m_cellView;
    // May be unset; a tap is then dropped.
    pf::DelegatePointer<ReceivedOrderReviewContentTableViewCellDelegate> m_delegate;
    // Shared with whoever supplied it, so the pictures can be read back from the cell after a tap.
    std::shared_ptr<ProductReview> m_productReview;
};
