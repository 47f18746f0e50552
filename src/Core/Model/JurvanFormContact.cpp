#include "Core/Model/JurvanFormContact.h"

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

void JurvanFormContact::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(nameKey, name);
    coder.encodeString(memoKey, memo);
    coder.encodeString(telKey, tel);
    coder.encodeString(qqKey, qq);
    coder.encodeString(addressKey, address);
    coder.encodeString(emailKey, email);
    coder.encodeObject(userKey, user);
}

void JurvanFormContact::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    name = coder.decodeString(nameKey);
    memo = coder.decodeString(memoKey);
    tel = coder.decodeString(telKey);
    qq = coder.decodeString(qqKey);
    address = coder.decodeString(addressKey);
    email = coder.decodeString(emailKey);
    user = coder.decodeObject<JurvanUser>(userKey);
}
