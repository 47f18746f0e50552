#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// What the server answers when it sends a text-message code ("sms/check", "account/sms"):
// the "verify" digest the typed code is checked against, read as text (a number too).
class VerifyCodeReply
{
public:
    VerifyCodeReply() = delete;

    // The "verify" of an accepted reply ("code" the number 0), null when it has none; nothing for
    // an error, a refusal or a reply that is no dictionary.
    static std::optional<QString> verifyOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
