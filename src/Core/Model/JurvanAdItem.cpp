#include "Core/Model/JurvanAdItem.h"

#include "Core/Model/RecordReader.h"

std::shared_ptr<JurvanAdItem> JurvanAdItem::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto item = std::make_shared<JurvanAdItem>();
    item->imageId = reader.string(QStringLiteral("imageId"));
    item->url = reader.string(QStringLiteral("url"));
    return item;
}
