#include "ViewControllers/Coupon/CouponClaimButtonRules.h"

#include "Core/Model/CouponSalePhase.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"

CouponClaimButtonRules::Look CouponClaimButtonRules::normal(bool enabled)
{
    return {State::Normal, ClaimTitle, enabled ? ClaimColor : skinColor(SkinPalette::b), enabled};
}

CouponClaimButtonRules::Look CouponClaimButtonRules::forbid()
{
    return {State::Forbid, ForbidTitle, skinColor(SkinPalette::b), false};
}

CouponClaimButtonRules::Look CouponClaimButtonRules::picked()
{
    return {State::Picked, PickedTitle, PickedColor, true};
}

CouponClaimButtonRules::Look CouponClaimButtonRules::lookFor(const JurvanCoupon *coupon, bool isPicked)
{
    if (isPicked)
        return picked();
    if (!coupon)
        return normal(false);
    switch (CouponSalePhase::of(*coupon)) {
    case CouponSalePhase::NotBegun:
        return forbid();
    case CouponSalePhase::Ended:
        return normal(false);
    case CouponSalePhase::Running:
    case CouponSalePhase::NoSale:
        break;
    }
    return normal(true);
}
