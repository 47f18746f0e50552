#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>

// One kind of the discover page.
class JurvanDiscover
{
public:
    QString typeId;
    QString name;
    std::optional<double> showType;
    qint32 entity = 0;

    static std::shared_ptr<JurvanDiscover> fromDictionary(const QJsonValue &value);

    // The icon's image name; null without a type id.
    QString image() const;
};
