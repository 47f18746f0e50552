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
    // A page of the numbers a coupon's claimers took, with the server's count of them all.
    struct ClaimerPage : NumberPage
    {
        qint32 total = 0; // "total" as a number or its text; 0 when unreadable
    };

    CouponListReply() = delete;

    // Nothing for an error, a refusal or a reply without an "items" list.
    static std::optional<Coupons> couponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The overview's reading: an accepted reply without "items" is an empty list.
    static std::optional<Coupons> allCouponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The numbers and the cursor; nothing for an error, a refusal, a reply that is no dictionary
    // or one without a list.
    static std::optional<NumberPage> numberPageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // A page of "coupon/users": only an accepted reply with an "items" list; the cursor is
    // "next" read as text (a number too), null when there is none.
    static std::optional<ClaimerPage> claimerPageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The buyer's reading of a shop's valid coupons: any dictionary that holds something and
    // refuses nothing (no "result" or "code" other than 0, `JurvanServiceRefusal`); a missing or
    // unreadable "items" is an empty list.
    static std::optional<Coupons> validCouponsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
