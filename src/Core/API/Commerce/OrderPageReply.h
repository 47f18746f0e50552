#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanOrder;

// One page of an order list ("order/orders", "order/groupOrders"), read as the lists page: with
// "code" 0 its "items" (entries that make no order are skipped), its cursor and the tabs' counts;
// "next" −1, as a number or a text, ends the list, and so does a missing or unreadable one, which
// would otherwise ask for the first page again and repeat it. A page that did not succeed brings
// only the server's message, for its toast.
struct OrderPageReply
{
    bool succeeded = false;
    QList<std::shared_ptr<JurvanOrder>> orders;
    QString next; // "-1" at the end
    std::optional<QJsonObject> badge; // "badge" when it is a dictionary
    QString message; // "message" read as text (a number too); null when there is none
    // Refused because nobody is signed in: the server's "result" 1 beside a refusing "code".
    bool signInNeeded = false;

    static OrderPageReply fromReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The cursor of a reply's "next".
    static QString nextOf(const QJsonValue &next);
};
