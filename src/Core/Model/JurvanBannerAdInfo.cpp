/*
 * Turns the banner reply into a list of advertisement items. An empty or absent "items" array
 * leaves bannerItems unset, so callers get an info object without a list, not an empty list.
 */
#include "Core/Model/JurvanBannerAdInfo.h"

#include "Core/Model/JurvanAdItem.h"
#include "Core/Model/RecordReader.h"

std::shared_ptr<JurvanBannerAdInfo> JurvanBannerAdInfo::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    auto info = std::make_shared<JurvanBannerAdInfo>();
    const auto items = RecordReader(*dictionary).array(QStringLiteral("items"));
    if (items && !items->isEmpty())
        info->bannerItems = RecordLists::listWithArray<JurvanAdItem>(*items);
    return info;
}
