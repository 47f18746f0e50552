#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <typeindex>

#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeyTable.h"
#include "Core/Model/ArchiveKeysFwd.h"
#include "Core/Model/ArchiveValue.h"

// A record's archive as one table of keys, which writes (encode) and reads (decode) the record,
// so each key is named once. An entry ties a key to a field of the record and the value kind it
// is stored as; a field whose stored form differs from its type has an accessor pair, and a key
// with a rule of its own (a secret, a key older archives held) has its own write and read. A
// subclass's table names its base class (Base), whose encodeWithCoder/initWithCoder run first.
// Each record keeps its table in a private static member, made on first use:
//
//     const ArchiveKeys<JurvanTopic> &JurvanTopic::archiveKeys()
//     {
//         using Keys = ArchiveKeys<JurvanTopic>;
//         static const Keys keys{
//             Keys::string(QStringLiteral("topicId"), &JurvanTopic::topicId),
//             Keys::boolean(QStringLiteral("hasFollowed"), &JurvanTopic::hasFollowed),
//         };
//         return keys;
//     }
template <class Record, class Base>
class ArchiveKeys final : public ArchiveKeyTable
{
public:
    using Encode = std::function<void(const Record &record, pf::KeyedArchiver &coder, const QString &key)>;
    using Decode = std::function<void(Record &record, const pf::KeyedUnarchiver &coder, const QString &key)>;

    struct Key
    {
        QString key;
        ArchiveKind kind;
        Encode encode; // empty: older archives only
        Decode decode;
        std::function<pf::CodingPtr()> newElement;
    };

    ArchiveKeys(std::initializer_list<Key> keys) : ArchiveKeys(QList<Key>(keys)) {}
    explicit ArchiveKeys(QList<Key> keys) : ArchiveKeyTable(typeid(Record), baseType()), m_keys(std::move(keys)) {}

    void encode(const Record &record, pf::KeyedArchiver &coder) const
    {
        for (const Key &key : m_keys) {
            if (key.encode)
                key.encode(record, coder, key.key);
        }
    }

    void decode(Record &record, const pf::KeyedUnarchiver &coder) const
    {
        for (const Key &key : m_keys) {
            if (key.decode)
                key.decode(record, coder, key.key);
        }
    }

    // A field stored as it is.
    template <class Value>
    static Key field(const QString &key, typename Value::Type Record::*member)
    {
        return {key, Value::kind,
                [member](const Record &record, pf::KeyedArchiver &coder, const QString &name) {
                    Value::encode(coder, name, record.*member);
                },
                [member](Record &record, const pf::KeyedUnarchiver &coder, const QString &name) {
                    record.*member = Value::decode(coder, name);
                },
                Value::newElement()};
    }

    // A value taken from the record when written and handed to it when read.
    template <class Value>
    static Key accessed(const QString &key, std::function<typename Value::Type(const Record &)> get,
                        std::function<void(Record &, typename Value::Type)> set)
    {
        return {key, Value::kind,
                [get](const Record &record, pf::KeyedArchiver &coder, const QString &name) {
                    Value::encode(coder, name, get(record));
                },
                [set](Record &record, const pf::KeyedUnarchiver &coder, const QString &name) {
                    set(record, Value::decode(coder, name));
                },
                Value::newElement()};
    }

    // A key with its own rule for writing and reading.
    static Key custom(const QString &key, ArchiveKind kind, Encode encode, Decode decode)
    {
        return {key, kind, std::move(encode), std::move(decode), {}};
    }

    // A key that older archives hold and that is read, but never written again.
    static Key readOnly(const QString &key, ArchiveKind kind, Decode decode)
    {
        return {key, kind, {}, std::move(decode), {}};
    }

    static Key string(const QString &key, QString Record::*member) { return field<ArchiveValue::String>(key, member); }
    static Key int32(const QString &key, qint32 Record::*member) { return field<ArchiveValue::Int32>(key, member); }
    static Key integer(const QString &key, qint64 Record::*member) { return field<ArchiveValue::Integer>(key, member); }
    static Key boolean(const QString &key, bool Record::*member) { return field<ArchiveValue::Bool>(key, member); }
    static Key floating(const QString &key, float Record::*member) { return field<ArchiveValue::Float>(key, member); }
    static Key real(const QString &key, double Record::*member) { return field<ArchiveValue::Double>(key, member); }
    static Key size(const QString &key, QSizeF Record::*member) { return field<ArchiveValue::Size>(key, member); }
    static Key date(const QString &key, QDateTime Record::*member) { return field<ArchiveValue::Date>(key, member); }
    static Key number(const QString &key, std::optional<double> Record::*member)
    {
        return field<ArchiveValue::Number>(key, member);
    }
    static Key strings(const QString &key, std::optional<QStringList> Record::*member)
    {
        return field<ArchiveValue::Strings>(key, member);
    }
    static Key stringList(const QString &key, QStringList Record::*member)
    {
        return field<ArchiveValue::StringList>(key, member);
    }
    static Key dictionary(const QString &key, std::optional<QJsonObject> Record::*member)
    {
        return field<ArchiveValue::Dictionary>(key, member);
    }
    static Key array(const QString &key, std::optional<QJsonArray> Record::*member)
    {
        return field<ArchiveValue::Array>(key, member);
    }
    static Key coordinate(const QString &key, std::optional<GeoCoordinate> Record::*member)
    {
        return field<ArchiveValue::Coordinate>(key, member);
    }
    template <class T>
    static Key object(const QString &key, std::shared_ptr<T> Record::*member)
    {
        return field<ArchiveValue::Object<T>>(key, member);
    }
    template <class T>
    static Key objects(const QString &key, QList<std::shared_ptr<T>> Record::*member)
    {
        return field<ArchiveValue::Objects<T>>(key, member);
    }
    // Objects that store nothing while the list is empty.
    template <class T>
    static Key nonEmptyObjects(const QString &key, QList<std::shared_ptr<T>> Record::*member)
    {
        return field<ArchiveValue::NonEmptyObjects<T>>(key, member);
    }
    template <class T>
    static Key list(const QString &key, std::optional<QList<std::shared_ptr<T>>> Record::*member)
    {
        return field<ArchiveValue::List<T>>(key, member);
    }
    template <class T>
    static Key recordMap(const QString &key, std::optional<RecordCoding::RecordMap<T>> Record::*member)
    {
        return field<ArchiveValue::RecordMap<T>>(key, member);
    }

protected:
    QList<ArchiveKeyInfo> ownKeys() const override
    {
        QList<ArchiveKeyInfo> infos;
        for (const Key &key : m_keys)
            infos.append({key.key, key.kind, bool(key.encode), bool(key.decode), key.newElement});
        return infos;
    }

private:
    static std::optional<std::type_index> baseType()
    {
        if constexpr (std::is_void_v<Base>)
            return std::nullopt;
        else
            return std::type_index(typeid(Base));
    }

    QList<Key> m_keys;
};
