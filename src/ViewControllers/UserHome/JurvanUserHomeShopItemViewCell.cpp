/*
 * Fills and places one cell of the commerce grid, with the icon and caption left to the base class
 * and the badge added here. setShopItem passes the item on and takes the badge text from the same
 * item. layoutSubviews lets the base class lay out first, then moves its views and puts the badge
 * on the icon's corner.
 */
#include "ViewControllers/UserHome/JurvanUserHomeShopItemViewCell.h"

#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Labels/JurvanTagLabel.h"
#include "ViewControllers/UserHome/JurvanUserHomeShopItem.h"

#include <cmath>

namespace {

const QColor kBadgeColor(225, 76, 62);
constexpr qreal kBadgeFontSize = 10;
constexpr qreal kBadgeMinimumScale = 0.6;

} // namespace

JurvanUserHomeShopItemViewCell::JurvanUserHomeShopItemViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanSimpleGridViewCell(reuseIdentifier, parent), m_badgeLabel(new JurvanTagLabel(QRectF(), this))
{
    m_badgeLabel->setBackgroundColor(kBadgeColor);
    m_badgeLabel->setFont(pf::Font::system(kBadgeFontSize));
    m_badgeLabel->setAdjustsFontSizeToFitWidth(true);
    m_badgeLabel->setMinimumScaleFactor(kBadgeMinimumScale);
    m_badgeLabel->setHidden(true);
}

void JurvanUserHomeShopItemViewCell::setShopItem(const std::shared_ptr<JurvanUserHomeShopItem> &item)
{
    setItem(item);
    const QString badge = item ? item->badge : QString();
    m_badgeLabel->setText(badge);
    // Set on every call, so a cell refilled with a null item or one without a badge does not keep
    // the badge it showed before.
    m_badgeLabel->setHidden(badge.isEmpty());
}

void JurvanUserHomeShopItemViewCell::layoutSubviews()
{
    // Must run first: the caption below keeps the height that this call gives it.
    JurvanSimpleGridViewCell::layoutSubviews();
    const qreal width = bounds().width();
    const QRectF icon((width - defaultImageViewDimension()) / 2, kBadgeOverhang, defaultImageViewDimension(),
                      defaultImageViewDimension());
    if (imageView()->frame() != icon)
        imageView()->setFrame(icon);
    imageView()->setCornerRadius(kIconCornerRadius);
    imageView()->setClipsToBounds(true);
    const QRectF caption(0, icon.bottom() + CaptionGap, width, textLabel()->frame().height());
    if (textLabel()->frame() != caption)
        textLabel()->setFrame(caption);
    // In a 90-point cell with a 40-point icon, the icon spans x 25 to 65 from y 9, so the badge
    // starts at 65 - 9 - 1 = 55 and 9 - 9 + 1 = 1.
    const QRectF badge(std::floor(icon.right() - kBadgeOverhang) - 1, std::ceil(icon.top() - kBadgeOverhang) + 1,
                       kBadgeSide, kBadgeSide);
    if (m_badgeLabel->frame() != badge)
        m_badgeLabel->setFrame(badge);
    m_badgeLabel->setCornerRadius(kBadgeSide / 2);
    m_badgeLabel->setClipsToBounds(true);
}
