/*
 * Builds a titled group and its items from JSON, and archives both through one key table. Each
 * object in the array is handed to JurvanRelatedItem::fromDictionary, which never returns null, so
 * the list built here has no null entries.
 */
#include "Core/Model/JurvanRelatedItemsGroup.h"

#include "Core/Model/ArchiveKeys.h"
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
    // A missing or empty array leaves items without a value. An array with entries but no objects,
    // such as [5], gives a list that is present but empty.
    if (items && !items->isEmpty()) {
        group->items.emplace();
        for (const QJsonValue &item : *items) {
            // Without this test a stray 5 would become a blank item, because the item's own reader
            // accepts anything.
            if (item.isObject())
                group->items->append(JurvanRelatedItem::fromDictionary(item));
        }
    }
    return group;
}

const ArchiveKeys<JurvanRelatedItemsGroup> &JurvanRelatedItemsGroup::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanRelatedItemsGroup>;
    static const Keys keys{
        Keys::string(QStringLiteral("title"), &JurvanRelatedItemsGroup::title),
        Keys::list(QStringLiteral("items"), &JurvanRelatedItemsGroup::items),
    };
    return keys;
}

void JurvanRelatedItemsGroup::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanRelatedItemsGroup::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
