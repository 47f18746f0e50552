/*
 * Walks the page in order and returns the first number that fits, or null; a pick time equal to
 * claimedAt counts, an invalid one does not.
 */
#include "ViewControllers/Coupon/ClaimedNumberSearch.h"

#include "Core/Model/JurvanCoupon.h"

std::shared_ptr<JurvanCoupon> ClaimedNumberSearch::search(const QString &couponId, const QDateTime &claimedAt,
                                                          const CouponListReply::NumberPage &page)
{
    for (const auto &number : page.records)
        if (number->couponId == couponId && !number->num.isEmpty() && number->pickTime.isValid()
            && number->pickTime >= claimedAt)
            return number;
    return nullptr;
}
