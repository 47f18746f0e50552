/*
 * Turns a tree of QVariants and records into CBOR and frames the result. archivedData() opens a
 * session and a top archiver; encoded() chooses by type, recurses through lists and maps, and
 * gives a record a nested archiver to fill with its encode calls. The archivers of one run share
 * the session, so a failure at any depth discards the whole result at the end. An undefined CBOR
 * value stands for nil on the way up, and each container decides what to do with it.
 */
#include "Platform/Foundation/KeyedArchiver.h"

#include "Platform/Foundation/AtomicFile.h"
#include "Platform/Foundation/KeyedArchiveFormat.h"

#include <QCborArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QStringList>

#include <limits>

namespace pf {

namespace {
Q_LOGGING_CATEGORY(lcArchive, "pf.archive")
} // namespace

// What one archiving run shares across nested records.
struct KeyedArchiver::Session
{
    // Stays set once raised. Encoding carries on after a failure, and archivedData() looks at the
    // flag only when the whole tree has been walked.
    bool failed = false;
    // The number of records, lists and maps open around the current value.
    int depth = 0;
    QList<const Coding *> objectsInProgress; // a record that contains itself cannot be written

    void fail(const char *reason)
    {
        qCWarning(lcArchive) << "cannot archive:" << reason;
        failed = true;
    }
};

KeyedArchiver::KeyedArchiver(Session &session) : m_session(session) {}

QByteArray KeyedArchiver::archivedData(const QVariant &root)
{
    Session session;
    KeyedArchiver top(session);
    const QCborValue value = top.encoded(root);
    return session.failed ? QByteArray() : KeyedArchiveFormat::frame(value);
}

QByteArray KeyedArchiver::archivedData(const CodingPtr &root)
{
    // A null pointer becomes an invalid QVariant, so it yields a framed archive without a root
    // rather than the empty bytes that mean failure.
    return archivedData(root ? QVariant::fromValue(root) : QVariant());
}

bool KeyedArchiver::writeArchive(const QByteArray &data, const QString &path)
{
    // Empty bytes mark a failed run, since even an archive of nothing has a header. Stopping here
    // keeps a failed run from replacing the file already at the path.
    return !data.isEmpty() && AtomicFile::write(path, data);
}

QCborValue KeyedArchiver::encoded(const QVariant &value)
{
    // A value arriving here with 256 containers open around it is still written; with 257 the run
    // fails. The unarchiver counts levels from 0 against the same limit.
    if (m_session.depth > KeyedArchiveFormat::MaximumDepth) {
        m_session.fail("nested too deeply");
        return {};
    }
    const int type = value.typeId();
    // CodingPtr is not a built-in meta type and gets its id at run time, so it cannot be a case
    // label in the switch.
    if (type == qMetaTypeId<CodingPtr>())
        return encodedObject(value.value<CodingPtr>());
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return QCborValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QCborValue(value.toLongLong());
    case QMetaType::ULongLong: {
        const qulonglong number = value.toULongLong();
        // QCborValue holds integers as qint64, so larger numbers go out as doubles and may lose
        // low digits: 2^63 + 1 is stored as 2^63.
        if (number > qulonglong(std::numeric_limits<qint64>::max()))
            return QCborValue(double(number));
        return QCborValue(qint64(number));
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return QCborValue(value.toDouble());
    case QMetaType::QString: {
        const QString text = value.toString();
        // Only a null string is nil. An empty one is stored as text, so the two stay distinct
        // after reading.
        return text.isNull() ? QCborValue() : QCborValue(text);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isNull() ? QCborValue() : QCborValue(bytes);
    }
    case QMetaType::QDateTime: {
        const QDateTime date = value.toDateTime();
        // Stored in UTC, so the bytes depend on the instant and not on the zone of the QDateTime;
        // the unarchiver converts back to local time.
        return date.isValid() ? QCborValue(date.toUTC()) : QCborValue();
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return encodedList(value.toList());
    case QMetaType::QVariantMap:
        return encodedMap(value.toMap());
    case QMetaType::QJsonValue:
        // toVariant() unwraps the JSON value into plain types, so this recursion does not come
        // back to the same case.
        return encoded(value.toJsonValue().toVariant());
    case QMetaType::QJsonObject:
        return encodedMap(value.toJsonObject().toVariantMap());
    case QMetaType::QJsonArray:
        return encodedList(value.toJsonArray().toVariantList());
    default:
        // The type name is logged as the reason, and the undefined result is discarded with the
        // rest of the run.
        m_session.fail(value.typeName());
        return {};
    }
}

QCborValue KeyedArchiver::encodedObject(const CodingPtr &object)
{
    if (!object)
        return {};
    // The list holds just the records on the path from the root to here. A record reached from two
    // siblings is therefore allowed and written twice, while A holding B holding A fails.
    if (m_session.objectsInProgress.contains(object.get())) {
        m_session.fail("a record contains itself");
        return {};
    }
    m_session.objectsInProgress.append(object.get());
    ++m_session.depth;
    // A fresh archiver gives the record its own set of keys, so equal keys in parent and child do
    // not collide, while the session stays shared.
    KeyedArchiver nested(m_session);
    object->encodeWithCoder(nested);
    --m_session.depth;
    // Nested records have already taken their own entries off, so the last entry is this one.
    m_session.objectsInProgress.removeLast();
    // The unarchiver hands this class name to CodingRegistry::make(), so the name must be one the
    // registry can resolve for the record to be read back.
    return KeyedArchiveFormat::object(object->codingClassName(), nested.m_fields);
}

QCborValue KeyedArchiver::encodedList(const QVariantList &list)
{
    ++m_session.depth;
    QCborArray array;
    for (const QVariant &item : list) {
        const QCborValue value = encoded(item);
        // A nil element becomes an explicit null so that the elements after it keep their
        // positions.
        array.append(value.isUndefined() ? QCborValue(nullptr) : value);
    }
    --m_session.depth;
    return array;
}

QCborValue KeyedArchiver::encodedMap(const QVariantMap &map)
{
    ++m_session.depth;
    QCborMap result;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QCborValue value = encoded(it.value());
        // A nil entry keeps its key with a null, unlike a nil field of a record, whose key store()
        // leaves out.
        result.insert(it.key(), value.isUndefined() ? QCborValue(nullptr) : value);
    }
    --m_session.depth;
    return result;
}

void KeyedArchiver::store(const QString &key, const QCborValue &value)
{
    // Removing rather than just skipping matters when a key is encoded twice: a later nil clears
    // the earlier value.
    if (value.isUndefined())
        m_fields.remove(key);
    else
        m_fields.insert(key, value);
}

void KeyedArchiver::encodeString(const QString &key, const QString &value)
{
    encodeValue(key, value);
}

void KeyedArchiver::encodeObject(const QString &key, const CodingPtr &value)
{
    store(key, encodedObject(value));
}

void KeyedArchiver::encodeValue(const QString &key, const QVariant &value)
{
    store(key, encoded(value));
}

void KeyedArchiver::encodeInt32(const QString &key, qint32 value)
{
    // The width is not recorded in the archive; decodeInt32() checks the range when the number is
    // read.
    store(key, QCborValue(qint64(value)));
}

void KeyedArchiver::encodeInteger(const QString &key, qint64 value)
{
    store(key, QCborValue(value));
}

void KeyedArchiver::encodeBool(const QString &key, bool value)
{
    store(key, QCborValue(value));
}

void KeyedArchiver::encodeFloat(const QString &key, float value)
{
    // A double holds every float value exactly, so narrowing it again on reading restores the same
    // number.
    store(key, QCborValue(double(value)));
}

void KeyedArchiver::encodeDouble(const QString &key, double value)
{
    store(key, QCborValue(value));
}

void KeyedArchiver::encodeSize(const QString &key, const QSizeF &value)
{
    // Width comes first; decodeSize() relies on this order and on there being exactly two numbers.
    store(key, QCborArray{value.width(), value.height()});
}

void KeyedArchiver::encodeDate(const QString &key, const QDateTime &value)
{
    // Going through encodeValue() applies the UTC conversion and turns an invalid date into nil.
    encodeValue(key, value);
}

void KeyedArchiver::encodeData(const QString &key, const QByteArray &value)
{
    encodeValue(key, value);
}

} // namespace pf
