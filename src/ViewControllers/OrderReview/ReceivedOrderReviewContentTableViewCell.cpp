/*
 * Shows a review's text and pictures inside a table cell and works out the height such a cell
 * needs. Displaying and measuring both go through fill, so the height comes from the same text and
 * images that are shown. A tap travels the other way: the inner view reports it to this cell,
 * which passes the picture's index to its own delegate.
 */
#include "ViewControllers/OrderReview/ReceivedOrderReviewContentTableViewCell.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/ProductReview.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/ProductParts/ProductReviewContentInfoCellView.h"

ReceivedOrderReviewContentTableViewCell::ReceivedOrderReviewContentTableViewCell(const QString &reuseIdentifier,
                                                                                 QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_cellView(new ProductReviewContentInfoCellView)
{
    setSelectionStyle(SelectionStyle::None);
    m_cellView->bottomSeparator()->setHidden(false);
    m_cellView->setDelegate(this);
    contentView()->addSubview(m_cellView);
}

void ReceivedOrderReviewContentTableViewCell::setProductReview(const std::shared_ptr<ProductReview> &review)
{
    m_productReview = review;
    fill(m_cellView, review.get());
    m_cellView->setNeedsLayout();
}

void ReceivedOrderReviewContentTableViewCell::fill(ProductReviewContentInfoCellView *view, const ProductReview *review)
{
    // With no review the view gets empty text and an empty list, which clears whatever a reused
    // cell showed before.
    QList<JurvanImageSource> images;
    if (review) {
        for (const auto &image : review->images)
            images.append(pf::CodingPtr(image));
    }
    view->setContent(review ? review->content : QString());
    view->setImages(images);
}

void ReceivedOrderReviewContentTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    m_cellView->setFrame(contentView()->bounds().marginsRemoved(kContentMargins));
}

qreal ReceivedOrderReviewContentTableViewCell::heightOfProductReview(const std::shared_ptr<ProductReview> &review)
{
    // Built on the first call and kept, so later measurements reuse one view and overwrite its
    // content.
    static auto *const measuring = new ProductReviewContentInfoCellView;
    fill(measuring, review.get());
    // The width must match the margins taken off in layoutSubviews: a 320 wide screen leaves 320 -
    // 10 - 10 = 300 for the content.
    const qreal width = pf::Screen::main().applicationFrame().width() - kContentMargins.left() - kContentMargins.right();
    const qreal height = measuring->sizeThatFits(QSizeF(width, 0)).height();
    // A review without text and pictures takes no room at all.
    return height > 0 ? height + kContentMargins.top() + kContentMargins.bottom() : 0;
}

void ReceivedOrderReviewContentTableViewCell::cellViewDidSelectImage(ContentInfoCellView *, const JurvanImageSource &,
                                                                     quint64 index)
{
    if (m_delegate)
        m_delegate->reviewContentCellDidSelectImageAtIndex(this, index);
}
