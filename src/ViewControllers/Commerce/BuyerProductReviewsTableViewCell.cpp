/*
 * Shows one review by copying its fields into an inner ProductReviewCellView and passes that
 * view's taps on to the row's delegate, with the cell as sender. The review itself stays with the
 * inner view as its data, and productReview reads it back from there, which lets the delegate get
 * from a tapped cell to its review. Drawing and measuring share setProductReview, so a field added
 * there counts in the height too.
 */
#include "ViewControllers/Commerce/BuyerProductReviewsTableViewCell.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Commerce/ProductReviewCellView.h"

BuyerProductReviewsTableViewCell::BuyerProductReviewsTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    setBackgroundColor(QColor(Qt::white));
    contentView()->setBackgroundColor(QColor(Qt::white));
    m_cellView = new ProductReviewCellView(contentView()->bounds());
    m_cellView->setBackgroundColor(QColor(Qt::transparent));
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->setDelegate(this);
    contentView()->addSubview(m_cellView);
}

qreal BuyerProductReviewsTableViewCell::heightOfProductReview(const std::shared_ptr<ProductReview> &review)
{
    static auto *const measuring = new BuyerProductReviewsTableViewCell;
    // The measuring cell still holds the review of the previous call, so setProductReview has to
    // overwrite each field that affects the height.
    measuring->setProductReview(review);
    return measuring->sizeThatFits(QSizeF()).height();
}

std::shared_ptr<ProductReview> BuyerProductReviewsTableViewCell::productReview() const
{
    return m_cellView->data();
}

void BuyerProductReviewsTableViewCell::setProductReview(const std::shared_ptr<ProductReview> &review)
{
    const ProductReview empty;
    // A null review is drawn from a default-made one and a missing creator gives an empty avatar
    // and name, so a reused row keeps nothing of its previous review.
    const ProductReview &shown = review ? *review : empty;
    const JurvanUser *creator = shown.creator.get();
    QList<JurvanImageSource> images;
    for (const auto &image : shown.images)
        images.append(pf::CodingPtr(image));
    // The caller's pointer is handed over, not the local empty review, which is gone when this
    // method returns.
    m_cellView->setData(review);
    m_cellView->setAvatar(creator ? JurvanImageSource(creator->userAvatar) : JurvanImageSource());
    m_cellView->setName(creator ? creator->userName : QString());
    m_cellView->setDate(shown.createTime);
    m_cellView->setRate(shown.rate);
    m_cellView->setContent(shown.content);
    m_cellView->setImages(images);
    m_cellView->setNeedsLayout();
}

QSizeF BuyerProductReviewsTableViewCell::sizeThatFits(const QSizeF &size) const
{
    return m_cellView->sizeThatFits(size);
}

void BuyerProductReviewsTableViewCell::cellViewDidClickAvatar(UserContentContainerCellView *)
{
    if (auto *delegate = m_delegate.get())
        delegate->cellDidTapAvatar(this);
}

void BuyerProductReviewsTableViewCell::cellViewDidSelectImage(UserContentContainerCellView *, const JurvanImageSource &,
                                                              quint64 index)
{
    if (auto *delegate = m_delegate.get())
        delegate->cellDidTapImageAtIndex(this, index);
}
