/*
 * Maps a coupon's state to the button's title, colour and enabled flag, testing in a fixed order
 * in lookFor.
 */
#include "ViewControllers/Coupon/CouponClaimButtonRules.h"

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
    // One second left still forbids the claim. From 0 on, remainEndSeconds decides: 0 means
    // finished and disables the button, any other value enables it.
    if (coupon->remainSeconds >= 1)
        return forbid();
    return normal(coupon->remainEndSeconds != 0);
}
