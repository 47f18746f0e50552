#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanCoupon;

// The merchant's coupon lists without widgets: reading a list reply and following the editors'
// changes.
class CouponListRules
{
public:
    using Coupons = QList<std::shared_ptr<JurvanCoupon>>;

    static inline const QString LoadingToast = QStringLiteral("努力获取中…");
    static inline const QString LoadFailedToast = QStringLiteral("获取数据失败");

    CouponListRules() = delete;

    // The coupons of an accepted reply ("code" 0 with an "items" list), items that are no coupon
    // skipped; nil for anything else, so that a refusal never empties a list.
    static std::optional<Coupons> readCoupons(const QJsonValue &reply);
    // The overview's reading: an accepted reply without "items" is an empty list.
    static std::optional<Coupons> readAllCoupons(const QJsonValue &reply);
    // A changed coupon replaces the one listed with the same id; one not listed (or listed twice)
    // goes first.
    static void applyUpdate(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &updated);
    // Removes the coupons with the deleted one's id.
    static void applyDelete(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &deleted);
};
