/*
 * Shows a coupon's count text on one line in a row of its own. setCoupon replaces the text, and
 * layoutSubviews places the label from the cell's bounds alone, so the two can run in either
 * order.
 */
#include "ViewControllers/Coupon/JurvanCouponCountTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

constexpr qreal kTextInset = 15;

} // namespace

JurvanCouponCountTableViewCell::JurvanCouponCountTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent), m_textLabel(new RLBAttributedLabel(contentView()))
{
    setBackgroundColor(Qt::white);
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setBackgroundColor(backgroundColor());
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(13));
    m_textLabel->setNumberOfLines(1);
}

void JurvanCouponCountTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    // A null coupon gives an empty text, which clears a reused cell. No layout is requested,
    // because the label's frame does not depend on its text.
    m_textLabel->setAttributedText(coupon ? ColoredLineText::attributedText(coupon->countAttributedString())
                                          : AttributedText());
}

void JurvanCouponCountTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    // Content 375 wide gives a label from 15 to 360, over the full height.
    FeedGeometry::setFrame(m_textLabel, content.adjusted(kTextInset, 0, -kTextInset, 0));
}
