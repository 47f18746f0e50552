#include "ViewControllers/Coupon/JurvanCUBCouponTableViewCell.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/ColoredLineText.h"

JurvanCUBCouponTableViewCell::JurvanCUBCouponTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : JurvanCouponUserBaseTableViewCell(reuseIdentifier, parent)
{
}

void JurvanCUBCouponTableViewCell::setCoupon(const std::shared_ptr<JurvanCoupon> &coupon)
{
    m_coupon = coupon;
    const std::shared_ptr<JurvanUser> user = coupon ? coupon->user : nullptr;
    loadAvatar(user ? user->userAvatar : QString());
    // The row names who claimed: every number of the list has the same coupon title.
    textLabel()->setText(user && !user->userName.isEmpty() ? user->userName : coupon ? coupon->title : QString());

    const QFont font = subdetailTextLabel()->font();
    AttributedText line(StatusHint,
                        {{AttributedText::ForegroundColorAttribute,
                          JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b)}});
    // The merchant sees a number past its last day as expired, as the server will say tomorrow.
    if (coupon) {
        if (const auto status = JurvanCoupon::attributedStringOfShopStatus(coupon->status))
            line.append(ColoredLineText::attributedText(*status, font));
    }
    subdetailTextLabel()->setAttributedText(line);
    messageIconView()->setHidden(!user || user->userId.isEmpty());
    setNeedsLayout();
}
