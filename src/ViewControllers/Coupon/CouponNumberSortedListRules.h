#pragma once

#include "Core/API/Commerce/CouponListReply.h"
#include "ViewControllers/BaseViewController/PagedRecords.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanCoupon;

// The user's coupon numbers of one segment (not used, used, expired) and their paging, without a
// screen. A failed reply (an error, a refusing "code", no "items" list: no page) changes nothing. Every
// first page opens the list for paging again, so that a segment that reached its end does not
// keep the others from paging.
class CouponNumberSortedListRules
{
public:
    using Coupons = QList<std::shared_ptr<JurvanCoupon>>;
    enum class Segment { Unused = 0, Used = 1, Outdated = 2 };

    struct SegmentInfo
    {
        QString title;
        QString reuseIdentifier;
        // Room the segment's item has beyond its title.
        qreal extraWidth;
    };
    static constexpr int kSegmentCount = 3;
    static SegmentInfo info(Segment segment);
    // Nil for an index outside the segments.
    static std::optional<Segment> segmentAt(int index);

    Segment segment() const { return m_segment; }
    void setSegment(Segment segment) { m_segment = segment; }

    const Coupons &coupons() const { return m_list.records(); }
    std::shared_ptr<JurvanCoupon> couponAt(int index) const { return m_list.at(index); }
    int count() const { return m_list.count(); }
    CursorPaging &paging() { return m_list.paging(); }
    const CursorPaging &paging() const { return m_list.paging(); }

    // Each answers whether a page was taken.
    bool firstPageAnswered(const std::optional<CouponListReply::NumberPage> &page);
    bool nextPageAnswered(const std::optional<CouponListReply::NumberPage> &page);
    // Drops every number of that shop's coupon; answers whether one was there.
    bool removeCoupon(const JurvanCoupon &coupon);

private:
    Segment m_segment = Segment::Unused;
    PagedRecords<JurvanCoupon> m_list;
};
