#pragma once

#include "Core/Model/Money.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

// What "product/getDiscount" says of a friend's share code typed at the order confirmation: the
// discount it brings, or why the server refused it.
struct ShareCodeCheck
{
    // Failed: an error or a reply that is no dictionary. Accepted: "code" the number 0. Refused:
    // any other dictionary.
    enum class Outcome { Failed, Accepted, Refused };

    Outcome outcome = Outcome::Failed;
    Money discount;  // "discount" of an accepted reply, in yuan (numbers and texts alike)
    QString message; // "message" of a refusal read as text (a number too); null when none

    static ShareCodeCheck ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
