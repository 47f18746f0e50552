/*
 * Stacks a buyer header, a right-aligned detail line and a footer for one sub-order. setOrder
 * spreads the order's texts over the three, and framesIn works out their positions for both layout
 * and measuring, so the two cannot drift apart. Taps on the header's accessory button come back
 * through the header's delegate call and go on to this view's own delegate.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchCellView.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Cells/SellerOrderHeaderCellView.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchCellViewDelegate.h"
#include "ViewControllers/Payment/ReceivedGroupOrderBatchFooterCellView.h"
#include "ViewControllers/Payment/ReceivedGroupOrderTexts.h"

#include <algorithm>

namespace {

const QColor kBatchBackground(251, 251, 251);

} // namespace

ReceivedGroupOrderBatchCellView::ReceivedGroupOrderBatchCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_headerCellView(new SellerOrderHeaderCellView(QRectF(), this)),
      m_footerCellView(new ReceivedGroupOrderBatchFooterCellView(QRectF(), this))
{
    setContentInsets(QMarginsF());
    setBetweenTextLabelsGap(kGap);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);
    setBackgroundColor(kBatchBackground);

    m_headerCellView->setBackgroundColor(Qt::transparent);
    m_headerCellView->textLabel()->setNumberOfLines(1);
    m_headerCellView->detailTextLabel()->setNumberOfLines(1);
    m_headerCellView->topSeparator()->setHidden(false);
    m_headerCellView->bottomSeparator()->setHidden(true);
    // The header reports its button to this view, which passes the tap on with itself as the
    // sender, so the receiver can tell which sub-order was meant.
    m_headerCellView->setDelegate(this);

    detailTextLabel()->setTextColor(skinColor(SkinPalette::b));
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(1);

    m_footerCellView->setBackgroundColor(Qt::white);
    m_footerCellView->topSeparator()->setHidden(false);
    m_footerCellView->bottomSeparator()->setHidden(false);
}

void ReceivedGroupOrderBatchCellView::setOrder(const JurvanOrder &order)
{
    m_headerCellView->textLabel()->setAttributedText(ReceivedGroupOrderTexts::buyerTitle(order));
    // The address is a JSON value and may be something other than a string; the header then gets
    // an empty address, which also replaces that of an earlier order.
    const QJsonValue address = order.buyerAddress();
    m_headerCellView->setAddress(address.isString() ? address.toString() : QString());
    detailTextLabel()->setText(ReceivedGroupOrderTexts::batchDetailText(order));
    m_footerCellView->textLabel()->setText(order.notice);
    m_footerCellView->detailTextLabel()->setText(ReceivedGroupOrderTexts::batchFooterDetailText(order));
    setNeedsLayout();
}

void ReceivedGroupOrderBatchCellView::setNeedsLayout()
{
    // The nested views are marked as well, because setOrder changes their labels directly and
    // their own inner layout depends on those texts.
    JurvanCellView::setNeedsLayout();
    m_headerCellView->setNeedsLayout();
    m_footerCellView->setNeedsLayout();
}

// Places the parts from top to bottom, with a gap only between parts that have height. For
// example, a header of 40, a detail of 15 and a footer of 30 give 0 to 40, 45 to 60 and 65 to 95.
// Without the detail the footer starts at 45.
ReceivedGroupOrderBatchCellView::Frames ReceivedGroupOrderBatchCellView::framesIn(const QRectF &area) const
{
    Frames frames;
    const qreal width = area.width();
    frames.header = QRectF(area.topLeft(), QSizeF(width, m_headerCellView->sizeThatFits(QSizeF(width, 0)).height()));
    qreal bottom = frames.header.bottom();

    // An empty label counts as zero without being measured, so its height cannot open a gap.
    const QSizeF fitting = detailTextLabel()->text().isEmpty()
                               ? QSizeF(0, 0)
                               : PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(width, 0)));
    const QSizeF detail(std::min(fitting.width(), width), fitting.height());
    if (frames.header.height() > 0 && detail.height() > 0)
        bottom += kGap;
    // The detail ends at the header's right inset, in line with the header's content, although
    // this view has no insets of its own.
    const qreal detailRight = area.right() - m_headerCellView->contentInsets().right();
    frames.detail = QRectF(QPointF(detailRight - detail.width(), bottom), detail);
    bottom += detail.height();

    const qreal footer = m_footerCellView->sizeThatFits(QSizeF(width, 0)).height();
    // The footer gets its gap only when something stands above it; alone, it starts at the top of
    // the area.
    if (bottom > area.top() && footer > 0)
        bottom += kGap;
    frames.footer = QRectF(area.left(), bottom, width, footer);
    return frames;
}

void ReceivedGroupOrderBatchCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const Frames frames = framesIn(contentRect());
    m_headerCellView->setFrame(frames.header);
    detailTextLabel()->setFrame(frames.detail);
    m_footerCellView->setFrame(frames.footer);
}

QSizeF ReceivedGroupOrderBatchCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // The area's height can be zero because framesIn reads only its left, top, right and width.
    // Starting at y = 0 makes the lowest bottom edge equal to the height needed.
    const Frames frames = framesIn(QRectF(0, 0, width, 0));
    return QSizeF(width, std::max(frames.footer.bottom(), frames.detail.bottom()));
}

void ReceivedGroupOrderBatchCellView::cellViewDidClickAccessoryButton(SellerOrderHeaderCellView *)
{
    // Without a delegate the tap is dropped.
    if (m_delegate)
        m_delegate->receivedGroupOrderBatchCellViewDidClickAccessoryButton(this);
}
