#include "ViewControllers/Coupon/CouponNumberSortedListRules.h"

#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/RecordReader.h"

namespace {

// "next" as text: a string as it stands, a number as its decimal text, else null.
QString couponCursorOf(const QJsonValue &reply)
{
    const QJsonValue next = reply[QStringLiteral("next")];
    return next.isString() || next.isDouble() ? JurvanAPIUtil::stringOrNilOfData(next) : QString();
}

} // namespace

CouponNumberSortedListRules::SegmentInfo CouponNumberSortedListRules::info(Segment segment)
{
    switch (segment) {
    case Segment::Unused:
        return {QStringLiteral("未使用"), QStringLiteral("CellIdentifierBrief"), 25};
    case Segment::Used:
        return {QStringLiteral("已使用"), QStringLiteral("CellIdentifierBriefInactive"), 25};
    case Segment::Outdated:
        break;
    }
    return {QStringLiteral("已过期"), QStringLiteral("CellIdentifierBriefOutdated"), 0};
}

std::optional<CouponNumberSortedListRules::Segment> CouponNumberSortedListRules::segmentAt(int index)
{
    if (index < 0 || index >= kSegmentCount)
        return std::nullopt;
    return Segment(index);
}

std::shared_ptr<JurvanCoupon> CouponNumberSortedListRules::couponAt(int index) const
{
    return index >= 0 && index < m_coupons.size() ? m_coupons.at(index) : nullptr;
}

std::optional<CouponNumberSortedListRules::Coupons> CouponNumberSortedListRules::couponsOf(const QJsonValue &reply)
{
    if (!reply.isObject() || JurvanServiceRefusal::isRefusal(reply))
        return std::nullopt;
    return RecordLists::listWithArray<JurvanCoupon>(reply[QStringLiteral("items")]);
}

bool CouponNumberSortedListRules::firstPageAnswered(const QJsonValue &reply, bool failed)
{
    std::optional<Coupons> page = failed ? std::nullopt : couponsOf(reply);
    if (!page)
        return false;
    m_coupons = std::move(*page);
    m_paging.reopen();
    m_paging.takeCursor(couponCursorOf(reply));
    return true;
}

bool CouponNumberSortedListRules::nextPageAnswered(const QJsonValue &reply, bool failed)
{
    m_paging.setFetchingMore(false);
    std::optional<Coupons> page = failed ? std::nullopt : couponsOf(reply);
    if (!page)
        return false;
    m_coupons.append(*page);
    m_paging.takeCursor(couponCursorOf(reply));
    return true;
}

bool CouponNumberSortedListRules::removeCoupon(const JurvanCoupon &coupon)
{
    return m_coupons.removeIf([&](const std::shared_ptr<JurvanCoupon> &shown) { return *shown == coupon; }) > 0;
}
