#include "Core/Model/JurvanUserContact.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSDictionaryExtensions.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanUserContact)

namespace {
const QString userIdKey = QStringLiteral("userId");
const QString nameKey = QStringLiteral("name");
const QString addressKey = QStringLiteral("address");
const QString phoneKey = QStringLiteral("phone");
}

std::shared_ptr<JurvanUserContact> JurvanUserContact::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    auto contact = std::make_shared<JurvanUserContact>();
    contact->userId = NSDictionaryExtensions::stringObjForKey(*dictionary, userIdKey);
    if (!contact->userId.isNull() && contact->userId != QStringLiteral("0")) {
        contact->name = NSDictionaryExtensions::stringObjForKey(*dictionary, nameKey);
        contact->address = NSDictionaryExtensions::stringObjForKey(*dictionary, addressKey);
        contact->phone = NSDictionaryExtensions::stringObjForKey(*dictionary, phoneKey);
    }
    return contact;
}

const ArchiveKeys<JurvanUserContact> &JurvanUserContact::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanUserContact>;
    static const Keys keys{
        Keys::string(userIdKey, &JurvanUserContact::userId),
        Keys::string(nameKey, &JurvanUserContact::name),
        Keys::string(addressKey, &JurvanUserContact::address),
        Keys::string(phoneKey, &JurvanUserContact::phone),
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
