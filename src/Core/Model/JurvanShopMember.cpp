#include "Core/Model/JurvanShopMember.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanShopMember)

namespace {
const QString avatarKey = QStringLiteral("avatar");
const QString nameKey = QStringLiteral("name");
const QString phoneKey = QStringLiteral("phone");
const QString timeKey = QStringLiteral("time");
const QString userIdKey = QStringLiteral("userId");
} // namespace

std::shared_ptr<JurvanShopMember> JurvanShopMember::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto member = std::make_shared<JurvanShopMember>();
    member->avatar = reader.string(avatarKey);
    member->name = reader.string(nameKey);
    member->phoneNumber = reader.string(phoneKey);
    if (reader.number(timeKey))
        member->joinDate = reader.epochWholeSecondsFromMilliseconds(timeKey);
    member->userId = reader.string(userIdKey);
    return member;
}

const ArchiveKeys<JurvanShopMember> &JurvanShopMember::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanShopMember>;
    static const Keys keys{
        Keys::string(avatarKey, &JurvanShopMember::avatar),
        Keys::string(nameKey, &JurvanShopMember::name),
        Keys::string(userIdKey, &JurvanShopMember::userId),
        Keys::string(phoneKey, &JurvanShopMember::phoneNumber),
        Keys::date(timeKey, &JurvanShopMember::joinDate),
    };
    return keys;
}

void JurvanShopMember::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanShopMember::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
