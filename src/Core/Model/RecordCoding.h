#pragma once

#include <memory>
#include <optional>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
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

void encodeArray(pf::KeyedArchiver &coder, const QString &key, const std::optional<QJsonArray> &value);
std::optional<QJsonArray> decodeArray(const pf::KeyedUnarchiver &coder, const QString &key);

template <class T>
using RecordMap = QMap<QString, std::shared_ptr<T>>;

// A dictionary from id to record; entries of other classes are dropped when read.
template <class T>
void encodeRecordMap(pf::KeyedArchiver &coder, const QString &key, const std::optional<RecordMap<T>> &map)
{
    if (!map)
        return;
    QVariantMap values;
    for (auto it = map->cbegin(); it != map->cend(); ++it)
        values.insert(it.key(), QVariant::fromValue(pf::CodingPtr(it.value())));
    coder.encodeValue(key, values);
}

template <class T>
std::optional<RecordMap<T>> decodeRecordMap(const pf::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant stored = coder.decodeValue(key);
    if (stored.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    RecordMap<T> map;
    const QVariantMap values = stored.toMap();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (auto record = std::dynamic_pointer_cast<T>(it.value().value<pf::CodingPtr>()))
            map.insert(it.key(), std::move(record));
    }
    return map;
}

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
