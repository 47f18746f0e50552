#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include "Core/Model/RecordConversions.h"

// List builders, for every kind of value a reader gives: nil unless the value is an array; one
// record per element that builds, in order.
namespace RecordLists {

// The record a value holds: read straight from the value when the record's class reads that
// kind of value, else from Qt's JSON value of it.
template <class T, class Value>
std::shared_ptr<T> recordWith(const Value &value)
{
    if constexpr (requires { T::fromDictionary(value); })
        return T::fromDictionary(value);
    else
        return T::fromDictionary(value.toJson());
}

// Qt's value unless said otherwise, so that arrays and member references convert as they are.
template <class T, class Value = QJsonValue>
std::optional<QList<std::shared_ptr<T>>> listWithArray(const std::type_identity_t<Value> &value)
{
    if (!value.isArray())
        return std::nullopt;
    const auto array = value.toArray();
    QList<std::shared_ptr<T>> records;
    records.reserve(array.size());
    for (const Value &element : array) {
        if (auto record = recordWith<T>(element))
            records.append(std::move(record));
    }
    return records;
}

} // namespace RecordLists

// Reads one server dictionary, as Qt's JSON object, field by field with the typed readers and
// their conversions (RecordConversions). DomRecordReader answers the same readings from
// simdjson's document; record readers written once for both take the reader as a template
// parameter.
class RecordReader : public RecordConversions<RecordReader>
{
public:
    using Value = QJsonValue;

    // Construction guards: the standard one (a dictionary with entries), one that accepts an
    // empty dictionary, and the unchecked one (anything else reads as an empty dictionary).
    static std::optional<QJsonObject> standardGuard(const QJsonValue &value);
    static std::optional<QJsonObject> dictionaryGuard(const QJsonValue &value);
    static QJsonObject unchecked(const QJsonValue &value);

    // A value's text (a number's decimal text) and number, as JurvanAPIUtil reads them.
    static QString stringOf(const QJsonValue &value);
    // The value's text (stringOf) is this text; nil only matches nil.
    static bool isText(const QJsonValue &value, const QString &text);
    static std::optional<double> numberOf(const QJsonValue &value);
    static QJsonValue jsonOf(const QJsonValue &value) { return value; }
    // One key of a dictionary, without reading the rest; undefined for anything else.
    static QJsonValue valueIn(const QJsonValue &dictionary, const QString &key) { return dictionary.toObject().value(key); }

    explicit RecordReader(const QJsonObject &dictionary) : m_dictionary(dictionary) {}

    const QJsonObject &dictionary() const { return m_dictionary; }
    bool contains(const QString &key) const { return m_dictionary.contains(key); }
    QJsonValue raw(const QString &key) const;

    std::optional<QJsonArray> array(const QString &key) const;
    std::optional<QJsonObject> dictionary(const QString &key) const;
    // The array / dictionary as Qt's JSON, for records that keep it so.
    std::optional<QJsonArray> jsonArray(const QString &key) const { return array(key); }
    std::optional<QJsonObject> jsonDictionary(const QString &key) const { return dictionary(key); }

    template <class T>
    std::shared_ptr<T> record(const QString &key) const
    {
        return RecordLists::recordWith<T>(raw(key));
    }
    template <class T>
    std::optional<QList<std::shared_ptr<T>>> list(const QString &key) const
    {
        return RecordLists::listWithArray<T, QJsonValue>(raw(key));
    }

private:
    QJsonObject m_dictionary;
};
