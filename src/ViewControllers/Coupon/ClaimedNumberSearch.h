#pragma once

#include "Core/API/Commerce/CouponListReply.h"

#include <QDateTime>
#include <QString>

#include <memory>

class JurvanCoupon;

// Looks for the number a claim may have taken when its reply was lost: among the user's newest
// valid numbers (a first page of "coupon/my", newest first), one of the same coupon picked since
// the claim began (`claimedAt`: ServerTime::sendingMoment() as it left).
class ClaimedNumberSearch
{
public:
    ClaimedNumberSearch() = delete;

    static std::shared_ptr<JurvanCoupon> search(const QString &couponId, const QDateTime &claimedAt,
                                                const CouponListReply::NumberPage &page);
};
