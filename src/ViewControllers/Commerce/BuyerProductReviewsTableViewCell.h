#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCellDelegate.h"
#include "ViewControllers/Commerce/UserContentContainerCellViewDelegate.h"

#include <memory>

class ProductReview;
class ProductReviewCellView;

// A review row: a ProductReviewCellView filling the white content view, no selection look. Its
// height for a review comes from one measuring cell kept for the process (GUI thread only).
class BuyerProductReviewsTableViewCell : public pf::TableViewCell, public UserContentContainerCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");

    explicit BuyerProductReviewsTableViewCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    static qreal heightOfProductReview(const std::shared_ptr<ProductReview> &review);

    ProductReviewCellView *cellView() const { return m_cellView; }
    BuyerProductReviewsTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(BuyerProductReviewsTableViewCellDelegate *delegate) { m_delegate = delegate; }

    std::shared_ptr<ProductReview> productReview() const;
    // A null review shows an empty row.
    void setProductReview(const std::shared_ptr<ProductReview> &review);

    QSizeF sizeThatFits(const QSizeF &size) const override;

    void cellViewDidClickAvatar(UserContentContainerCellView *cellView) override;
    void cellViewDidSelectImage(UserContentContainerCellView *cellView, const JurvanImageSource &image,
                                quint64 index) override;

private:
    ProductReviewCellView *m_cellView;
    pf::DelegatePointer<BuyerProductReviewsTableViewCellDelegate> m_delegate;
};
