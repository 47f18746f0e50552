#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QSet>
#include <QString>

#include <optional>

// What "order/status" says of the shops it was asked about: the ids whose entry is a non-zero
// number (true too) are the user's favourites; a missing entry or one of another type is not,
// nor is the envelope's "code".
class LikedShops
{
public:
    LikedShops() = delete;

    // Nothing after an error or for a reply that is no dictionary.
    static std::optional<QSet<QString>> ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
