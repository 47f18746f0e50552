/*
 * Sizes and places the two one-line labels of a sub-order's foot, one at the left edge and one at
 * the right. Measuring and layout both go through batchFooterLabelSize with the same 60/40 split
 * of the width, so the height given by sizeThatFits suits what layoutSubviews later places. Each
 * label is centred vertically by its own height.
 */
#include "ViewControllers/Payment/ReceivedGroupOrderBatchFooterCellView.h"

#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

// The notice may take up to this share of the width; the total the rest.
constexpr qreal kTitleShare = 0.6;

QSizeF batchFooterLabelSize(const RLBAttributedLabel *label, qreal width)
{
    // An empty label counts as zero high, so it adds nothing to the height of the foot.
    if (label->text().isEmpty())
        return QSizeF(0, 0);
    const QSizeF fitting = PointRounding::up(label->sizeThatFits(QSizeF(width, 0)));
    // Rounding up can carry the width past the limit, so it is cut back to keep the label within
    // its share.
    return QSizeF(std::min(fitting.width(), width), fitting.height());
}

} // namespace

ReceivedGroupOrderBatchFooterCellView::ReceivedGroupOrderBatchFooterCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent)
{
    setContentInsets(QMarginsF(kInset, kInset, kInset, kInset));
    setBetweenTextLabelsGap(0);
    textLabel()->setTextColor(skinColor(SkinPalette::c));
    textLabel()->setFont(pf::Font::system(12));
    textLabel()->setNumberOfLines(1);
    detailTextLabel()->setTextColor(skinColor(SkinPalette::a));
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(1);
}

QSizeF ReceivedGroupOrderBatchFooterCellView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = fittingWidth(size.width());
    const qreal inner = width - 2 * kInset;
    const qreal title = batchFooterLabelSize(textLabel(), inner * kTitleShare).height();
    const qreal detail = batchFooterLabelSize(detailTextLabel(), inner * (1 - kTitleShare)).height();
    const qreal tallest = std::max(title, detail);
    // The insets are added only when there is text: a tallest label of 15 gives 15 + 2 * 8 = 31,
    // two empty labels give 0.
    return QSizeF(width, tallest > 0 ? tallest + 2 * kInset : 0);
}

void ReceivedGroupOrderBatchFooterCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF area = contentRect();
    const QSizeF title = batchFooterLabelSize(textLabel(), area.width() * kTitleShare);
    const QSizeF detail = batchFooterLabelSize(detailTextLabel(), area.width() * (1 - kTitleShare));
    const auto centredTop = [&area](qreal height) {
        return area.top() + PointRounding::nearest((area.height() - height) / 2);
    };
    textLabel()->setFrame(QRectF(QPointF(area.left(), centredTop(title.height())), title));
    detailTextLabel()->setFrame(QRectF(QPointF(area.right() - detail.width(), centredTop(detail.height())), detail));
}
