#include "Core/API/Commerce/CouponNumbersReply.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/RecordReader.h"

std::optional<CouponNumbersReply::Page> CouponNumbersReply::pageOf(const QJsonValue &reply,
                                                                  const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).carriesRecord())
        return std::nullopt;
    auto coupons = RecordLists::listWithArray<JurvanCoupon>(reply[QStringLiteral("items")]);
    if (!coupons)
        return std::nullopt;
    return Page{std::move(*coupons), JurvanPagingCursor::nextOf(reply)};
}
