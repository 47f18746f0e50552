/*
 * Holds a platform's sign-in details and the user's binding to it, from server JSON through to the
 * archive. fromDictionary fills the plain fields, turns a lifetime in seconds into an expiry date,
 * and leaves the "key" object to readSingleSignOn, which rotates the secret into its usable form.
 * Archiving rotates it back, with ssoKey deciding the distance both ways, so the key and the
 * secret must stay a matching pair. The status methods combine the binding flag and expiry with
 * the signed-in user from CurrentAccount.
 */
#include "Core/Model/JurvanVendor.h"

#include "Core/Model/ArchiveKeys.h"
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
// 365 days of 86,400 seconds, the lifetime given to a binding whose server value is negative.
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
    // The server sends a remaining lifetime, so it is fixed to a point in time here: 3600 expires
    // an hour from now, 0 has expired as soon as it is read, and -1 lasts a year.
    vendor->bindingExpiredDate = RecordReader::secondsFromNow(seconds < 0 ? yearOfSeconds : seconds);
    vendor->readSingleSignOn(reader.raw(QStringLiteral("key")));
    return vendor;
}

void JurvanVendor::readSingleSignOn(const QJsonValue &key)
{
    // Without a key object the three sign-on fields keep their null defaults, and the rest of the
    // vendor is still usable.
    if (!key.isObject())
        return;
    const RecordReader reader(key.toObject());
    ssoKey = reader.string(QStringLiteral("token"));
    const QString secret = reader.string(QStringLiteral("secret"));
    // ssoKey has to be read before this, because its first character sets the rotation. If either
    // text is empty, ssoSecret stays null.
    if (!ssoKey.isEmpty() && !secret.isEmpty())
        ssoSecret = decryptSSOSecret(secret, ssoKey);
    ssoCallback = reader.string(QStringLiteral("callback"));
}

qsizetype JurvanVendor::rotationCount(const QString &token)
{
    // The UTF-16 code of the first character picks 1 to 5: "a" is 97, 97 % 5 is 2, so the count is
    // 3. Zero is kept for an empty token, which lets both rotations tell that there is no key.
    return token.isEmpty() ? 0 : token.at(0).unicode() % 5 + 1;
}

QString JurvanVendor::decryptSSOSecret(const QString &secret, const QString &token)
{
    const qsizetype count = rotationCount(token);
    if (count == 0 || secret.size() < count)
        return QString();
    // Moves the first count characters to the end: with a count of 3, "abcdefg" becomes "defgabc".
    // A secret exactly count characters long comes out unchanged.
    return secret.mid(count) + secret.left(count);
}

QString JurvanVendor::encryptSSOSecret(const QString &secret, const QString &token)
{
    const qsizetype count = rotationCount(token);
    if (count == 0 || secret.size() < count)
        return QString();
    // The inverse of decryptSSOSecret under the same token: with a count of 3, "defgabc" goes back
    // to "abcdefg". Any change to one rotation needs the matching change in the other, or archived
    // secrets no longer decode.
    return secret.right(count) + secret.left(secret.size() - count);
}

bool JurvanVendor::expired() const
{
    return bindingExpiredDate.isValid() && bindingExpiredDate <= pf::Clock::now();
}

QString JurvanVendor::statusString() const
{
    // Tested before expiry, since an unbound vendor can also carry a past date and must offer a
    // first binding, not a renewal.
    if (!binded)
        return QStringLiteral("点击绑定");
    if (expired())
        return QStringLiteral("重新绑定");
    const auto user = CurrentAccount::user();
    // With nobody signed in, a valid binding still shows as bound; the empty text needs a user
    // whose sign-in came through this vendor.
    return user && user->isVendorUser(*this) ? QStringLiteral("") : QStringLiteral("已绑定");
}

pf::Image JurvanVendor::statusImage() const
{
    return VendorAppearance::iconForVendorType(RecordReader::intValue(vendorId), binded);
}

std::shared_ptr<JurvanVendor> JurvanVendor::vendorOfVendorId(qint32 vendorNumber)
{
    const QString id = QString::number(vendorNumber);
    // An absent list is walked as an empty one, and null entries are skipped. Ids are compared as
    // text, so 7 finds "7" but not "07".
    for (const auto &vendor : CurrentAccount::vendorList().value_or(CurrentAccount::VendorList())) {
        if (vendor && vendor->vendorId == id)
            return vendor;
    }
    return nullptr;
}

bool JurvanVendor::operator==(const JurvanVendor &other) const
{
    using U = JVSDUtilities;
    // Binding details and sign-on values count as well as the id, so the same platform with a new
    // secret or expiry date compares unequal.
    return this == &other
        || (expired() == other.expired() && U::isString(vendorId, other.vendorId)
            && U::isString(vendorName, other.vendorName) && U::isString(vendorIcon, other.vendorIcon)
            && U::isString(vendorAuthUrl, other.vendorAuthUrl) && U::isString(bindName, other.bindName)
            && binded == other.binded && U::isString(userId, other.userId)
            && U::isString(userName, other.userName) && U::isString(userUrl, other.userUrl)
            && U::isDate(bindingExpiredDate, other.bindingExpiredDate) && U::isString(ssoKey, other.ssoKey)
            && U::isString(ssoSecret, other.ssoSecret) && U::isString(ssoCallback, other.ssoCallback));
}

const ArchiveKeys<JurvanVendor> &JurvanVendor::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanVendor>;
    // "expiredInSeconds" holds a date here, although the server record uses that name for a number
    // of seconds. ssoKey stands ahead of the sealed secret because the secret's reader needs
    // vendor.ssoKey already filled in.
    static const Keys keys{
        Keys::string(QStringLiteral("id"), &JurvanVendor::vendorId),
        Keys::string(QStringLiteral("name"), &JurvanVendor::vendorName),
        Keys::string(QStringLiteral("icon"), &JurvanVendor::vendorIcon),
        Keys::string(QStringLiteral("url"), &JurvanVendor::vendorAuthUrl),
        Keys::string(QStringLiteral("bindName"), &JurvanVendor::bindName),
        Keys::boolean(QStringLiteral("binded"), &JurvanVendor::binded),
        Keys::string(QStringLiteral("userId"), &JurvanVendor::userId),
        Keys::string(QStringLiteral("userName"), &JurvanVendor::userName),
        Keys::string(QStringLiteral("weiboUrl"), &JurvanVendor::userUrl),
        Keys::date(QStringLiteral("expiredInSeconds"), &JurvanVendor::bindingExpiredDate),
        Keys::string(QStringLiteral("ssoKey"), &JurvanVendor::ssoKey),
        Keys::custom(
            sealedSecretKey, ArchiveKind::String,
            [](const JurvanVendor &vendor, pf::KeyedArchiver &coder, const QString &key) {
                coder.encodeString(key, encryptSSOSecret(vendor.ssoSecret, vendor.ssoKey));
            },
            [](JurvanVendor &vendor, const pf::KeyedUnarchiver &coder, const QString &key) {
                // When the key is absent ssoSecret is left alone, so this entry does not wipe a
                // value that the clear-text entry supplies.
                if (coder.containsValueForKey(key))
                    vendor.ssoSecret = decryptSSOSecret(coder.decodeString(key), vendor.ssoKey);
            }),
        // Older archives hold the secret in the clear; it is read when there is no sealed one.
        Keys::readOnly(clearSecretKey, ArchiveKind::String,
                       [](JurvanVendor &vendor, const pf::KeyedUnarchiver &coder, const QString &key) {
                           if (!coder.containsValueForKey(sealedSecretKey))
                               vendor.ssoSecret = coder.decodeString(key);
                       }),
        Keys::string(QStringLiteral("ssoCallback"), &JurvanVendor::ssoCallback),
        // "expired" is computed again from the expiry date rather than read.
        Keys::custom(
            QStringLiteral("expired"), ArchiveKind::Bool,
            [](const JurvanVendor &vendor, pf::KeyedArchiver &coder, const QString &key) {
                coder.encodeBool(key, vendor.expired());
            },
            {}),
    };
    return keys;
}

void JurvanVendor::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanVendor::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
