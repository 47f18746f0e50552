#pragma once

#include "Platform/Foundation/Coding.h"

#include <QByteArray>
#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <memory>

namespace pf {

// Reads a keyed archive written by KeyedArchiver. Every input is untrusted: empty, foreign,
// corrupt, truncated or hostile data reads as nil, never a crash, and nesting is bounded.
class KeyedUnarchiver
{
public:
    // The root: a CodingPtr (QVariant::fromValue) for a record, QVariantList / QVariantMap for
    // containers, or a plain value. Invalid QVariant for nil or unreadable data; a record of an
    // unregistered class reads as nil too.
    static QVariant unarchivedValue(const QByteArray &data);
    // The root of the archive in the file; invalid for a missing, oversized or unreadable file.
    static QVariant unarchiveObjectWithFile(const QString &path);
    template <class T>
    static std::shared_ptr<T> unarchivedObject(const QByteArray &data) // nullptr unless a T
    {
        return std::dynamic_pointer_cast<T>(unarchivedValue(data).value<CodingPtr>());
    }

    KeyedUnarchiver(const KeyedUnarchiver &) = delete;
    KeyedUnarchiver &operator=(const KeyedUnarchiver &) = delete;

    bool containsValueForKey(const QString &key) const;
    // Absent key or a value of another kind: null QString, 0, false, 0.0, empty size, invalid
    // date, null QByteArray, nullptr, empty list. Numbers and booleans read as one another;
    // an integer outside the asked range reads as 0.
    QString decodeString(const QString &key) const;
    QVariant decodeValue(const QString &key) const;
    template <class T>
    std::shared_ptr<T> decodeObject(const QString &key) const
    {
        return std::dynamic_pointer_cast<T>(decodeValue(key).value<CodingPtr>());
    }
    template <class T>
    QList<std::shared_ptr<T>> decodeObjects(const QString &key) const // drops elements of other classes
    {
        QList<std::shared_ptr<T>> objects;
        for (const QVariant &item : decodeValue(key).toList()) {
            if (auto object = std::dynamic_pointer_cast<T>(item.value<CodingPtr>()))
                objects.append(std::move(object));
        }
        return objects;
    }
    qint32 decodeInt32(const QString &key) const;
    qint64 decodeInteger(const QString &key) const;
    bool decodeBool(const QString &key) const;
    float decodeFloat(const QString &key) const;
    double decodeDouble(const QString &key) const;
    QSizeF decodeSize(const QString &key) const;
    QDateTime decodeDate(const QString &key) const;
    QByteArray decodeData(const QString &key) const;

private:
    KeyedUnarchiver(QCborMap fields, int depth);
    static QVariant decoded(const QCborValue &value, int depth);
    static QVariant decodedObject(const QCborValue &value, int depth);
    static QVariant decodedList(const QCborValue &value, int depth);
    static QVariant decodedMap(const QCborValue &value, int depth);

    QCborMap m_fields;
    int m_depth;
};

} // namespace pf
