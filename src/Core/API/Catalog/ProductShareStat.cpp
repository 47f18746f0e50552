#include "Core/API/Catalog/ProductShareStat.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

std::optional<ProductShareStat> ProductShareStat::ofReply(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !reply.isObject())
        return std::nullopt;
    ProductShareStat stat;
    stat.inviteCount = JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("inviteCount")]).toInt();
    stat.inviteDiscount = Money::fromText(JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("inviteAmount")]));
    return stat;
}
