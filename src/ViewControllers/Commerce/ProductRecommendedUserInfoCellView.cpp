/*
 * Places a name at the top and a region at the bottom of the text area beside an avatar. The
 * constructor sets the avatar side and the gaps for the base layout, and layoutSubviews then
 * replaces the label frames which that layout made.
 */
#include "ViewControllers/Commerce/ProductRecommendedUserInfoCellView.h"

#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Drawing/PointRounding.h"

#include <algorithm>

namespace {

constexpr qreal kAvatarSide = 32;
constexpr qreal kLabelGap = 6;
constexpr qreal kImageGap = 8;

} // namespace

ProductRecommendedUserInfoCellView::ProductRecommendedUserInfoCellView(const QRectF &frame, QWidget *parent)
    : UserInfoCellView(frame, parent)
{
    setDefaultImageViewDimension(kAvatarSide);
    setBetweenTextLabelsGap(kLabelGap);
    setImageViewRightGap(kImageGap);
    detailTextLabel()->setFont(pf::Font::system(12));
    detailTextLabel()->setNumberOfLines(1);
}

void ProductRecommendedUserInfoCellView::setRegionString(const QString &region)
{
    detailTextLabel()->setText(region);
    setNeedsLayout();
}

void ProductRecommendedUserInfoCellView::layoutSubviews()
{
    UserInfoCellView::layoutSubviews();
    const QRectF texts = textsRect();
    // A label keeps its own width up to that of the text area: 120 in an area of 100 becomes 100.
    // The height stays unclamped.
    const auto fitted = [&texts](const RLBAttributedLabel *label) {
        const QSizeF fit = label->sizeThatFits(QSizeF());
        return PointRounding::up(QSizeF(std::min(fit.width(), texts.width()), fit.height()));
    };
    textLabel()->setFrame(QRectF(texts.topLeft(), fitted(textLabel())));
    const QSizeF region = fitted(detailTextLabel());
    detailTextLabel()->setFrame(QRectF(QPointF(texts.left(), texts.bottom() - region.height()), region));
}
