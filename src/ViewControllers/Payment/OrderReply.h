#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// How the order screens read a reply to an order request: it succeeded only without an error
// and with "code" 0; a failure shows the server's message or the screen's own text; the
// diagnostic block names the error or the reply's code and message only, never the order it may
// carry (a buyer's phone and address).
class OrderReply
{
public:
    OrderReply() = delete;

    static bool succeeded(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The reply's "message" when it is a non-empty text, else the fallback.
    static QString failureText(const QJsonValue &reply, const QString &fallback);
    // For PRINT_FAILURE_DIAGNOSTIC.
    static QString diagnostic(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
