#include "ViewControllers/Coupon/CouponListRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanCoupon.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<CouponListRules::Coupons> CouponListRules::readCoupons(const QJsonValue &reply)
{
    if (!JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
        return std::nullopt;
    const auto items = JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]);
    if (!items)
        return std::nullopt;
    Coupons coupons;
    for (const QJsonValue &item : *items) {
        if (auto coupon = JurvanCoupon::fromDictionary(item))
            coupons.append(coupon);
    }
    return coupons;
}

std::optional<CouponListRules::Coupons> CouponListRules::readAllCoupons(const QJsonValue &reply)
{
    if (JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply) && !reply.toObject().contains(QStringLiteral("items")))
        return Coupons();
    return readCoupons(reply);
}

void CouponListRules::applyUpdate(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &updated)
{
    qsizetype found = -1;
    int matches = 0;
    for (qsizetype i = 0; i < coupons.size(); ++i) {
        if (coupons.at(i)->couponId == updated->couponId) {
            found = i;
            ++matches;
        }
    }
    if (matches == 1)
        coupons[found] = updated;
    else
        coupons.prepend(updated);
}

void CouponListRules::applyDelete(Coupons &coupons, const std::shared_ptr<JurvanCoupon> &deleted)
{
    coupons.removeIf([&](const std::shared_ptr<JurvanCoupon> &coupon) {
        return coupon == deleted || coupon->couponId == deleted->couponId;
    });
}
