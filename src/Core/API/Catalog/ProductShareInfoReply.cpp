#include "Core/API/Catalog/ProductShareInfoReply.h"

#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/ProductShareInfo.h"

#include <QJsonObject>

std::optional<std::shared_ptr<ProductShareInfo>> ProductShareInfoReply::shareInfoOf(const QJsonValue &reply,
                                                                                    const std::optional<pf::Error> &error)
{
    if (!ReplyVerdict(reply, error).accepted())
        return std::nullopt;
    const auto data = JurvanAPIUtil::dictionaryOrNilOfData(reply[QStringLiteral("data")]);
    return data && !data->isEmpty() ? ProductShareInfo::fromDictionary(*data) : nullptr;
}
