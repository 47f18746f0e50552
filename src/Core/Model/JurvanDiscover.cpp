/*
 * Builds a discover entry from a JSON value and picks its icon from the type id; a value that the
 * record guard turns down yields a null pointer.
 */
#include "Core/Model/JurvanDiscover.h"

#include "Core/Model/RecordReader.h"

std::shared_ptr<JurvanDiscover> JurvanDiscover::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto discover = std::make_shared<JurvanDiscover>();
    discover->typeId = reader.string(QStringLiteral("id"));
    discover->name = reader.string(QStringLiteral("name"));
    discover->showType = reader.number(QStringLiteral("showType"));
    discover->entity = reader.numberToInt(QStringLiteral("entity"));
    return discover;
}

QString JurvanDiscover::image() const
{
    if (typeId.isEmpty())
        return QString();
    // The text id is compared as a number: "2" gets the nearby icon, other non-empty ids the
    // recommend one.
    if (RecordReader::intValue(typeId) == 2)
        return QStringLiteral("icon_discover_nearby.png");
    return QStringLiteral("icon_discover_recommend_interesting.png");
}
