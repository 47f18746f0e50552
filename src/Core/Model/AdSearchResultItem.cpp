#include "Core/Model/AdSearchResultItem.h"

std::shared_ptr<AdSearchResultItem> AdSearchResultItem::fromDictionary(const QJsonValue &value)
{
    auto item = std::make_shared<AdSearchResultItem>();
    return read(*item, value) ? item : nullptr;
}
