/*
 * Takes a coupon either ready typed or as a generic record, hands it to the shared claim page, and
 * opens the coupon number's page by class name after a claim.
 */
#include "ViewControllers/Coupon/CouponDetailViewController.h"

#include "Core/Model/JurvanCoupon.h"
#include "ViewControllers/BaseViewController/FramePresenter.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

JV_REGISTER_VIEW_CONTROLLER(CouponDetailViewController)

CouponDetailViewController::CouponDetailViewController(QObject *parent) : CouponClaimDetailViewController(parent) {}

CouponDetailViewController::CouponDetailViewController(const std::shared_ptr<JurvanCoupon> &coupon, QObject *parent)
    : CouponDetailViewController(parent)
{
    setCoupon(coupon);
}

pf::CodingPtr CouponDetailViewController::couponRecord() const
{
    return coupon();
}

void CouponDetailViewController::setCouponRecord(const pf::CodingPtr &record)
{
    // The cast gives null for an empty record or one of another type; the coupon set before then
    // stays in place.
    if (auto typed = std::dynamic_pointer_cast<JurvanCoupon>(record))
        setCoupon(typed);
}

void CouponDetailViewController::pushCouponNumberPage(const std::shared_ptr<JurvanCoupon> &couponNumber)
{
    FramePresenter::push(ScreenByName::makeWithRecord(CouponNumberPageClassName, ScreenRequest::Initializer::WithCoupon,
                                                      couponNumber),
                         this, false);
}
