#pragma once

#include "Core/Model/Money.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <optional>

// What "product/getShareStat" says of the buyer's shares of a product: how many friends came by
// them and the discount they earned. Numbers and their texts read alike; a missing or unreadable
// value is 0.
struct ProductShareStat
{
    qint32 inviteCount = 0;
    Money inviteDiscount; // "inviteAmount", in yuan

    // Any dictionary without an error (the screen never judged the envelope); nothing otherwise.
    static std::optional<ProductShareStat> ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
