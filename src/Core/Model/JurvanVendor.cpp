#include "Core/Model/JurvanVendor.h"

#include "Core/Model/Context/CurrentAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Model/Support/VendorAppearance.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanVendor)

namespace {
constexpr qint64 yearOfSeconds = 31'536'000;
// The secret is archived only in the server's rotated form and derived again when read.
const QString sealedSecretKey = QStringLiteral("ssoSealedSecret");
const QString clearSecretKey = QStringLiteral("ssoSecret");
}

std::shared_ptr<JurvanVendor> JurvanVendor::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::dictionaryGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto vendor = std::make_shared<JurvanVendor>();
    vendor->vendorId = reader.string(QStringLiteral("id"));
    vendor->vendorName = reader.string(QStringLiteral("name"));
    vendor->vendorIcon = reader.string(QStringLiteral("icon"));
    vendor->vendorAuthUrl = reader.string(QStringLiteral("url"));
    vendor->bindName = reader.string(QStringLiteral("bindName"));
    vendor->binded = reader.numberToBool(QStringLiteral("binded"));
    vendor->userId = reader.string(QStringLiteral("userId"));
    vendor->userName = reader.string(QStringLiteral("userName"));
    vendor->userUrl = reader.string(QStringLiteral("weiboUrl"));
    const qint32 seconds = reader.numberToInt(QStringLiteral("expiredInSeconds"));
    vendor->bindingExpiredDate = RecordReader::secondsFromNow(seconds < 0 ? yearOfSeconds : seconds);
    vendor->readSingleSignOn(reader.raw(QStringLiteral("key")));
    return vendor;
}

void JurvanVendor::readSingleSignOn(const QJsonValue &key)
{
    if (!key.isObject())
        return;
    const RecordReader reader(key.toObject());
    ssoKey = reader.string(QStringLiteral("token"));
    const QString secret = reader.string(QStringLiteral("secret"));
    if (!ssoKey.isEmpty() && !secret.isEmpty())
        ssoSecret = decryptSSOSecret(secret, ssoKey);
    ssoCallback = reader.string(QStringLiteral("callback"));
}

qsizetype JurvanVendor::rotationCount(const QString &token)
{
    return token.isEmpty() ? 0 : token.at(0).unicode() % 5 + 1;
}

QString JurvanVendor::decryptSSOSecret(const QString &secret, const QString &token)
{
    const qsizetype count = rotationCount(token);
    if (count == 0 || secret.size() < count)
        return QString();
    return secret.mid(count) + secret.left(count);
}

QString JurvanVendor::encryptSSOSecret(const QString &secret, const QString &token)
{
    const qsizetype count = rotationCount(token);
    if (count == 0 || secret.size() < count)
        return QString();
    return secret.right(count) + secret.left(secret.size() - count);
}

bool JurvanVendor::expired() const
{
    return bindingExpiredDate.isValid() && bindingExpiredDate <= pf::Clock::now();
}

QString JurvanVendor::statusString() const
{
    if (!binded)
        return QStringLiteral("点击绑定");
    if (expired())
        return QStringLiteral("重新绑定");
    const auto user = CurrentAccount::user();
    return user && user->isVendorUser(*this) ? QStringLiteral("") : QStringLiteral("已绑定");
}

pf::Image JurvanVendor::statusImage() const
{
    return VendorAppearance::iconForVendorType(RecordReader::intValue(vendorId), binded);
}

std::shared_ptr<JurvanVendor> JurvanVendor::vendorOfVendorId(qint32 vendorNumber)
{
    const QString id = QString::number(vendorNumber);
    for (const auto &vendor : CurrentAccount::vendorList().value_or(CurrentAccount::VendorList())) {
        if (vendor && vendor->vendorId == id)
            return vendor;
    }
    return nullptr;
}

bool JurvanVendor::operator==(const JurvanVendor &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (expired() == other.expired() && U::isString(vendorId, other.vendorId)
            && U::isString(vendorName, other.vendorName) && U::isString(vendorIcon, other.vendorIcon)
            && U::isString(vendorAuthUrl, other.vendorAuthUrl) && U::isString(bindName, other.bindName)
            && binded == other.binded && U::isString(userId, other.userId)
            && U::isString(userName, other.userName) && U::isString(userUrl, other.userUrl)
            && U::isDate(bindingExpiredDate, other.bindingExpiredDate) && U::isString(ssoKey, other.ssoKey)
            && U::isString(ssoSecret, other.ssoSecret) && U::isString(ssoCallback, other.ssoCallback));
}

void JurvanVendor::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("id"), vendorId);
    coder.encodeString(QStringLiteral("name"), vendorName);
    coder.encodeString(QStringLiteral("icon"), vendorIcon);
    coder.encodeString(QStringLiteral("url"), vendorAuthUrl);
    coder.encodeString(QStringLiteral("bindName"), bindName);
    coder.encodeBool(QStringLiteral("binded"), binded);
    coder.encodeString(QStringLiteral("userId"), userId);
    coder.encodeString(QStringLiteral("userName"), userName);
    coder.encodeString(QStringLiteral("weiboUrl"), userUrl);
    coder.encodeDate(QStringLiteral("expiredInSeconds"), bindingExpiredDate);
    coder.encodeString(QStringLiteral("ssoKey"), ssoKey);
    coder.encodeString(sealedSecretKey, encryptSSOSecret(ssoSecret, ssoKey));
    coder.encodeString(QStringLiteral("ssoCallback"), ssoCallback);
    coder.encodeBool(QStringLiteral("expired"), expired());
}

void JurvanVendor::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    vendorId = coder.decodeString(QStringLiteral("id"));
    vendorName = coder.decodeString(QStringLiteral("name"));
    vendorIcon = coder.decodeString(QStringLiteral("icon"));
    vendorAuthUrl = coder.decodeString(QStringLiteral("url"));
    bindName = coder.decodeString(QStringLiteral("bindName"));
    binded = coder.decodeBool(QStringLiteral("binded"));
    userId = coder.decodeString(QStringLiteral("userId"));
    userName = coder.decodeString(QStringLiteral("userName"));
    userUrl = coder.decodeString(QStringLiteral("weiboUrl"));
    bindingExpiredDate = coder.decodeDate(QStringLiteral("expiredInSeconds"));
    ssoKey = coder.decodeString(QStringLiteral("ssoKey"));
    ssoSecret = coder.containsValueForKey(sealedSecretKey)
        ? decryptSSOSecret(coder.decodeString(sealedSecretKey), ssoKey)
        : coder.decodeString(clearSecretKey);
    ssoCallback = coder.decodeString(QStringLiteral("ssoCallback"));
    // "expired" is computed again from the expiry date rather than read.
}
