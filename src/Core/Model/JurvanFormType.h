#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

// A shop type. The shop editor creates its shops with type 2.
class JurvanFormType
{
public:
    qint32 typeId = 0;
    QString typeName;

    // Nil unless the dictionary has both "id" and "name", whatever their values.
    static std::shared_ptr<JurvanFormType> fromDictionary(const QJsonValue &value);
};
