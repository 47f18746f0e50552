/*
 * Sets the badge, claim colour and missing-picture image of a coupon row, leaving the sale phase
 * to CouponSalePhase.
 */
#include "ViewControllers/Coupon/CouponCellLooks.h"

#include "Core/Model/CouponSalePhase.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/HexColor.h"

void CouponCellLooks::showBadge(pf::ImageView *badge, const JurvanCoupon &coupon)
{
    const QString name = CouponSalePhase::badgeImageName(CouponSalePhase::of(coupon));
    // Set both ways, so a view hidden for one coupon appears again for the next.
    badge->setHidden(name.isEmpty());
    if (!name.isEmpty())
        badge->setImage(UIImageThemes::imageWithCurrentThemeNamed(name));
}

QColor CouponCellLooks::claimTextColor(const JurvanCoupon &coupon)
{
    return CouponSalePhase::isClaimTextGrey(coupon) ? skinColor(SkinPalette::b) : pf::HexColor::fromRgb(0xFF3A2F);
}

void CouponCellLooks::showNoPicture(pf::ImageView *imageView)
{
    // Cancelled first, or a late load could replace the image set below.
    imageView->cancelImageLoad();
    imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(NoPictureImageName));
}
