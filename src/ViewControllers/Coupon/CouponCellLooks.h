#pragma once

#include <QColor>
#include <QString>

class JurvanCoupon;

namespace pf {
class ImageView;
} // namespace pf

// What the coupon rows show alike: the flash-sale badge of the coupon's phase and the colour of
// "免费领取".
class CouponCellLooks
{
public:
    static inline const QString ClaimText = QStringLiteral("免费领取");
    static inline const QString PlaceholderImageName = QStringLiteral("coupon_pic_placeholder");
    static inline const QString NoPictureImageName = QStringLiteral("coupon_nopic");

    CouponCellLooks() = delete;

    // Shows the badge of the coupon's phase, or hides the view for a coupon that is no flash sale.
    static void showBadge(pf::ImageView *badge, const JurvanCoupon &coupon);
    // The fixed coupon red, or skin colour "b" once the sale has ended.
    static QColor claimTextColor(const JurvanCoupon &coupon);
    // "coupon_nopic", dropping any picture still on its way for the record shown before.
    static void showNoPicture(pf::ImageView *imageView);
};
