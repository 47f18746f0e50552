#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanHeadline.h"
#include "Core/Model/JurvanProduct.h"

#include <QJsonArray>
#include <QJsonObject>

const QList<CommercialColumnRules::Segment> &CommercialColumnRules::segments()
{
    static const QList<Segment> list = {
        {"综合排序", 0, 25},
        {"最受好评", 1, 25},
        {"成交最多", 2, 25},
        {"位置最近", kNearestOrder, 0},
    };
    return list;
}

CommercialColumnRules::Prompt CommercialColumnRules::promptFor(bool locatingFailed, bool networkReachable,
                                                               bool listEmpty)
{
    if (locatingFailed)
        return Prompt::LocatingFailed;
    if (!networkReachable)
        return Prompt::Offline;
    return listEmpty ? Prompt::Empty : Prompt::None;
}

bool CommercialColumnRules::isGoodReply(const QJsonValue &reply)
{
    return ReplyVerdict(reply, std::nullopt).carriesRecord();
}

bool CommercialColumnRules::acceptFirstPage(const QJsonValue &reply)
{
    if (!isGoodReply(reply))
        return false;
    const QJsonObject page = reply.toObject();
    m_products = productsOf(page.value(QStringLiteral("items")));
    m_paging.takeFirstPageCursorOf(page);
    m_headlines.clear();
    for (const QJsonValue &element : page.value(QStringLiteral("headline")).toArray())
        if (auto headline = JurvanHeadline::fromDictionary(element))
            m_headlines.append(std::move(headline));
    return true;
}

bool CommercialColumnRules::acceptNextPage(const QJsonValue &reply)
{
    if (!isGoodReply(reply))
        return false;
    const QJsonObject page = reply.toObject();
    m_products += productsOf(page.value(QStringLiteral("items")));
    m_paging.takeCursorOf(page);
    return true;
}

std::shared_ptr<JurvanHeadline> CommercialColumnRules::headlineForItemId(const QString &itemId) const
{
    for (auto it = m_headlines.crbegin(); it != m_headlines.crend(); ++it)
        if ((*it)->itemId == itemId)
            return *it;
    return nullptr;
}

CommercialColumnRules::ProductList CommercialColumnRules::productsOf(const QJsonValue &items)
{
    ProductList products;
    for (const QJsonValue &element : items.toArray())
        if (auto product = JurvanProduct::productWithDictionary(element))
            products.append(std::move(product));
    return products;
}
