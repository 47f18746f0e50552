#include "Core/Model/JurvanGroup.h"

#include "Core/Model/Json/JsonNumber.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanGroup)

std::shared_ptr<JurvanGroup> JurvanGroup::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto group = std::make_shared<JurvanGroup>();
    group->groupId = reader.string(QStringLiteral("id"));
    group->imageId = reader.string(QStringLiteral("imageId"));
    group->name = reader.string(QStringLiteral("name"));
    group->desc = reader.string(QStringLiteral("desc"));
    if (const auto type = reader.number(QStringLiteral("type")))
        group->type = JsonNumber::toInt32(*type);
    group->isVisible = reader.numberToBool(QStringLiteral("visible"));
    if (const auto max = reader.number(QStringLiteral("max")))
        group->maxMember = JsonNumber::toUInt64(*max);
    if (const auto members = reader.number(QStringLiteral("members")))
        group->currentMember = JsonNumber::toUInt64(*members);
    if (const auto apply = reader.number(QStringLiteral("apply")))
        group->apply = JsonNumber::toInt64(*apply);
    return group;
}

qint32 JurvanGroup::visibleState() const
{
    if (isVisible)
        return 1;
    if (apply == 1)
        return 2;
    if (apply == -1)
        return 3;
    return 0;
}

void JurvanGroup::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("groupId"), groupId);
    coder.encodeString(QStringLiteral("imageId"), imageId);
    coder.encodeString(QStringLiteral("name"), name);
    coder.encodeString(QStringLiteral("desc"), desc);
    coder.encodeInt32(QStringLiteral("type"), type);
    coder.encodeInt32(QStringLiteral("visible"), isVisible ? 1 : 0);
    coder.encodeInteger(QStringLiteral("maxMember"), qint64(maxMember));
    coder.encodeInteger(QStringLiteral("currentMember"), qint64(currentMember));
    coder.encodeInteger(QStringLiteral("apply"), apply);
}

void JurvanGroup::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    groupId = coder.decodeString(QStringLiteral("groupId"));
    imageId = coder.decodeString(QStringLiteral("imageId"));
    name = coder.decodeString(QStringLiteral("name"));
    desc = coder.decodeString(QStringLiteral("desc"));
    type = coder.decodeInt32(QStringLiteral("type"));
    isVisible = coder.decodeInt32(QStringLiteral("visible")) != 0;
    maxMember = quint64(coder.decodeInteger(QStringLiteral("maxMember")));
    currentMember = quint64(coder.decodeInteger(QStringLiteral("currentMember")));
    apply = coder.decodeInteger(QStringLiteral("apply"));
}
