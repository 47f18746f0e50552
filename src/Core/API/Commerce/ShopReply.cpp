/*
 * Builds a shop from a reply that was not refused. The completion passes the verdict along with
 * the shop, so a block given no shop can still look at the reply's answer.
 */
#include "Core/API/Commerce/ShopReply.h"

#include "Core/Model/JurvanShop.h"

std::shared_ptr<JurvanShop> ShopReply::shopOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const ReplyVerdict verdict(reply, error);
    return error || verdict.refused() ? nullptr : JurvanShop::fromDictionary(reply);
}

ReplyVerdict::Completion ShopReply::judging(Block block)
{
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(shopOf(reply, error), ReplyVerdict(reply, error));
    };
}
