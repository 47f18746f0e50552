#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanCoupon;

// A merchant's coupon list ("coupon/list" and its kinds): only an accepted reply ("code" the
// number 0) with an "items" list is a list; items that make no coupon are skipped.
class CouponListReply
{
public:
    using Coupons = QList<std::shared_ptr<JurvanCoupon>>;

    CouponListReply() = delete;

    // Nothing for an error, a refusal or a reply without an "items" list.
    static std::optional<Coupons> couponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The overview's reading: an accepted reply without "items" is an empty list.
    static std::optional<Coupons> allCouponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
