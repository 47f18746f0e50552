/*
 * Turns archive bytes back into QVariants and records. Once the frame is accepted, decoded()
 * chooses by CBOR type and recurses with a growing depth; a record is made by the registry and
 * then fills itself from an unarchiver over its own field map. Those fields stay as CBOR until the
 * record asks for them by key. Failures stay local: a part that cannot be read becomes nil, zero
 * or a gap, and the rest is still read.
 */
#include "Platform/Foundation/KeyedUnarchiver.h"

#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiveFormat.h"

#include <QCborArray>
#include <QFile>

#include <cmath>
#include <limits>

namespace pf {

namespace {

// Numbers and booleans read as one another; anything outside [min, max] is 0.
qint64 integerOf(const QCborValue &value, qint64 min, qint64 max)
{
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isInteger()) {
        const qint64 number = value.toInteger();
        // Out of range gives 0 rather than a wrapped number: 3000000000 read as a qint32 is 0, not
        // -1294967296.
        return number >= min && number <= max ? number : 0;
    }
    if (value.isDouble()) {
        // The fraction is dropped towards zero, so 2.9 reads as 2 and -2.9 as -2. Infinities and
        // NaN fail the finite check and read as 0.
        const double number = std::trunc(value.toDouble());
        // Compared as doubles: max itself may not be representable, so stay strictly below 2^63.
        return std::isfinite(number) && number >= double(min) && number < double(max) ? qint64(number) : 0;
    }
    return 0;
}

double doubleOf(const QCborValue &value)
{
    if (value.isBool())
        return value.toBool() ? 1.0 : 0.0;
    if (value.isInteger())
        return double(value.toInteger());
    // Anything that is not a number falls back to 0.0.
    return value.toDouble(0.0);
}

bool isNumber(const QCborValue &value)
{
    return value.isInteger() || value.isDouble() || value.isBool();
}

} // namespace

// The depth is the level at which the fields sit, one below their record. Decoding a key resumes
// counting there, so the limit carries across initWithCoder().
KeyedUnarchiver::KeyedUnarchiver(QCborMap fields, int depth) : m_fields(std::move(fields)), m_depth(depth) {}

QVariant KeyedUnarchiver::unarchivedValue(const QByteArray &data)
{
    const QCborValue root = KeyedArchiveFormat::root(data);
    // A null root reads as an invalid QVariant, whereas a null inside a list or map becomes a
    // valid QVariant holding nullptr.
    return root.isNull() ? QVariant() : decoded(root, 0);
}

QVariant KeyedUnarchiver::unarchiveObjectWithFile(const QString &path)
{
    QFile file(path);
    // The size is tested before reading so that an oversized file is not loaded into memory just
    // for the frame check to refuse it.
    if (file.size() > KeyedArchiveFormat::MaximumArchiveSize || !file.open(QIODevice::ReadOnly))
        return {};
    return unarchivedValue(file.readAll());
}

QVariant KeyedUnarchiver::decoded(const QCborValue &value, int depth)
{
    if (depth > KeyedArchiveFormat::MaximumDepth)
        return {};
    // This has to come before the switch: a record is a tagged value, which would otherwise end in
    // the default case and read as nil.
    if (KeyedArchiveFormat::isObject(value))
        return decodedObject(value, depth);
    switch (value.type()) {
    case QCborValue::Integer:
        return QVariant(qlonglong(value.toInteger()));
    case QCborValue::Double:
        return QVariant(value.toDouble());
    case QCborValue::True:
    case QCborValue::False:
        return QVariant(value.toBool());
    case QCborValue::String: {
        const QString text = value.toString();
        // A null QString would read as nil, so empty text is returned as empty but not null. Byte
        // arrays get the same treatment below.
        return QVariant(text.isNull() ? QStringLiteral("") : text);
    }
    case QCborValue::ByteArray: {
        const QByteArray bytes = value.toByteArray();
        return QVariant(bytes.isNull() ? QByteArray("", 0) : bytes);
    }
    case QCborValue::DateTime: {
        // An archive holds the instant; it comes back in the device's zone, as it was made.
        const QDateTime date = value.toDateTime().toLocalTime();
        return date.isValid() ? QVariant(date) : QVariant();
    }
    case QCborValue::Array:
        return decodedList(value, depth);
    case QCborValue::Map:
        return decodedMap(value, depth);
    case QCborValue::Null:
        // This QVariant is valid, so the isValid() tests in lists and maps keep it while they drop
        // values that could not be read.
        return QVariant::fromValue(nullptr);
    default:
        return {};
    }
}

QVariant KeyedUnarchiver::decodedObject(const QCborValue &value, int depth)
{
    // A malformed record has an empty class name here. Whenever the registry makes no object, the
    // record reads as nil.
    const CodingPtr object = CodingRegistry::make(KeyedArchiveFormat::objectClassName(value));
    if (!object)
        return {};
    // The coder lives only until this function returns and cannot be copied, so a record must take
    // what it needs during initWithCoder().
    const KeyedUnarchiver coder(KeyedArchiveFormat::objectFields(value), depth + 1);
    object->initWithCoder(coder);
    return QVariant::fromValue(object);
}

QVariant KeyedUnarchiver::decodedList(const QCborValue &value, int depth)
{
    const QCborArray array = value.toArray();
    QVariantList list;
    list.reserve(array.size());
    // Dropping an element moves the later ones up: of [A, unknown class, B], B comes back at index
    // 1.
    for (const QCborValue &item : array) {
        const QVariant element = decoded(item, depth + 1);
        // An element that did not read (unknown class, too deep) is left out, as a nil cannot
        // stand in a list.
        if (element.isValid())
            list.append(element);
    }
    return list;
}

QVariant KeyedUnarchiver::decodedMap(const QCborValue &value, int depth)
{
    const QCborMap source = value.toMap();
    QVariantMap map;
    for (auto it = source.constBegin(); it != source.constEnd(); ++it) {
        // QVariantMap keys are strings, so entries with another kind of key are passed over.
        if (!it.key().isString())
            continue;
        const QVariant element = decoded(it.value(), depth + 1);
        if (element.isValid())
            map.insert(it.key().toString(), element);
    }
    return map;
}

bool KeyedUnarchiver::containsValueForKey(const QString &key) const
{
    // Tells only that the key is stored. It is true even for a record of an unregistered class,
    // for which decodeValue() gives an invalid QVariant.
    return m_fields.contains(key);
}

QString KeyedUnarchiver::decodeString(const QString &key) const
{
    const QCborValue value = m_fields.value(key);
    // The type is tested first because QVariant::toString() would turn a stored number 5 into the
    // text "5".
    return value.isString() ? decoded(value, m_depth).toString() : QString();
}

QVariant KeyedUnarchiver::decodeValue(const QString &key) const
{
    // An absent key gives an undefined value, which decoded() answers with an invalid QVariant.
    return decoded(m_fields.value(key), m_depth);
}

qint32 KeyedUnarchiver::decodeInt32(const QString &key) const
{
    // The narrowing cast loses nothing, because integerOf() has already limited the number to the
    // qint32 range.
    return qint32(integerOf(m_fields.value(key), std::numeric_limits<qint32>::min(),
                            std::numeric_limits<qint32>::max()));
}

qint64 KeyedUnarchiver::decodeInteger(const QString &key) const
{
    return integerOf(m_fields.value(key), std::numeric_limits<qint64>::min(),
                     std::numeric_limits<qint64>::max());
}

bool KeyedUnarchiver::decodeBool(const QString &key) const
{
    // Compared as a double, so 0.5 counts as true; truncating it to an integer first would make it
    // false.
    return doubleOf(m_fields.value(key)) != 0.0;
}

float KeyedUnarchiver::decodeFloat(const QString &key) const
{
    return float(decodeDouble(key));
}

double KeyedUnarchiver::decodeDouble(const QString &key) const
{
    return doubleOf(m_fields.value(key));
}

QSizeF KeyedUnarchiver::decodeSize(const QString &key) const
{
    const QCborArray pair = m_fields.value(key).toArray();
    // A value that is not an array arrives as an empty one and fails the size test. Both parts
    // must be numbers, since doubleOf() would quietly turn text into 0 and leave a half-valid
    // size.
    if (pair.size() != 2 || !isNumber(pair.at(0)) || !isNumber(pair.at(1)))
        return QSizeF(0, 0);
    return QSizeF(doubleOf(pair.at(0)), doubleOf(pair.at(1)));
}

QDateTime KeyedUnarchiver::decodeDate(const QString &key) const
{
    // A value of another kind gives an invalid date, which stays invalid through the conversion.
    return m_fields.value(key).toDateTime().toLocalTime();
}

QByteArray KeyedUnarchiver::decodeData(const QString &key) const
{
    const QCborValue value = m_fields.value(key);
    return value.isByteArray() ? decoded(value, m_depth).toByteArray() : QByteArray();
}

} // namespace pf
