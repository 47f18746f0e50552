#pragma once

#include "Core/API/Commerce/ClipCouponsReply.h"
#include "ViewControllers/BaseViewController/CursorPaging.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class JurvanCoupon;
class JurvanHeadline;
class JurvanShop;

// The coupon column's list without widgets, from the pages ClipCouponsReply reads: how a page's
// coupons meet their shops, which headlines the carousel takes, which coupons are listed and the
// paging cursor. Each coupon keeps the shop it arrived with, so a coupon is always shown and opened
// with its own shop, and both are dropped together.
class CouponFeedListRules
{
public:
    struct Entry {
        std::shared_ptr<JurvanCoupon> coupon;
        std::shared_ptr<JurvanShop> shop; // null when the page had no shop for the coupon
    };
    using EntryList = QList<Entry>;
    using HeadlineList = QList<std::shared_ptr<JurvanHeadline>>;

    static constexpr int kPageSize = 20;

    // A first page replaces everything; a next page adds to it. Answers the carousel's headlines
    // for a first page (only those pointing at a loaded coupon), nothing for a next page.
    HeadlineList acceptFirstPage(const ClipCouponsReply::Page &page);
    void acceptNextPage(const ClipCouponsReply::Page &page);
    // Lists the loaded coupons less those the carousel shows.
    void rebuildListed(const HeadlineList &carouselHeadlines);

    const EntryList &original() const { return m_original; }
    const EntryList &listed() const { return m_listed; }
    // The last loaded coupon with that column item id, with its shop; an empty entry for none.
    Entry entryForItemId(const QString &itemId) const;

    // The next page's offset; empty once the list has ended.
    QString offset() const { return m_paging.isNoMore() ? QString() : m_paging.next(); }
    bool isNoMore() const { return m_paging.isNoMore(); }

private:
    void cleanup();
    void appendPage(const ClipCouponsReply::Page &page);
    HeadlineList headlinesOfLoadedCoupons(const HeadlineList &headlines) const;
    static void joinShop(JurvanCoupon &coupon, const JurvanShop &shop);

    EntryList m_original;
    EntryList m_listed;
    QHash<QString, std::shared_ptr<JurvanShop>> m_shops;
    CursorPaging m_paging;
};
