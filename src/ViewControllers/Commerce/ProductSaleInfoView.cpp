/*
 * Places two single-line labels on one bottom edge: the cell's text label holds the price and its
 * detail label the order figures. The setters only replace text and ask for a layout. Layout gives
 * the figures their width first and leaves the price the rest. Both layout and measuring go
 * through naturalSize(), so the height reported and the frames set later agree.
 */
#include "ViewControllers/Commerce/ProductSaleInfoView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/DecimalText.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UIUtils/Text/NSAttributedStringExtensions.h"

#include <algorithm>

namespace {

// (left, top, right, bottom)
const QMarginsF kInsets(8, 8, 8, 16);
constexpr qreal kLabelGap = 6;
constexpr qreal kPriceMinimumScale = 0.75;
constexpr qreal kSalesWidthShare = 0.55;
// Raises the figures' smaller text (system 11) above the content's bottom edge; the price sits
// right on that edge.
constexpr qreal kSalesRaise = 5;

QSizeF naturalSize(const RLBAttributedLabel *label)
{
    // Rounded up, because a frame even a fraction narrower than the text could shrink or cut it.
    return PointRounding::up(label->sizeThatFits(QSizeF()));
}

} // namespace

ProductSaleInfoView::ProductSaleInfoView(const QRectF &frame, QWidget *parent) : JurvanCellView(frame, parent)
{
    setContentInsets(kInsets);
    setBetweenTextLabelsGap(kLabelGap);
    textLabel()->setNumberOfLines(1);
    textLabel()->setAdjustsFontSizeToFitWidth(true);
    textLabel()->setMinimumScaleFactor(kPriceMinimumScale);
    detailTextLabel()->setNumberOfLines(1);
    detailTextLabel()->setTextAlignment(pf::TextAlignment::Right);
    detailTextLabel()->setTextColor(skinColor(SkinPalette::a));
    detailTextLabel()->setFont(pf::Font::system(11));
}

void ProductSaleInfoView::setPrice(Money price)
{
    textLabel()->setAttributedText(NSAttributedStringExtensions::attributedStringWithPrice(price, QColor(), std::nullopt));
    setNeedsLayout();
}

void ProductSaleInfoView::setTotal(qint64 total, qint64 finishOrders, double rate)
{
    // The test is for exactly 0, so any other rate, however small, is shown as a rating.
    const QString rating = rate != 0 ? QStringLiteral("评分 ") + DecimalText::fixed(rate, 1) : QStringLiteral("无评分");
    // Each arg() fills the lowest marker still left, so the calls must stay in this order: paid,
    // finished, rating.
    detailTextLabel()->setText(QStringLiteral("付款 %1  成交 %2  %3").arg(total).arg(finishOrders).arg(rating));
    setNeedsLayout();
}

void ProductSaleInfoView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF content = contentRect();
    const QSizeF sales = naturalSize(detailTextLabel());
    // In a content 300 wide the cap is 165: figures of 180 get 165 and leave the price 135, while
    // figures of 100 keep 100 and leave it 200.
    const qreal salesWidth = std::min(sales.width(), kSalesWidthShare * content.width());
    const QSizeF price = naturalSize(textLabel());
    textLabel()->setFrame(QRectF(content.left(), content.bottom() - price.height(),
                                 std::min(price.width(), content.width() - salesWidth), price.height()));
    detailTextLabel()->setFrame(QRectF(content.right() - salesWidth, content.bottom() - kSalesRaise - sales.height(),
                                       salesWidth, sales.height()));
}

QSizeF ProductSaleInfoView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    // The taller label decides: a price 24 high beside figures 14 high gives 24 + 8 + 16 = 48. The
    // margins come from kInsets, so they match the layout only as long as the constructor installs
    // the same ones.
    const qreal height = std::max(naturalSize(textLabel()).height(), naturalSize(detailTextLabel()).height());
    return QSizeF(width, height > 0 ? height + kInsets.top() + kInsets.bottom() : 0);
}
