#include "Core/Model/JurvanFormContact.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanFormContact)

namespace {
const QString nameKey = QStringLiteral("name");
const QString memoKey = QStringLiteral("memo");
const QString telKey = QStringLiteral("tel");
const QString qqKey = QStringLiteral("qq");
const QString addressKey = QStringLiteral("address");
const QString emailKey = QStringLiteral("email");
const QString userKey = QStringLiteral("user");
} // namespace

std::shared_ptr<JurvanFormContact> JurvanFormContact::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto contact = std::make_shared<JurvanFormContact>();
    contact->name = reader.string(nameKey);
    contact->memo = reader.string(memoKey);
    contact->tel = reader.string(telKey);
    contact->qq = reader.string(qqKey);
    contact->address = reader.string(addressKey);
    contact->email = reader.string(emailKey);
    if (const auto user = reader.dictionary(userKey))
        contact->user = JurvanUser::fromDictionary(*user);
    return contact;
}

QVariantMap JurvanFormContact::dictionaryDesc() const
{
    QVariantMap wire;
    NSMutableDictionaryUtility::safeSetObject(wire, name, nameKey);
    NSMutableDictionaryUtility::safeSetObject(wire, tel, telKey);
    NSMutableDictionaryUtility::safeSetObject(wire, qq, qqKey);
    NSMutableDictionaryUtility::safeSetObject(wire, email, emailKey);
    NSMutableDictionaryUtility::safeSetObject(wire, address, addressKey);
    NSMutableDictionaryUtility::safeSetObject(wire, memo, memoKey);
    return wire;
}

const ArchiveKeys<JurvanFormContact> &JurvanFormContact::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanFormContact>;
    static const Keys keys{
        Keys::string(nameKey, &JurvanFormContact::name),
        Keys::string(memoKey, &JurvanFormContact::memo),
        Keys::string(telKey, &JurvanFormContact::tel),
        Keys::string(qqKey, &JurvanFormContact::qq),
        Keys::string(addressKey, &JurvanFormContact::address),
        Keys::string(emailKey, &JurvanFormContact::email),
        Keys::object(userKey, &JurvanFormContact::user),
    };
    return keys;
}

void JurvanFormContact::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanFormContact::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
