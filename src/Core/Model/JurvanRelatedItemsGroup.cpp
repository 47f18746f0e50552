#include "Core/Model/JurvanRelatedItemsGroup.h"

#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanRelatedItemsGroup)

std::shared_ptr<JurvanRelatedItemsGroup> JurvanRelatedItemsGroup::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto group = std::make_shared<JurvanRelatedItemsGroup>();
    group->title = reader.string(QStringLiteral("title"));
    const auto items = reader.array(QStringLiteral("items"));
    if (items && !items->isEmpty()) {
        group->items.emplace();
        for (const QJsonValue &item : *items) {
            if (item.isObject())
                group->items->append(JurvanRelatedItem::fromDictionary(item));
        }
    }
    return group;
}

void JurvanRelatedItemsGroup::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("title"), title);
    RecordCoding::encodeList(coder, QStringLiteral("items"), items);
}

void JurvanRelatedItemsGroup::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    title = coder.decodeString(QStringLiteral("title"));
    items = RecordCoding::decodeList<JurvanRelatedItem>(coder, QStringLiteral("items"));
}
