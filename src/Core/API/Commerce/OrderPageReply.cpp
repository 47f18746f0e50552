/*
 * Reads an order list reply into one page, judging the envelope first and taking orders, cursor
 * and badge only from an accepted one. On failure it returns early, and the cursor stays a null
 * string rather than "-1".
 */
#include "Core/API/Commerce/OrderPageReply.h"

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanOrder.h"

#include <QJsonArray>

#include <cmath>

OrderPageReply OrderPageReply::fromReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const ReplyVerdict verdict(reply, error);
    OrderPageReply page;
    page.succeeded = verdict.accepted();
    page.message = verdict.messageText();
    if (!page.succeeded) {
        // A request that merely failed never asks for a sign-in, since "result" counts only in a
        // refusal.
        page.signInNeeded = verdict.refused() && JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("result")]) == u"1";
        return page;
    }
    for (const QJsonValue &item : reply[QStringLiteral("items")].toArray())
        if (std::shared_ptr<JurvanOrder> order = JurvanOrder::fromDictionary(item))
            page.orders.append(order);
    page.next = nextOf(reply[QStringLiteral("next")]);
    page.badge = JurvanAPIUtil::dictionaryOrNilOfData(reply[QStringLiteral("badge")]);
    return page;
}

QString OrderPageReply::nextOf(const QJsonValue &next)
{
    const QString &end = JurvanPagingCursor::EndCursor;
    if (next.isDouble()) {
        const double value = next.toDouble();
        // The fraction is dropped before the comparison: 20.7 gives "20", and -1.5 ends the list
        // as -1 does.
        return std::isfinite(value) && std::trunc(value) != -1 ? QString::number(qint64(value)) : end;
    }
    if (!next.isString())
        return end;
    const QString text = next.toString().trimmed();
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    // Text that is not a number is a valid cursor and is passed on, trimmed.
    return text.isEmpty() || (isNumber && value == -1) ? end : text;
}
