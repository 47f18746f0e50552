#include "ViewControllers/Coupon/CouponNumberSortedListRules.h"

#include "Core/Model/JurvanCoupon.h"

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

bool CouponNumberSortedListRules::firstPageAnswered(const std::optional<CouponListReply::NumberPage> &page)
{
    if (!page)
        return false;
    m_coupons = page->records;
    m_paging.reopen();
    m_paging.takeCursor(page->next);
    return true;
}

bool CouponNumberSortedListRules::nextPageAnswered(const std::optional<CouponListReply::NumberPage> &page)
{
    m_paging.setFetchingMore(false);
    if (!page)
        return false;
    m_coupons.append(page->records);
    m_paging.takeCursor(page->next);
    return true;
}

bool CouponNumberSortedListRules::removeCoupon(const JurvanCoupon &coupon)
{
    return m_coupons.removeIf([&](const std::shared_ptr<JurvanCoupon> &shown) { return *shown == coupon; }) > 0;
}
