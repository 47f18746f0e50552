/*
 * Reads one order-form input from server JSON, writes it back as a wire dictionary, and archives
 * it through a single key table. Wire and archive agree on every key but one: the fixed flag
 * travels as "fix" and is archived as "fixed". fromDictionary does not reject bad input but yields
 * a field for whatever it is given, so its result is never null.
 */
#include "Core/Model/JurvanFormField.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanFormField)

namespace {
const QString optionalKey = QStringLiteral("optional");
const QString sizeKey = QStringLiteral("size");
const QString optionsKey = QStringLiteral("options");
// The two keys name the same flag in different stores and cannot be merged: using one for both
// would break either the exchange with the server or the reading of existing archives.
const QString fixWireKey = QStringLiteral("fix");
const QString fixedArchiveKey = QStringLiteral("fixed");

QStringList textsOf(const std::optional<QJsonArray> &array)
{
    QStringList texts;
    for (const QJsonValue &element : array.value_or(QJsonArray())) {
        // Elements that give no text are dropped rather than kept as blanks, so three elements
        // reading as "S", nil and "L" become a list of two, and positions need not match the
        // server's array. An empty but non-null text stays.
        const QString text = JurvanAPIUtil::stringOrNilOfData(element);
        if (!text.isNull())
            texts.append(text);
    }
    return texts;
}

} // namespace

std::shared_ptr<JurvanFormField> JurvanFormField::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto field = std::make_shared<JurvanFormField>();
    field->name = reader.string(RecordKeys::name);
    field->title = reader.string(RecordKeys::title);
    field->memo = reader.string(RecordKeys::memo);
    field->optional = reader.numberToPositive(optionalKey);
    field->size = reader.numberToInt(sizeKey);
    field->fieldType = reader.numberToInt(RecordKeys::type);
    field->options = textsOf(reader.array(optionsKey));
    field->fixed = reader.numberToPositive(fixWireKey);
    return field;
}

QVariantMap JurvanFormField::dictionaryDesc() const
{
    QVariantMap wire;
    NSMutableDictionaryUtility::safeSetObject(wire, name, RecordKeys::name);
    NSMutableDictionaryUtility::safeSetObject(wire, title, RecordKeys::title);
    NSMutableDictionaryUtility::safeSetObject(wire, memo, RecordKeys::memo);
    // Flags, numbers and options are inserted even at their defaults, so a blank field still sends
    // optional false, size 0 and an empty options list.
    wire.insert(optionalKey, optional);
    wire.insert(sizeKey, size);
    wire.insert(RecordKeys::type, fieldType);
    wire.insert(optionsKey, options);
    wire.insert(fixWireKey, fixed);
    return wire;
}

const ArchiveKeys<JurvanFormField> &JurvanFormField::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanFormField>;
    static const Keys keys{
        Keys::string(RecordKeys::name, &JurvanFormField::name),
        Keys::string(RecordKeys::title, &JurvanFormField::title),
        Keys::string(RecordKeys::memo, &JurvanFormField::memo),
        Keys::boolean(optionalKey, &JurvanFormField::optional),
        Keys::int32(sizeKey, &JurvanFormField::size),
        Keys::int32(RecordKeys::type, &JurvanFormField::fieldType),
        Keys::stringList(optionsKey, &JurvanFormField::options),
        Keys::boolean(fixedArchiveKey, &JurvanFormField::fixed),
    };
    return keys;
}

void JurvanFormField::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanFormField::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
