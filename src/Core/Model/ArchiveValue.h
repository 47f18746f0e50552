#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "Core/Model/ArchiveKeyTable.h"
#include "Core/Model/GeoCoordinate.h"
#include "Core/Model/Money.h"
#include "Core/Model/RecordCoding.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

// The value kinds of a key table (ArchiveKeys): each names the C++ type it holds, its kind, and
// how the keyed coder writes and reads it.
namespace ArchiveValue {

template <class T, ArchiveKind K>
struct Plain
{
    using Type = T;
    static constexpr ArchiveKind kind = K;
    static std::function<pf::CodingPtr()> newElement() { return {}; }
};

struct String : Plain<QString, ArchiveKind::String>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { c.encodeString(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeString(k); }
};

struct Int32 : Plain<qint32, ArchiveKind::Int32>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, Type v) { c.encodeInt32(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeInt32(k); }
};

struct Integer : Plain<qint64, ArchiveKind::Integer>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, Type v) { c.encodeInteger(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeInteger(k); }
};

struct Bool : Plain<bool, ArchiveKind::Bool>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, Type v) { c.encodeBool(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeBool(k); }
};

struct Float : Plain<float, ArchiveKind::Float>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, Type v) { c.encodeFloat(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeFloat(k); }
};

struct Double : Plain<double, ArchiveKind::Double>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, Type v) { c.encodeDouble(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeDouble(k); }
};

struct Size : Plain<QSizeF, ArchiveKind::Size>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { c.encodeSize(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeSize(k); }
};

struct Date : Plain<QDateTime, ArchiveKind::Date>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { c.encodeDate(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeDate(k); }
};

struct Number : Plain<std::optional<double>, ArchiveKind::Number>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { RecordCoding::encodeNumber(c, k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return RecordCoding::decodeNumber(c, k); }
};

struct Strings : Plain<std::optional<QStringList>, ArchiveKind::Strings>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { RecordCoding::encodeStrings(c, k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return RecordCoding::decodeStrings(c, k); }
};

struct StringList : Plain<QStringList, ArchiveKind::StringList>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { c.encodeValue(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeValue(k).toStringList(); }
};

struct Dictionary : Plain<std::optional<QJsonObject>, ArchiveKind::Dictionary>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v)
    {
        RecordCoding::encodeDictionary(c, k, v);
    }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return RecordCoding::decodeDictionary(c, k); }
};

struct Array : Plain<std::optional<QJsonArray>, ArchiveKind::Array>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { RecordCoding::encodeArray(c, k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return RecordCoding::decodeArray(c, k); }
};

struct Variant : Plain<QVariant, ArchiveKind::Variant>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { c.encodeValue(k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeValue(k); }
};

struct Coordinate : Plain<std::optional<GeoCoordinate>, ArchiveKind::Coordinate>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { GeoCoordinate::encode(c, k, v); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return GeoCoordinate::decode(c, k); }
};

// A price kept as a float.
struct MoneyAsFloat : Plain<Money, ArchiveKind::Float>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const Type &v) { c.encodeFloat(k, v.toFloat()); }
    static Type decode(const pf::KeyedUnarchiver &c, const QString &k) { return Money::fromFloat(c.decodeFloat(k)); }
};

template <class T, class Held, ArchiveKind K>
struct Records
{
    using Type = Held;
    static constexpr ArchiveKind kind = K;
    static std::function<pf::CodingPtr()> newElement()
    {
        if constexpr (std::is_abstract_v<T>)
            return {};
        else
            return [] { return pf::CodingPtr(std::make_shared<T>()); };
    }
};

template <class T>
struct Object : Records<T, std::shared_ptr<T>, ArchiveKind::Object>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const std::shared_ptr<T> &v) { c.encodeObject(k, v); }
    static std::shared_ptr<T> decode(const pf::KeyedUnarchiver &c, const QString &k) { return c.decodeObject<T>(k); }
};

template <class T>
struct Objects : Records<T, QList<std::shared_ptr<T>>, ArchiveKind::Objects>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const QList<std::shared_ptr<T>> &v)
    {
        c.encodeObjects(k, v);
    }
    static QList<std::shared_ptr<T>> decode(const pf::KeyedUnarchiver &c, const QString &k)
    {
        return c.decodeObjects<T>(k);
    }
};

// Objects that store nothing while the list is empty.
template <class T>
struct NonEmptyObjects : Objects<T>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const QList<std::shared_ptr<T>> &v)
    {
        if (!v.isEmpty())
            c.encodeObjects(k, v);
    }
};

template <class T>
struct List : Records<T, std::optional<QList<std::shared_ptr<T>>>, ArchiveKind::List>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const std::optional<QList<std::shared_ptr<T>>> &v)
    {
        RecordCoding::encodeList(c, k, v);
    }
    static std::optional<QList<std::shared_ptr<T>>> decode(const pf::KeyedUnarchiver &c, const QString &k)
    {
        return RecordCoding::decodeList<T>(c, k);
    }
};

template <class T>
struct RecordMap : Records<T, std::optional<RecordCoding::RecordMap<T>>, ArchiveKind::RecordMap>
{
    static void encode(pf::KeyedArchiver &c, const QString &k, const std::optional<RecordCoding::RecordMap<T>> &v)
    {
        RecordCoding::encodeRecordMap(c, k, v);
    }
    static std::optional<RecordCoding::RecordMap<T>> decode(const pf::KeyedUnarchiver &c, const QString &k)
    {
        return RecordCoding::decodeRecordMap<T>(c, k);
    }
};

} // namespace ArchiveValue
