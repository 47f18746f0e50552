#include "Core/API/Commerce/CouponListReply.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/RecordReader.h"

#include <QJsonObject>

std::optional<CouponListReply::Coupons> CouponListReply::couponsOf(const QJsonValue &reply,
                                                                  const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).accepted())
        return std::nullopt;
    return RecordLists::listWithArray<JurvanCoupon>(reply[QStringLiteral("items")]);
}

std::optional<CouponListReply::Coupons> CouponListReply::allCouponsOf(const QJsonValue &reply,
                                                                     const std::optional<pf::Error> &error)
{
    if (ReplyVerdict(reply, error).accepted() && !reply.toObject().contains(QStringLiteral("items")))
        return Coupons();
    return couponsOf(reply, error);
}

std::optional<CouponListReply::NumberPage> CouponListReply::numberPageOf(const QJsonValue &reply,
                                                                        const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).carriesRecord())
        return std::nullopt;
    auto coupons = RecordLists::listWithArray<JurvanCoupon>(reply[QStringLiteral("items")]);
    if (!coupons)
        return std::nullopt;
    return NumberPage{std::move(*coupons), JurvanPagingCursor::nextOf(reply)};
}

std::optional<CouponListReply::ClaimerPage> CouponListReply::claimerPageOf(const QJsonValue &reply,
                                                                          const std::optional<pf::Error> &error)
{
    const std::optional<Coupons> coupons = couponsOf(reply, error);
    if (!coupons)
        return std::nullopt;
    ClaimerPage page;
    page.records = *coupons;
    page.next = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("next")]);
    page.total = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("total")]).toInt();
    return page;
}

std::optional<CouponListReply::Coupons> CouponListReply::validCouponsOf(const QJsonValue &reply,
                                                                       const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject() || reply.toObject().isEmpty() || JurvanServiceRefusal::isRefusal(reply))
        return std::nullopt;
    return RecordLists::listWithArray<JurvanCoupon>(reply[QStringLiteral("items")]).value_or(Coupons());
}
