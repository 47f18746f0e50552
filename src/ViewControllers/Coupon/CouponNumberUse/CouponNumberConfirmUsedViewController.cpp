/*
 * Builds the content for a number that was already used: the number, a notice and the coupon block
 * shared with the base. The base's loadScrollSubviews is not called, which keeps the confirm row
 * and its tap off this screen.
 */
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmUsedViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberUseLooks.h"

void CouponNumberConfirmUsedViewController::loadScrollSubviews()
{
    // Without a coupon the band is built with empty text.
    const QString number = coupon() ? coupon()->num : QString();
    addCustomScrollSubview(CouponNumberUseLooks::textBand(*this, number, pf::Font::boldSystem(30),
                                                          skinColor(SkinPalette::a), QMarginsF(0, 23, 0, 0)));
    addCustomScrollSubview(CouponNumberUseLooks::textBand(*this, UsedText, pf::Font::boldSystem(20),
                                                          skinColor(SkinPalette::e), QMarginsF()));
    loadCouponContent(31.5);
}

JV_REGISTER_VIEW_CONTROLLER(CouponNumberConfirmUsedViewController)
