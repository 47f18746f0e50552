#include "ViewControllers/Coupon/CouponFeedListRules.h"

#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/Model/CouponStatus.h"
#include "Core/Model/JurvanCoupon.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

bool CouponFeedListRules::isGoodReply(const QJsonValue &reply)
{
    return reply.isObject() && !reply.toObject().isEmpty() && !JurvanServiceRefusal::isRefusal(reply);
}

CouponFeedListRules::HeadlineList CouponFeedListRules::acceptFirstPage(const QJsonObject &reply)
{
    cleanup();
    appendPage(reply.value(QStringLiteral("items")), reply.value(QStringLiteral("shops")));
    const HeadlineList headlines = headlinesWithData(reply.value(QStringLiteral("headlines")));
    m_paging.takeFirstPageCursorOf(reply);
    return headlines;
}

void CouponFeedListRules::acceptNextPage(const QJsonObject &reply)
{
    appendPage(reply.value(QStringLiteral("items")), reply.value(QStringLiteral("shops")));
    m_paging.takeCursorOf(reply);
}

void CouponFeedListRules::cleanup()
{
    m_original.clear();
    m_listed.clear();
    m_shops.clear();
}

void CouponFeedListRules::appendPage(const QJsonValue &items, const QJsonValue &shops)
{
    for (const QJsonValue &value : JurvanAPIUtil::arrayOrNilOfData(shops).value_or(QJsonArray())) {
        auto shop = JurvanShop::fromDictionary(value);
        if (shop && !shop->formId.isEmpty())
            m_shops.insert(shop->formId, shop);
    }
    for (const QJsonValue &value : JurvanAPIUtil::arrayOrNilOfData(items).value_or(QJsonArray())) {
        auto coupon = JurvanCoupon::fromDictionary(value);
        if (!coupon || CouponStatus(coupon->status) != CouponStatus::Unused)
            continue;
        const auto shop = m_shops.value(coupon->shopId);
        if (shop)
            joinShop(*coupon, *shop);
        m_original.append({coupon, shop});
    }
}

void CouponFeedListRules::joinShop(JurvanCoupon &coupon, const JurvanShop &shop)
{
    coupon.shopName = shop.title;
    const auto &owner = shop.owner;
    coupon.shopTel = owner ? owner->tel : QString();
    const auto user = owner ? owner->user : nullptr;
    coupon.shopOwnerId = user ? user->userId : QString();
    coupon.shopOwnerName = user ? user->userName : QString();
    coupon.showShopMsgButton = shop.msg;
}

CouponFeedListRules::HeadlineList CouponFeedListRules::headlinesWithData(const QJsonValue &headlines) const
{
    HeadlineList chosen;
    for (const QJsonValue &value : JurvanAPIUtil::arrayOrNilOfData(headlines).value_or(QJsonArray())) {
        auto headline = JurvanHeadline::fromDictionary(value);
        if (headline && entryForItemId(headline->itemId).coupon)
            chosen.append(headline);
    }
    return chosen;
}

void CouponFeedListRules::rebuildListed(const HeadlineList &carouselHeadlines)
{
    m_listed.clear();
    for (const Entry &entry : m_original) {
        const bool inCarousel = std::any_of(carouselHeadlines.begin(), carouselHeadlines.end(), [&](const auto &headline) {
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
    for (auto it = m_original.crbegin(); it != m_original.crend(); ++it) {
        if (it->coupon->clipItemId == itemId)
            return *it;
    }
    return {};
}
