#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <optional>

// What "order/orderStatus" answers while an order page polls: a bare number or its text.
class OrderStatusReply
{
public:
    OrderStatusReply() = delete;

    // The status; nothing after an error or for anything else (an error envelope), so that the
    // status shown stays.
    static std::optional<qint32> statusOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
