/*
 * Turns a JSON dictionary into a contact card and carries that card in and out of a keyed archive.
 * Parsing and archiving use the same RecordKeys names, and a single key table drives both
 * encodeWithCoder and initWithCoder, so a field added to the table is written and read alike.
 */
#include "Core/Model/JurvanUserContact.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSDictionaryExtensions.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanUserContact)

namespace {
}

std::shared_ptr<JurvanUserContact> JurvanUserContact::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    auto contact = std::make_shared<JurvanUserContact>();
    contact->userId = NSDictionaryExtensions::stringObjForKey(*dictionary, RecordKeys::userId);
    // A null or "0" owner leaves name, address and phone null, yet the caller still gets a card; a
    // null pointer means the guard turned the value down.
    if (!contact->userId.isNull() && contact->userId != QStringLiteral("0")) {
        contact->name = NSDictionaryExtensions::stringObjForKey(*dictionary, RecordKeys::name);
        contact->address = NSDictionaryExtensions::stringObjForKey(*dictionary, RecordKeys::address);
        contact->phone = NSDictionaryExtensions::stringObjForKey(*dictionary, RecordKeys::phone);
    }
    return contact;
}

const ArchiveKeys<JurvanUserContact> &JurvanUserContact::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanUserContact>;
    // Built on the first call and shared afterwards; the entries point at members, not at one
    // card, so the same table serves each instance.
    static const Keys keys{
        Keys::string(RecordKeys::userId, &JurvanUserContact::userId),
        Keys::string(RecordKeys::name, &JurvanUserContact::name),
        Keys::string(RecordKeys::address, &JurvanUserContact::address),
        Keys::string(RecordKeys::phone, &JurvanUserContact::phone),
    };
    return keys;
}

void JurvanUserContact::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanUserContact::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
