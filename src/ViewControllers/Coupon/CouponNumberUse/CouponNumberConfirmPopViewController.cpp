/*
 * Follows a successful use with a change of the navigation stack, putting the success screen where
 * this one was. The override replaces the base's version without calling it, so the base's
 * notification is not posted.
 */
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberConfirmPopViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Coupon/CouponNumberUse/CouponNumberResultPopViewController.h"

void CouponNumberConfirmPopViewController::couponNumberUsed(const std::shared_ptr<JurvanCoupon> &coupon,
                                                            const QString &sentNumber)
{
    pushResultControllerWithCoupon(coupon, sentNumber);
}

void CouponNumberConfirmPopViewController::pushResultControllerWithCoupon(const std::shared_ptr<JurvanCoupon> &coupon,
                                                                          const QString &sentNumber)
{
    const QString number = coupon && !coupon->num.isEmpty() ? coupon->num : sentNumber;
    pf::NavigationController *stack = navigationController();
    // Checked before the result screen is created, so an early return leaves no screen without an
    // owner.
    if (number.isEmpty() || !stack)
        return;
    auto *result = new CouponNumberResultPopViewController(number, true);
    result->setTitle(title());
    QList<pf::ViewController *> screens = stack->viewControllers();
    // A stack of list and this screen becomes list and result in a single animated change, so back
    // leads to the list.
    screens.removeOne(this);
    screens << result;
    stack->setViewControllers(screens, true);
}

JV_REGISTER_VIEW_CONTROLLER(CouponNumberConfirmPopViewController)
