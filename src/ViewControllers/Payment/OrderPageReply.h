#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanOrder;

// One page of an order list ("order/orders", "order/groupOrders"), read as the lists page: with
// "code" 0 its "items" (entries that make no order are skipped) and its cursor; "next" −1, as a
// number or a text, ends the list, and so does a missing or unreadable one, which would otherwise
// ask for the first page again and repeat it.
struct OrderPageReply
{
    bool succeeded = false;
    QList<std::shared_ptr<JurvanOrder>> orders;
    QString next; // "-1" at the end

    static OrderPageReply fromReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The cursor of a reply's "next".
    static QString nextOf(const QJsonValue &next);
};
