#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QList>
#include <QString>

// One commerce column a seller may apply to have a product listed in.
class ProductClip
{
public:
    using List = QList<std::shared_ptr<ProductClip>>;

    QString clipId;
    QString clipName;

    // Anything but a dictionary with entries gives no record.
    static std::shared_ptr<ProductClip> fromDictionary(const QJsonValue &value);
    // The entries that give a record, in order; nil unless the value is an array.
    static std::optional<List> clipsWithArray(const QJsonValue &value);
};
