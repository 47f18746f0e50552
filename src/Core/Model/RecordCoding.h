#pragma once

#include <memory>
#include <optional>

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

// Archiving of the field kinds that the keyed coder has no typed call for: optional numbers,
// optional lists (nil and empty stay apart), id lists and server dictionaries. nil stores nothing,
// and a missing key (an archive written before the field existed) decodes as nil.
namespace RecordCoding {

void encodeNumber(pf::KeyedArchiver &coder, const QString &key, const std::optional<double> &value);
std::optional<double> decodeNumber(const pf::KeyedUnarchiver &coder, const QString &key);

void encodeStrings(pf::KeyedArchiver &coder, const QString &key, const std::optional<QStringList> &value);
std::optional<QStringList> decodeStrings(const pf::KeyedUnarchiver &coder, const QString &key);

void encodeDictionary(pf::KeyedArchiver &coder, const QString &key, const std::optional<QJsonObject> &value);
std::optional<QJsonObject> decodeDictionary(const pf::KeyedUnarchiver &coder, const QString &key);

template <class T>
void encodeList(pf::KeyedArchiver &coder, const QString &key,
                const std::optional<QList<std::shared_ptr<T>>> &list)
{
    if (list)
        coder.encodeObjects(key, *list);
}

template <class T>
std::optional<QList<std::shared_ptr<T>>> decodeList(const pf::KeyedUnarchiver &coder, const QString &key)
{
    if (!coder.containsValueForKey(key))
        return std::nullopt;
    return coder.decodeObjects<T>(key);
}

} // namespace RecordCoding
