/*
 * Builds the owner's coupon page on top of the shared coupon base screen. The base view is loaded
 * first, then the count bar, whose button is hidden. The rows depend on the coupon's remaining
 * seconds and on the edit flag, and taps on the two action rows push the user list or the edit
 * screen for the same coupon.
 */
#include "ViewControllers/Coupon/CouponCheckViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "ViewControllers/Coupon/CouponEditViewController.h"
#include "ViewControllers/Coupon/CouponNumberPickedUserListViewController.h"
#include "ViewControllers/Coupon/CouponScreenRegistration.h"

JV_REGISTER_COUPON_VIEW_CONTROLLER(CouponCheckViewController)

CouponCheckViewController::CouponCheckViewController(QObject *parent)
    : CouponCheckViewController(nullptr, parent)
{
}

CouponCheckViewController::CouponCheckViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent)
    : JurvanCouponBaseViewController(coupon, parent)
{
}

void CouponCheckViewController::loadView()
{
    JurvanCouponBaseViewController::loadView();
    loadCouponCountView();
    // The owner's bar shows only the count left: its claim button would do nothing here.
    couponCountView()->button()->setHidden(true);
}

void CouponCheckViewController::loadScrollSubviews()
{
    // A coupon with 90 seconds left gets a countdown; at 0, or without a coupon, there is none.
    if (coupon() && coupon()->remainSeconds > 0)
        loadTimerView();
    loadCouponDetailView();
    loadCheckPlacedActionView();
    // Read while the rows are built, so the flag must be set before the view loads.
    if (!m_disableEditAction)
        loadEditActionView();
    loadHeaderViewWithHeight(kFootGap);
}

// Relies on its caller having checked that there is a coupon.
void CouponCheckViewController::loadTimerView()
{
    m_timerView = loadStartCountdownView(coupon()->remainSeconds, this);
}

void CouponCheckViewController::handleCheckPlacedTap(pf::GestureRecognizer *)
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new CouponNumberPickedUserListViewController(coupon()), true);
}

void CouponCheckViewController::handleEditTap(pf::GestureRecognizer *)
{
    if (pf::NavigationController *stack = navigationController())
        stack->pushViewController(new CouponEditViewController(coupon()), true);
}
