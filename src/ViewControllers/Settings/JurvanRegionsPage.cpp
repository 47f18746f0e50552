/*
 * Turns one server reply into a page of regions and a cursor, each of which may be missing from
 * it.
 */
#include "ViewControllers/Settings/JurvanRegionsPage.h"

#include "Core/Model/JurvanRegion.h"
#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonObject>

JurvanRegionsPage JurvanRegionsPage::fromReply(const QJsonValue &reply)
{
    JurvanRegionsPage page;
    const QString next = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("next")]);
    if (!next.isNull() && next != QStringLiteral("-1"))
        page.next = next;
    const std::optional<QJsonArray> items = JurvanAPIUtil::arrayOrNilOfData(reply[QStringLiteral("items")]);
    // An empty array still counts as having items, unlike a reply without one.
    page.hasItems = items.has_value();
    for (const QJsonValue &item : items.value_or(QJsonArray())) {
        if (!item.isObject() || item.toObject().isEmpty())
            continue;
        // An entry that yields no region is dropped, so a page can be shorter than "items".
        if (auto region = JurvanRegion::fromDictionary(item))
            page.regions.append(region);
    }
    return page;
}
