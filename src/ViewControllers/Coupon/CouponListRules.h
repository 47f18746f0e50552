#pragma once

#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanCoupon;

// The merchant's coupon lists without widgets: following the editors' changes (the lists
// themselves are read by CouponListReply).
class CouponListRules
{
public:
    using Coupons = QList<std::shared_ptr<JurvanCoupon>>;

    static inline const QString LoadingToast = FetchTexts::Busy;
    static inline const QString LoadFailedToast = FetchTexts::Failed;

    CouponListRules() = delete;

    // A changed coupon replaces the one listed with the same id; one not listed (or listed twice)
    // goes first.
    static void applyUpdate(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &updated);
    // Removes the coupons with the deleted one's id.
    static void applyDelete(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &deleted);
};
