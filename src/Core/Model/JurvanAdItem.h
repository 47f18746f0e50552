#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

// One banner advertisement.
class JurvanAdItem
{
public:
    QString imageId;
    QString url;

    static std::shared_ptr<JurvanAdItem> fromDictionary(const QJsonValue &value);
};
