/*
 * Builds a shop type from a server dictionary, demanding that both keys be present but not
 * checking what they hold, so a null result means a key or the dictionary itself was missing.
 */
#include "Core/Model/JurvanFormType.h"

#include "Core/Model/RecordReader.h"

std::shared_ptr<JurvanFormType> JurvanFormType::fromDictionary(const QJsonValue &value)
{
    const QString idKey = QStringLiteral("id");
    const QString nameKey = QStringLiteral("name");
    const RecordReader reader(RecordReader::unchecked(value));
    if (!value.isObject() || !reader.contains(idKey) || !reader.contains(nameKey))
        return nullptr;
    auto type = std::make_shared<JurvanFormType>();
    type->typeId = reader.numberToInt(idKey);
    type->typeName = reader.string(nameKey);
    return type;
}
