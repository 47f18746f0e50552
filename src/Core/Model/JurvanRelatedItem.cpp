/*
 * Reads one related item from JSON and archives it through a key table shared by encoding and
 * decoding. Since fromDictionary does not reject its input, it returns an object for every value,
 * and callers must filter out unsuitable values themselves. The JSON keys and the archive keys are
 * not all the same.
 */
#include "Core/Model/JurvanRelatedItem.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanRelatedItem)

std::shared_ptr<JurvanRelatedItem> JurvanRelatedItem::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto item = std::make_shared<JurvanRelatedItem>();
    item->title = reader.string(QStringLiteral("title"));
    item->itemId = reader.string(QStringLiteral("itemId"));
    // The JSON key is "id" but the archive key is "articleId", so the two key sets must be kept
    // apart.
    item->articleId = reader.string(QStringLiteral("id"));
    // JsonNumber does the narrowing to 32 bits, so its rules decide what an oversized number
    // becomes.
    item->actionType = JsonNumber::toInt32(double(reader.numberToInteger(QStringLiteral("action"))));
    return item;
}

const ArchiveKeys<JurvanRelatedItem> &JurvanRelatedItem::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanRelatedItem>;
    static const Keys keys{
        Keys::string(QStringLiteral("title"), &JurvanRelatedItem::title),
        Keys::string(QStringLiteral("itemId"), &JurvanRelatedItem::itemId),
        Keys::string(QStringLiteral("articleId"), &JurvanRelatedItem::articleId),
        Keys::int32(QStringLiteral("action"), &JurvanRelatedItem::actionType),
    };
    return keys;
}

void JurvanRelatedItem::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanRelatedItem::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
