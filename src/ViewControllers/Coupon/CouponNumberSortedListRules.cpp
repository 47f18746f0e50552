/*
 * Keeps the coupon numbers of the chosen segment and gives each segment its title, cell identifier
 * and extra width. Reply pages and removals go to one paged list, and the answers tell the caller
 * whether anything changed.
 */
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
    // With three segments, indexes 0 to 2 pass; -1 and 3 give no segment.
    if (index < 0 || index >= kSegmentCount)
        return std::nullopt;
    return Segment(index);
}

bool CouponNumberSortedListRules::firstPageAnswered(const std::optional<CouponListReply::NumberPage> &page)
{
    return m_list.firstPageAnswered(page);
}

bool CouponNumberSortedListRules::nextPageAnswered(const std::optional<CouponListReply::NumberPage> &page)
{
    // Cleared before the page is judged, so a failed reply also ends the fetch.
    m_list.paging().setFetchingMore(false);
    return m_list.nextPageAnswered(page);
}

bool CouponNumberSortedListRules::removeCoupon(const JurvanCoupon &coupon)
{
    return m_list.removeIf([&](const std::shared_ptr<JurvanCoupon> &shown) { return *shown == coupon; }) > 0;
}
