#pragma once

#include "Platform/Foundation/Coding.h"

#include <QByteArray>
#include <QCborMap>
#include <QDateTime>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <concepts>
#include <memory>

namespace pf {

// Writes a keyed archive: each record stores its fields under its own keys, nested records
// keep their class name so that they come back as the same class.
class KeyedArchiver
{
public:
    // Root may be: a CodingPtr (wrapped with QVariant::fromValue), a QVariantList / QVariantMap
    // holding archivable values, or a plain value. Answers the bytes of the archive; an invalid
    // root gives an archive of nothing. A value that cannot be archived (an unsupported type
    // anywhere in the tree) gives empty bytes.
    static QByteArray archivedData(const QVariant &root);
    static QByteArray archivedData(const CodingPtr &root);
    template <class T>
        requires std::derived_from<T, Coding>
    static QByteArray archivedData(const std::shared_ptr<T> &root)
    {
        return archivedData(CodingPtr(root));
    }

    // Archives the root and writes it atomically (AtomicFile); false when the root cannot be
    // archived or the file cannot be written. Call from the thread that owns the root.
    template <class Root>
    static bool archiveRootObject(const Root &root, const QString &path)
    {
        return writeArchive(archivedData(root), path);
    }

    KeyedArchiver(const KeyedArchiver &) = delete;
    KeyedArchiver &operator=(const KeyedArchiver &) = delete;

    // A nil value (null QString, invalid QVariant, null pointer) stores nothing under the key.
    void encodeString(const QString &key, const QString &value);
    void encodeObject(const QString &key, const CodingPtr &value);
    template <class T>
    void encodeObjects(const QString &key, const QList<std::shared_ptr<T>> &list)
    {
        QVariantList values;
        values.reserve(list.size());
        for (const auto &item : list)
            values.append(QVariant::fromValue(CodingPtr(item)));
        encodeValue(key, values);
    }
    // String, number, bool, QDateTime, QByteArray, QVariantList, QVariantMap, QStringList,
    // CodingPtr, and QJsonValue/Object/Array (stored as their QVariant form); nested freely.
    // Inside lists and maps a nil element is kept as a null (it reads back as a nullptr
    // QVariant, which is what a JSON null becomes).
    void encodeValue(const QString &key, const QVariant &value);
    void encodeInt32(const QString &key, qint32 value);
    void encodeInteger(const QString &key, qint64 value);
    void encodeBool(const QString &key, bool value);
    void encodeFloat(const QString &key, float value);
    void encodeDouble(const QString &key, double value);
    void encodeSize(const QString &key, const QSizeF &value);
    void encodeDate(const QString &key, const QDateTime &value); // invalid date = nil
    void encodeData(const QString &key, const QByteArray &value); // null = nil

private:
    struct Session;

    explicit KeyedArchiver(Session &session);
    static bool writeArchive(const QByteArray &data, const QString &path);
    QCborValue encoded(const QVariant &value);
    QCborValue encodedObject(const CodingPtr &object);
    QCborValue encodedList(const QVariantList &list);
    QCborValue encodedMap(const QVariantMap &map);
    void store(const QString &key, const QCborValue &value);

    Session &m_session;
    QCborMap m_fields;
};

} // namespace pf
