/*
 * Fills a user from either JSON representation, answers a few questions about the profile and
 * archives it. One template reads the top level, then calls readStatistics and readGroups to
 * complete the same object. The archive table covers the identity, profile and permission values
 * but not the counters, the VIP flag or the product groups, so those have to come from the server
 * again after a user is restored.
 */
#include "Core/Model/JurvanUser.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanRegion.h"
#include "Core/Model/JurvanUserScore.h"
#include "Core/Model/JurvanVendor.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/DomRecordReader.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SimpleGroupProduct.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanUser)

std::shared_ptr<JurvanUser> JurvanUser::fromDictionary(const QJsonValue &value)
{
    return readFrom<RecordReader>(value);
}

std::shared_ptr<JurvanUser> JurvanUser::fromDictionary(const DomValue &value)
{
    return readFrom<DomRecordReader>(value);
}

template <class Reader>
std::shared_ptr<JurvanUser> JurvanUser::readFrom(const typename Reader::Value &value)
{
    const auto dictionary = Reader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const Reader reader(*dictionary);
    auto user = std::make_shared<JurvanUser>();
    // "id" wins whenever the key is present, whatever its value; "userId" is consulted just when
    // it is absent.
    user->userId = reader.numberId(reader.contains(QStringLiteral("id")) ? QStringLiteral("id")
                                                                        : QStringLiteral("userId"));
    user->userName = reader.string(QStringLiteral("name"));
    user->userAvatar = reader.string(QStringLiteral("avatar"));
    // The server's marker for no picture becomes a null string, so later code sees it as no
    // avatar.
    if (user->userAvatar == QStringLiteral("default"))
        user->userAvatar = QString();
    user->userToken = reader.string(QStringLiteral("token"));
    // The server sends a remaining time, which becomes a fixed date at the moment of reading: 3600
    // read at 10:00 expires at 11:00. Parsing a stored response later would push the expiry
    // forward. Without a number the date is not touched.
    if (reader.number(QStringLiteral("expire")))
        user->userTokenExpire = RecordReader::secondsFromNow(reader.numberToInt(QStringLiteral("expire")));
    user->isAnoymous = reader.numberToBool(QStringLiteral("anonymous"));
    user->role = reader.numberToInt(QStringLiteral("role"));
    // The block states and the VIP flag keep what number() returns instead of being reduced to a
    // bool, so an absent value is not turned into "no".
    user->blockedByMe = reader.number(QStringLiteral("block"));
    user->blockedByOther = reader.number(QStringLiteral("blocked"));
    if (reader.number(QStringLiteral("expireSeconds")))
        user->VIPExpire = RecordReader::secondsFromNow(reader.numberToInteger(QStringLiteral("expireSeconds")));
    user->isVip = reader.number(QStringLiteral("vip"));
    user->desc = reader.string(QStringLiteral("desc"));
    user->showLike = reader.numberToBool(QStringLiteral("showLike"));
    user->phoneNumber = reader.string(QStringLiteral("phone"));
    user->following = reader.numberToBool(QStringLiteral("following"));
    // The template keyword is needed because the type of reader depends on the template parameter;
    // without it the angle bracket would parse as less-than.
    user->region = reader.template record<JurvanRegion>(QStringLiteral("region"));
    user->addr = reader.string(QStringLiteral("addr"));
    user->provider = reader.string(QStringLiteral("provider"));
    user->weiboId = reader.string(QStringLiteral("weiboId"));
    user->shop = reader.numberToPositive(QStringLiteral("shop"));
    user->coupon = reader.numberToPositive(QStringLiteral("coupon"));
    if (reader.contains(QStringLiteral("score")))
        user->score = reader.template record<JurvanUserScore>(QStringLiteral("score"));
    // The level is sent as text, unlike the numeric role.
    user->level = reader.stringToInt(QStringLiteral("level"));
    user->readStatistics(reader);
    user->readGroups(reader.raw(QStringLiteral("product")));
    user->groupNext = reader.string(QStringLiteral("nextProduct"));
    return user;
}

// Opens the nested dictionary with the same reader type as the outer record, so it works for both
// representations. When there is none, the counters keep their current values.
template <class Reader>
void JurvanUser::readStatistics(const Reader &user)
{
    const auto stat = user.dictionary(QStringLiteral("stat"));
    if (!stat)
        return;
    const Reader reader(*stat);
    userClipsCount = reader.numberToInt(QStringLiteral("clips"));
    userLinksCount = reader.numberToInt(QStringLiteral("links"));
    userViewsCount = reader.numberToInt(QStringLiteral("views"));
    userTopicsCount = reader.numberToInt(QStringLiteral("topics"));
    userFavoriteClipsCount = reader.numberToInt(QStringLiteral("favClips"));
    userBlocksCount = reader.numberToInt(QStringLiteral("blocks"));
    userLikesCount = reader.numberToInt(QStringLiteral("likes"));
    userCommentsCount = reader.numberToInt(QStringLiteral("comments"));
    userFollowingsCount = reader.numberToInt(QStringLiteral("follows"));
    userFollowersCount = reader.numberToInt(QStringLiteral("followers"));
}

// Value is deduced from what the reader's raw() returns, which lets one body serve both JSON
// types.
template <class Value>
void JurvanUser::readGroups(const Value &products)
{
    const auto all = RecordLists::listWithArray<SimpleGroupProduct, Value>(products);
    // No list, or an empty one, leaves groups as it was. A non-empty array sets it even if nothing
    // matches, so products of types 1, 2, 2 give two groups, while a single product of type 1
    // gives a set but empty list.
    if (!all || products.toArray().isEmpty())
        return;
    groups.emplace();
    for (const auto &product : *all) {
        if (product->type == 2)
            groups->append(product);
    }
}

bool JurvanUser::operator==(const JurvanUser &other) const
{
    // Covers identity, name, avatar, token, description and two flags. A renewed token makes two
    // copies of one user differ, while changes to the phone number, region or counters go
    // unnoticed.
    return this == &other
        || (JVSDUtilities::isString(userId, other.userId) && JVSDUtilities::isString(userName, other.userName)
            && JVSDUtilities::isString(userAvatar, other.userAvatar)
            && JVSDUtilities::isString(userToken, other.userToken) && JVSDUtilities::isString(desc, other.desc)
            && isAnoymous == other.isAnoymous && showLike == other.showLike);
}

bool JurvanUser::isVendorUser(const JurvanVendor &vendor) const
{
    // The null test is needed because Qt treats a null string as equal to another null or empty
    // one; a user without a provider would otherwise match a vendor without an id.
    return !provider.isNull() && provider == vendor.vendorId;
}

// Tells whether the profile is filled in: name, description, address and phone number all have to
// be non-empty. A missing avatar does not count against it, so the null left by readFrom for
// "default" passes; just the "defaultAvatar" marker fails.
bool JurvanUser::isIntegrated() const
{
    if (userAvatar == QStringLiteral("defaultAvatar"))
        return false;
    return !userName.isEmpty() && !desc.isEmpty() && !addr.isEmpty() && !phoneNumber.isEmpty();
}

QString JurvanUser::description() const
{
    // All values go into a single arg() call, so a "%4" inside a user name is printed as it
    // stands. A missing region is shown the same way as a null text.
    return QStringLiteral("<%1: %2; name: %3; avatar: %4; anonymous: %5; region: %6>")
        .arg(codingClassName(), RecordDescription::address(this), RecordDescription::text(userName),
             RecordDescription::text(userAvatar), QString::number(isAnoymous ? 1 : 0),
             region ? region->description() : RecordDescription::text(QString()));
}

// The token is left out of the archive: the current-user store keeps it in the secret store.
// An archive written with a token (older builds) still reads it back.
const ArchiveKeys<JurvanUser> &JurvanUser::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanUser>;
    // Key texts are fixed by the archives already written. Some differ from the wire names, such
    // as "userName" for "name", while "phone" is the same in both.
    static const Keys keys{
        Keys::string(QStringLiteral("userId"), &JurvanUser::userId),
        Keys::string(QStringLiteral("userName"), &JurvanUser::userName),
        Keys::string(QStringLiteral("userAvatar"), &JurvanUser::userAvatar),
        // Older archives hold the token, which now lives in the secret store.
        Keys::readOnly(QStringLiteral("userToken"), ArchiveKind::String,
                       [](JurvanUser &user, const pf::KeyedUnarchiver &coder, const QString &key) {
                           // Restores the token from an older archive into the object. Saving the
                           // user again does not write it back, so it has to reach the secret
                           // store first to be kept.
                           user.userToken = coder.decodeString(key);
                       }),
        Keys::date(QStringLiteral("userTokenExpire"), &JurvanUser::userTokenExpire),
        Keys::boolean(QStringLiteral("isAnoymous"), &JurvanUser::isAnoymous),
        Keys::int32(QStringLiteral("role"), &JurvanUser::role),
        Keys::date(QStringLiteral("VIPExpire"), &JurvanUser::VIPExpire),
        Keys::number(QStringLiteral("blockedByMe"), &JurvanUser::blockedByMe),
        Keys::number(QStringLiteral("blockedByOther"), &JurvanUser::blockedByOther),
        Keys::string(QStringLiteral("desc"), &JurvanUser::desc),
        Keys::boolean(QStringLiteral("showLike"), &JurvanUser::showLike),
        Keys::string(QStringLiteral("phone"), &JurvanUser::phoneNumber),
        Keys::boolean(QStringLiteral("following"), &JurvanUser::following),
        Keys::object(QStringLiteral("region"), &JurvanUser::region),
        Keys::string(QStringLiteral("addr"), &JurvanUser::addr),
        Keys::string(QStringLiteral("provider"), &JurvanUser::provider),
        Keys::string(QStringLiteral("weiboId"), &JurvanUser::weiboId),
        Keys::boolean(QStringLiteral("shop"), &JurvanUser::shop),
        Keys::boolean(QStringLiteral("coupon"), &JurvanUser::coupon),
        Keys::object(QStringLiteral("score"), &JurvanUser::score),
        Keys::int32(QStringLiteral("level"), &JurvanUser::level),
    };
    return keys;
}

void JurvanUser::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanUser::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
