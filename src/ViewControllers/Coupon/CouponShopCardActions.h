#pragma once

#include <memory>

class JurvanCoupon;
class JurvanShop;

namespace pf {
class View;
class ViewController;
} // namespace pf

// The buttons of the shop card on the coupon number pages: the phone sheet for the coupon's shop
// (a dialled call is recorded when the coupon names the shop and its phone), and a conversation
// with the shop's owner, unless that is the signed-in user.
class CouponShopCardActions
{
public:
    CouponShopCardActions() = delete;

    static void call(const JurvanCoupon &coupon, pf::View *page);
    // Answers whether a conversation was opened.
    static bool message(const JurvanShop *shop, pf::ViewController *asking);
};
