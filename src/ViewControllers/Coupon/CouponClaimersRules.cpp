/*
 * Works out the two header counts of the claimers list from what is loaded so far.
 */
#include "ViewControllers/Coupon/CouponClaimersRules.h"

#include "Core/Model/CouponStatus.h"
#include "Core/Model/JurvanCoupon.h"

#include <algorithm>

quint64 CouponClaimersRules::pickedCount(qint32 total, qsizetype loadedRows)
{
    // Total 45 with 20 rows gives 45; total 0 with 3 rows gives 3.
    return quint64(std::max<qint64>(total, loadedRows));
}

quint64 CouponClaimersRules::usedCount(const QList<std::shared_ptr<JurvanCoupon>> &rows)
{
    return quint64(std::count_if(rows.cbegin(), rows.cend(), [](const std::shared_ptr<JurvanCoupon> &row) {
        return CouponStatus(row->status) == CouponStatus::Used;
    }));
}
