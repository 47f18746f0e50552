#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>

class JurvanAdItem;

// The banner advertisement set of an "ad" reply.
class JurvanBannerAdInfo
{
public:
    std::optional<QList<std::shared_ptr<JurvanAdItem>>> bannerItems; // nil for no items

    static std::shared_ptr<JurvanBannerAdInfo> fromDictionary(const QJsonValue &value);
};
