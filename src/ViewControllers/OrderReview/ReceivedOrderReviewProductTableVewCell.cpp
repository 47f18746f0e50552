/*
 * Fills and measures the product line that opens a section of the review list. setRow fills the
 * visible view and heightOfRow a separate one, both through setCellView, so the measured height
 * belongs to the same text. The row supplies the product, the order for the quantity and the
 * status message.
 */
#include "ViewControllers/OrderReview/ReceivedOrderReviewProductTableVewCell.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/ProductInfo.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "ViewControllers/OrderReview/OrderReviewCellView.h"
#include "ViewControllers/OrderReview/ReceivedOrderReviewRow.h"

ReceivedOrderReviewProductTableVewCell::ReceivedOrderReviewProductTableVewCell(const QString &reuseIdentifier,
                                                                               QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_cellView(new OrderReviewCellView(contentView()->bounds()))
{
    setSelectionStyle(SelectionStyle::None);
    m_cellView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_cellView->topSeparator()->setHidden(false);
    contentView()->addSubview(m_cellView);
}

void ReceivedOrderReviewProductTableVewCell::setRow(const std::shared_ptr<ReceivedOrderReviewRow> &row)
{
    m_row = row;
    // A null row is stored, but the view keeps its content.
    if (row)
        setCellView(m_cellView, *row);
    m_cellView->setNeedsLayout();
}

void ReceivedOrderReviewProductTableVewCell::setCellView(OrderReviewCellView *cellView, const ReceivedOrderReviewRow &row)
{
    if (!row.productInfo)
        return;
    // The quantity is looked up in the order by product id; with no order it is 0.
    const qint32 amount = row.order ? row.order->productAmount.value(row.productInfo->productId) : 0;
    cellView->setProductInfo(*row.productInfo, amount);
    cellView->detailTextLabel()->setText(row.productStatusMessage);
}

qreal ReceivedOrderReviewProductTableVewCell::heightOfRow(const ReceivedOrderReviewRow &row)
{
    // Created once and refilled for later rows.
    static auto *const measuring = new OrderReviewCellView;
    setCellView(measuring, row);
    return measuring->sizeThatFits(QSizeF()).height();
}
