#pragma once

#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QJsonValue>

#include <functional>
#include <memory>
#include <optional>

class JurvanShop;

// The shop of an "order/item" reply, which is the shop record itself: none for an error, a refusal
// (a "code" present and other than the number 0: an error envelope reads as a dictionary too) or
// a reply that makes no shop.
class ShopReply
{
public:
    using Block = std::function<void(const std::shared_ptr<JurvanShop> &shop, const ReplyVerdict &verdict)>;

    ShopReply() = delete;

    static std::shared_ptr<JurvanShop> shopOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The call's completion that hands the block the shop (or none) and the reply's verdict.
    static ReplyVerdict::Completion judging(Block block);
};
