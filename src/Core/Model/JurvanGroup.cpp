/*
 * Loads a chat group from server JSON, works out the user's standing in it, and archives it. When
 * type, max, members or apply is left out, the class default stays, -1 for the type and
 * unknownCount for the rest, which tells a missing number apart from 0. visibleState then reduces
 * isVisible and apply to a single code. The archive has its own names for several fields, such as
 * "groupId" where the wire has "id".
 */
#include "Core/Model/JurvanGroup.h"

#include "Core/Model/ArchiveKeys.h"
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
    // Assigned only when a number is present, as with max, members and apply below; an
    // unconditional read would lose the default that marks the value as unknown.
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
    // Membership is tested first and wins over any application: isVisible with apply 1 gives 1,
    // not 2. An apply still at unknownCount matches neither 1 nor -1 and ends in 0.
    if (isVisible)
        return 1;
    if (apply == 1)
        return 2;
    if (apply == -1)
        return 3;
    return 0;
}

const ArchiveKeys<JurvanGroup> &JurvanGroup::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanGroup>;
    // The member counts are unsigned but archived as signed integers. unknownCount is the largest
    // qint64, so it passes through both casts unchanged and is still recognised after decoding.
    // The visible flag is stored as 1 or 0, and other non-zero values also decode as true.
    static const Keys keys{
        Keys::string(QStringLiteral("groupId"), &JurvanGroup::groupId),
        Keys::string(QStringLiteral("imageId"), &JurvanGroup::imageId),
        Keys::string(QStringLiteral("name"), &JurvanGroup::name),
        Keys::string(QStringLiteral("desc"), &JurvanGroup::desc),
        Keys::int32(QStringLiteral("type"), &JurvanGroup::type),
        Keys::accessed<ArchiveValue::Int32>(
            QStringLiteral("visible"), [](const JurvanGroup &group) { return group.isVisible ? 1 : 0; },
            [](JurvanGroup &group, qint32 visible) { group.isVisible = visible != 0; }),
        Keys::accessed<ArchiveValue::Integer>(
            QStringLiteral("maxMember"), [](const JurvanGroup &group) { return qint64(group.maxMember); },
            [](JurvanGroup &group, qint64 count) { group.maxMember = quint64(count); }),
        Keys::accessed<ArchiveValue::Integer>(
            QStringLiteral("currentMember"), [](const JurvanGroup &group) { return qint64(group.currentMember); },
            [](JurvanGroup &group, qint64 count) { group.currentMember = quint64(count); }),
        Keys::integer(QStringLiteral("apply"), &JurvanGroup::apply),
    };
    return keys;
}

void JurvanGroup::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanGroup::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
