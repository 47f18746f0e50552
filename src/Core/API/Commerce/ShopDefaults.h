#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QList>

#include <memory>
#include <optional>

class JurvanFormContact;
class JurvanFormField;

// What "order/defaults" gives the shop editor: the form's default fields and the owner's contact.
// Only a dictionary that refuses nothing (no "result" or "code" other than the number 0) is read.
struct ShopDefaults
{
    QList<std::shared_ptr<JurvanFormField>> fields; // those of "fields" that build, in order
    std::shared_ptr<JurvanFormContact> contact;    // none when "contact" makes none

    // Nothing for an error, a refusal or a reply that is no dictionary.
    static std::optional<ShopDefaults> ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
