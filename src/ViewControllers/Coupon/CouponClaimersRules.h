#pragma once

#include <QList>

#include <memory>

class JurvanCoupon;

// The claimed-users list without widgets: the two counts of the header (its pages are read by
// `CouponListReply::claimerPageOf`).
class CouponClaimersRules
{
public:
    static constexpr int kPageSize = 20;

    CouponClaimersRules() = delete;

    // The larger of the reported total and the rows loaded.
    static quint64 pickedCount(qint32 total, qsizetype loadedRows);
    // The loaded rows already used; rows not loaded yet are not counted.
    static quint64 usedCount(const QList<std::shared_ptr<JurvanCoupon>> &rows);
};
