#pragma once

#include "Core/Model/ProductClip.h"
#include "Platform/Foundation/Error.h"

#include <QDateTime>
#include <QJsonValue>

#include <optional>

// What "product/listClips" says of a product's column application. Only a reply that carries a
// record is read: an error envelope would otherwise read as a product that never applied. Only a
// non-empty list is given, so that an empty one replaces nothing the screen holds.
struct ProductClipsReply
{
    std::optional<QDateTime> applyTime;   // when "applyTime" is a number (milliseconds)
    std::optional<QDateTime> approveTime; // when "approveTime" is a number (milliseconds)
    int status = 0;
    std::optional<ProductClip::List> approved; // "approved"
    std::optional<ProductClip::List> applied;  // "clips"
    std::optional<ProductClip::List> all;      // "all": every column one may apply for

    // Nothing for an error, a refusal or a reply that is no dictionary.
    static std::optional<ProductClipsReply> ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
