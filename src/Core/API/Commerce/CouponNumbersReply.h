#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <optional>

class JurvanCoupon;

// A page of the user's coupon numbers ("coupon/my"): only a reply that carries a record
// (`ReplyVerdict::carriesRecord`) and holds an "items" list is a page.
class CouponNumbersReply
{
public:
    using Page = RecordPage<JurvanCoupon>;

    CouponNumbersReply() = delete;

    // The numbers of "items" that build, in order, and the cursor; nothing for an error, a
    // refusal, a reply that is no dictionary or one without a list.
    static std::optional<Page> pageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
