#include "Core/API/Commerce/ShopReply.h"

#include "Core/Model/JurvanShop.h"

#include <QJsonObject>

std::shared_ptr<JurvanShop> ShopReply::shopOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    const bool refused = reply.toObject().contains(QStringLiteral("code")) && !ReplyVerdict(reply, error).accepted();
    return error || refused ? nullptr : JurvanShop::fromDictionary(reply);
}

ReplyVerdict::Completion ShopReply::judging(Block block)
{
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(shopOf(reply, error), ReplyVerdict(reply, error));
    };
}
