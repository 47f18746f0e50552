#pragma once

#include "Core/Model/JurvanSearchResultItem.h"

#include <QJsonValue>

#include <memory>

// A promoted hit of a search: read like any hit, shown apart ("推广") and always before the others.
class AdSearchResultItem : public JurvanSearchResultItem
{
public:
    static std::shared_ptr<AdSearchResultItem> fromDictionary(const QJsonValue &value);
};
