#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

// The words a refused account call shows: the text the server sent, else the screen's own.
class AccountRefusalText
{
public:
    AccountRefusalText() = delete;

    // The reply's "message" (text or number), else the fallback.
    static QString fromReply(const QJsonValue &reply, const QString &fallback);
    // A legacy result's "error": a non-empty text as it is, else (an error object) the fallback.
    static QString fromErrorValue(const QVariant &error, const QString &fallback);
    // The request was cancelled by its screen (the screen was left): nothing is to be shown.
    static bool isCancelled(const std::optional<pf::Error> &error);
    static bool isCancelled(const QVariant &errorValue);
};
