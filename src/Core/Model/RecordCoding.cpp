#include "Core/Model/RecordCoding.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

} // namespace

namespace RecordCoding {

void encodeNumber(pf::KeyedArchiver &coder, const QString &key, const std::optional<double> &value)
{
    if (value)
        coder.encodeDouble(key, *value);
}

std::optional<double> decodeNumber(const pf::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant value = coder.decodeValue(key);
    if (!isNumber(value))
        return std::nullopt;
    return value.toDouble();
}

void encodeStrings(pf::KeyedArchiver &coder, const QString &key, const std::optional<QStringList> &value)
{
    if (value)
        coder.encodeValue(key, QVariant(*value));
}

std::optional<QStringList> decodeStrings(const pf::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant value = coder.decodeValue(key);
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList strings;
    for (const QVariant &element : value.toList()) {
        if (element.typeId() == QMetaType::QString)
            strings << element.toString();
    }
    return strings;
}

void encodeDictionary(pf::KeyedArchiver &coder, const QString &key, const std::optional<QJsonObject> &value)
{
    if (value)
        coder.encodeValue(key, QVariant(*value));
}

std::optional<QJsonObject> decodeDictionary(const pf::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant value = coder.decodeValue(key);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return QJsonObject::fromVariantMap(value.toMap());
}

void encodeArray(pf::KeyedArchiver &coder, const QString &key, const std::optional<QJsonArray> &value)
{
    if (value)
        coder.encodeValue(key, QVariant(*value));
}

std::optional<QJsonArray> decodeArray(const pf::KeyedUnarchiver &coder, const QString &key)
{
    const QVariant value = coder.decodeValue(key);
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return std::nullopt;
    return QJsonArray::fromVariantList(value.toList());
}

} // namespace RecordCoding
