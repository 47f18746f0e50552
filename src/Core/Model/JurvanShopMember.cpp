/*
 * Reads a card holder from a server dictionary and archives it through one table used in both
 * directions. Reading makes no validity check of its own, so fromDictionary returns an object even
 * for unusable input.
 */
#include "Core/Model/JurvanShopMember.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanShopMember)

std::shared_ptr<JurvanShopMember> JurvanShopMember::fromDictionary(const QJsonValue &value)
{
    const RecordReader reader(RecordReader::unchecked(value));
    auto member = std::make_shared<JurvanShopMember>();
    member->avatar = reader.string(RecordKeys::avatar);
    member->name = reader.string(RecordKeys::name);
    member->phoneNumber = reader.string(RecordKeys::phone);
    // Without a time the join date is left as an invalid QDateTime instead of being computed from
    // a missing number.
    if (reader.number(RecordKeys::time))
        member->joinDate = reader.epochWholeSecondsFromMilliseconds(RecordKeys::time);
    member->userId = reader.string(RecordKeys::userId);
    return member;
}

const ArchiveKeys<JurvanShopMember> &JurvanShopMember::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanShopMember>;
    // These are the wire keys again, but the value under the time key differs: milliseconds from
    // the server, a date in the archive. An archive therefore has to go through initWithCoder, not
    // fromDictionary.
    static const Keys keys{
        Keys::string(RecordKeys::avatar, &JurvanShopMember::avatar),
        Keys::string(RecordKeys::name, &JurvanShopMember::name),
        Keys::string(RecordKeys::userId, &JurvanShopMember::userId),
        Keys::string(RecordKeys::phone, &JurvanShopMember::phoneNumber),
        Keys::date(RecordKeys::time, &JurvanShopMember::joinDate),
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
