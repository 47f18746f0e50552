#include "Core/Model/JurvanRelatedItem.h"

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
    item->articleId = reader.string(QStringLiteral("id"));
    item->actionType = JsonNumber::toInt32(double(reader.numberToInteger(QStringLiteral("action"))));
    return item;
}

void JurvanRelatedItem::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("title"), title);
    coder.encodeString(QStringLiteral("itemId"), itemId);
    coder.encodeString(QStringLiteral("articleId"), articleId);
    coder.encodeInt32(QStringLiteral("action"), actionType);
}

void JurvanRelatedItem::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    title = coder.decodeString(QStringLiteral("title"));
    itemId = coder.decodeString(QStringLiteral("itemId"));
    articleId = coder.decodeString(QStringLiteral("articleId"));
    actionType = coder.decodeInt32(QStringLiteral("action"));
}
