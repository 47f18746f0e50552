/*
 * Reads a server reply into a page of orders and a cursor for the next page. A rejected reply
 * gives a page with no orders and no cursor.
 */
#include "ViewControllers/Payment/OrderPageReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/JurvanOrder.h"
#include "ViewControllers/BaseViewController/RefreshMoreTableViewController.h"

#include <QJsonArray>

#include <cmath>

OrderPageReply OrderPageReply::fromReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    OrderPageReply page;
    page.succeeded = ReplyVerdict(reply, error).accepted();
    if (!page.succeeded)
        return page;
    // If "items" is no array the page has no orders but still succeeds; entries that yield no
    // order are skipped.
    for (const QJsonValue &item : reply[QStringLiteral("items")].toArray())
        if (std::shared_ptr<JurvanOrder> order = JurvanOrder::fromDictionary(item))
            page.orders.append(order);
    page.next = nextOf(reply[QStringLiteral("next")]);
    return page;
}

// Brings the cursor to one text form: 20.7 gives "20" and " 5 " gives "5". The end marker comes
// back for -1 as number or text, for a blank text and for other types.
QString OrderPageReply::nextOf(const QJsonValue &next)
{
    const QString end = RefreshMoreTableViewController::NoMoreNext;
    if (next.isDouble()) {
        const double value = next.toDouble();
        // The finite test also guards the cast, since converting NaN or infinity to an integer is
        // undefined.
        return std::isfinite(value) && std::trunc(value) != -1 ? QString::number(qint64(value)) : end;
    }
    if (!next.isString())
        return end;
    const QString text = next.toString().trimmed();
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    return text.isEmpty() || (isNumber && value == -1) ? end : text;
}
