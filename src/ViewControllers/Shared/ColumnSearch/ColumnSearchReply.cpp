/*
 * Checks the shape of a reply first, then builds the two item lists in reply order.
 */
#include "ViewControllers/Shared/ColumnSearch/ColumnSearchReply.h"

#include "Core/Model/AdSearchResultItem.h"

#include <QJsonArray>
#include <QJsonObject>

std::optional<ColumnSearchReply::Page> ColumnSearchReply::read(const QJsonValue &reply)
{
    const QJsonValue articleValue = reply[QStringLiteral("article")];
    const QJsonObject article = articleValue.toObject();
    // Only the presence of a key is tested, so an empty "items" list gives an empty page, which
    // callers can tell from an odd reply.
    if (!articleValue.isObject() || !(article.contains(QStringLiteral("ads")) || article.contains(QStringLiteral("items"))))
        return std::nullopt;
    Page page;
    for (const QJsonValue &entry : article.value(QStringLiteral("ads")).toArray()) {
        if (auto item = AdSearchResultItem::fromDictionary(entry))
            page.ads.append(std::move(item));
    }
    for (const QJsonValue &entry : article.value(QStringLiteral("items")).toArray()) {
        if (auto item = JurvanSearchResultItem::fromDictionary(entry))
            page.items.append(std::move(item));
    }
    return page;
}
