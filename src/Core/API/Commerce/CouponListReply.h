#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanCoupon;

// The coupon lists. A merchant's list ("coupon/list" and its kinds): only an accepted reply
// ("code" the number 0) with an "items" list is a list. A page of the user's coupon numbers
// ("coupon/my"): only a reply that carries a record (`ReplyVerdict::carriesRecord`) with an
// "items" list is a page. Items that make no coupon are skipped.
class CouponListReply
{
public:
    using Coupons = QList<std::shared_ptr<JurvanCoupon>>;
    using NumberPage = RecordPage<JurvanCoupon>;

    CouponListReply() = delete;

    // Nothing for an error, a refusal or a reply without an "items" list.
    static std::optional<Coupons> couponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The overview's reading: an accepted reply without "items" is an empty list.
    static std::optional<Coupons> allCouponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The numbers and the cursor; nothing for an error, a refusal, a reply that is no dictionary
    // or one without a list.
    static std::optional<NumberPage> numberPageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
