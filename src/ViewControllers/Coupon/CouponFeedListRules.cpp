/*
 * Collects the coupons of a paged feed, joins them to their shops and leaves out of the list those
 * already in the carousel. Accepted pages go into m_original, and m_listed is derived from it only
 * by rebuildListed, which has to run after a page for its coupons to be listed.
 */
#include "ViewControllers/Coupon/CouponFeedListRules.h"

#include "Core/Model/CouponStatus.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"

#include <algorithm>

CouponFeedListRules::HeadlineList CouponFeedListRules::acceptFirstPage(const ClipCouponsReply::Page &page)
{
    cleanup();
    appendPage(page);
    // Comes after appendPage, because a headline is chosen only if its coupon is loaded.
    const HeadlineList headlines = headlinesOfLoadedCoupons(page.headlines);
    m_paging.reopen();
    m_paging.takeCursor(page.next);
    return headlines;
}

void CouponFeedListRules::acceptNextPage(const ClipCouponsReply::Page &page)
{
    appendPage(page);
    m_paging.takeCursor(page.next);
}

void CouponFeedListRules::cleanup()
{
    m_original.clear();
    m_listed.clear();
    m_shops.clear();
}

void CouponFeedListRules::appendPage(const ClipCouponsReply::Page &page)
{
    // Shops go first, since the coupons below look them up. Those of earlier pages stay available
    // too.
    for (const auto &shop : page.shops)
        m_shops.insert(shop->formId, shop);
    for (const auto &coupon : page.coupons) {
        if (CouponStatus(coupon->status) != CouponStatus::Unused)
            continue;
        const auto shop = m_shops.value(coupon->shopId);
        if (shop)
            joinShop(*coupon, *shop);
        // A coupon whose shop is unknown is kept with a null shop.
        m_original.append({coupon, shop});
    }
}

void CouponFeedListRules::joinShop(JurvanCoupon &coupon, const JurvanShop &shop)
{
    coupon.shopName = shop.title;
    const auto &owner = shop.owner;
    // A missing owner or user empties these fields instead of leaving old values.
    coupon.shopTel = owner ? owner->tel : QString();
    const auto user = owner ? owner->user : nullptr;
    coupon.shopOwnerId = user ? user->userId : QString();
    coupon.shopOwnerName = user ? user->userName : QString();
    coupon.showShopMsgButton = shop.msg;
}

CouponFeedListRules::HeadlineList CouponFeedListRules::headlinesOfLoadedCoupons(const HeadlineList &headlines) const
{
    HeadlineList chosen;
    for (const auto &headline : headlines) {
        if (entryForItemId(headline->itemId).coupon)
            chosen.append(headline);
    }
    return chosen;
}

void CouponFeedListRules::rebuildListed(const HeadlineList &carouselHeadlines)
{
    m_listed.clear();
    for (const Entry &entry : m_original) {
        const bool inCarousel = std::any_of(carouselHeadlines.begin(), carouselHeadlines.end(), [&](const auto &headline) {
            // Empty ids match nothing: with "b" in the carousel, coupons "a", "b" and "" leave "a"
            // and "" listed.
            return headline && !headline->itemId.isEmpty() && headline->itemId == entry.coupon->clipItemId;
        });
        if (!inCarousel)
            m_listed.append(entry);
    }
}

CouponFeedListRules::Entry CouponFeedListRules::entryForItemId(const QString &itemId) const
{
    if (itemId.isEmpty())
        return {};
    // Searching from the back lets the coupon loaded last win when an item id occurs twice.
    for (auto it = m_original.crbegin(); it != m_original.crend(); ++it) {
        if (it->coupon->clipItemId == itemId)
            return *it;
    }
    return {};
}
