/*
 * Builds the member requests that rest on a phone number and turns their replies into account
 * changes. The execute methods collect their arguments and post them; except for the two SMS
 * calls, they also hand over a private handler that fills the result dictionary for the
 * completion. Registration and social binding store a new user and token through storeAccount,
 * phone binding edits the current user, and the password handler touches no account data. No state
 * is held here: the account itself is kept by JurvanSDLibraryAccount.
 */
#include "Core/API/Accounts/JurvanSDLibraryMembers.h"

#include "Core/API/FacadeBase/FacadeParameters.h"
#include "Core/API/Feeds/HomeFeedReply.h"
#include "Core/API/Feeds/HomeFeedStore.h"
#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Feeds/JurvanSDLibraryColumns.h"
#include "Core/API/Accounts/MemberReplyCode.h"
#include "Core/Config/WeiboStatusNotice.h"
#include "Core/Config/VIPStatus.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/Support/NSMutableDictionaryUtility.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Platform/Foundation/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString phoneKey = QStringLiteral("phone");
const QString passwordKey = QStringLiteral("password");
const QString codeKey = QStringLiteral("code");
const QString nickKey = QStringLiteral("nick");
const QString messageKey = QStringLiteral("message");
const QString vendorsKey = QStringLiteral("vendors");
const QString userKey = QStringLiteral("user");

// Passed to the error builders, so that an error value can tell which operation failed. In
// passwordChanged one is used only when the server sent no text of its own.
const QString createDescription = QStringLiteral("Create member error!");
const QString resetDescription = QStringLiteral("Reset password error!");
const QString changeDescription = QStringLiteral("Change password error!");
const QString socialBindingDescription = QStringLiteral("Bind social account error!");
const QString phoneBindingDescription = QStringLiteral("Bind phone number error!");
// Put before the number as given in phoneBound: "138" is stored as "+86138".
const QString chinaPrefix = QStringLiteral("+86");

// Sets the value only when it is text with at least one character.
void setNonEmpty(QVariantMap &parameters, const QString &value, const QString &key)
{
    // isEmpty is true for a null string as well as for "", so both are left out. The isNull checks
    // further down differ: they let "" through to the server.
    if (!value.isEmpty())
        parameters.insert(key, value);
}

// Both the user and a token: anything less cannot make a signed-in account.
bool isUsableAccount(const std::shared_ptr<JurvanUser> &user, const QString &token)
{
    return user && !token.isEmpty();
}

// The token first, so that whoever hears of the new user already sends its token.
void storeAccount(const std::shared_ptr<JurvanUser> &user, const QString &token)
{
    JurvanSDLibraryAccount::setToken(token);
    // The one-argument setUser notifies, so observers may run inside this call and must already
    // find the matching token.
    JurvanSDLibraryAccount::setUser(user);
}

} // namespace

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeSendRegisterSmsWithType(
    const QString &type, const QString &phoneNumber, bool forceSend, CompletionBlock completion)
{
    QVariantMap parameters;
    // A missing type does not refuse the call: the request still goes out, with empty parameters.
    if (!type.isNull()) {
        parameters.insert(QStringLiteral("type"), type);
        if (!phoneNumber.isNull()) {
            parameters.insert(phoneKey, phoneNumber);
            // The flag travels as the text "1" or "0", and only beside a phone number.
            parameters.insert(QStringLiteral("send"), forceSend ? QStringLiteral("1") : QStringLiteral("0"));
        }
    }
    return client().POSTOperationOfPath(QStringLiteral("member/sendSms"), parameters, std::move(completion));
}

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeVerifyAuthCode(const QString &code,
                                                                                  const QString &phoneNumber,
                                                                                  CompletionBlock completion)
{
    QVariantMap parameters;
    if (!code.isNull()) {
        parameters.insert(codeKey, code);
        NSMutableDictionaryUtility::safeSetObject(parameters, phoneNumber, phoneKey);
    }
    return client().POSTOperationOfPath(QStringLiteral("member/verify"), parameters, std::move(completion));
}

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeCreateMemberWithPhoneNumber(
    const QString &phoneNumber, const QString &password, const QString &authCode, const QString &nickName,
    const QString &avatarImageId, LegacyCompletion completion)
{
    // Only null counts as missing here; an empty text passes and is left for the server to judge.
    // A refused call sends no request.
    if (phoneNumber.isNull() || password.isNull() || authCode.isNull())
        return refuseMissingArgument(std::move(completion));
    QVariantMap parameters{{phoneKey, phoneNumber}, {passwordKey, password}, {codeKey, authCode}};
    setNonEmpty(parameters, nickName, nickKey);
    setNonEmpty(parameters, avatarImageId, QStringLiteral("avatar"));
    return legacySECPOST(QStringLiteral("member/create"), parameters, &memberCreated, std::move(completion));
}

// Handles the registration reply. Refusals go into the result under ErrorKey and leave the stored
// account as it was. An accepted reply adds no entry to the result, so the caller recognises
// success by the absent error.
void JurvanSDLibraryMembers::memberCreated(const QJsonValue &reply, QVariantMap &result)
{
    // An invalid QVariant means the server accepted the registration; a valid one is the error to
    // hand on.
    const QVariant refusal = MemberReplyCode::refusalOf(reply, createDescription);
    if (refusal.isValid()) {
        result.insert(ErrorKey, refusal);
    } else {
        // Indexing a QJsonValue that is no object, or lacks the key, gives an undefined value.
        // Missing parts therefore travel on without a check of their own until isUsableAccount
        // decides.
        const QJsonValue userData = reply[userKey];
        const auto user = JurvanUser::fromDictionary(userData);
        const QString token = JurvanAPIUtil::stringOrNilOfData(reply[TokenKey]);
        if (isUsableAccount(user, token)) {
            // toArray gives an empty array for a missing or non-array value, so those cases and an
            // empty list all skip the vendors. They are handed over before storeAccount, hence
            // before observers hear of the new user.
            if (!userData[vendorsKey].toArray().isEmpty())
                SocialVendors::didGetVendorsData(userData[vendorsKey]);
            storeAccount(user, token);
        }
        // A new member's first home-feed page, kept as the home feed keeps its own.
        const QJsonValue feed = reply[QStringLiteral("feed")];
        // The feed does not depend on the account check above: it is kept whenever the accepted
        // reply carries it as an object.
        if (feed.isObject())
            HomeFeedStore::keep(QStringLiteral(""), std::nullopt, HomeFeedReply::read(feed));
    }
    // Posted for refusals too, and after the account is stored, so an observer that reads the
    // current user gets the new one.
    pf::NotificationCenter::defaultCenter().post(VIPStatus::ChangedNotification);
}

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeResetPassword(const QString &password,
                                                                                 const QString &phoneNumber,
                                                                                 const QString &authCode,
                                                                                 LegacyCompletion completion)
{
    if (password.isNull() || phoneNumber.isNull() || authCode.isNull())
        return refuseMissingArgument(std::move(completion));
    // The lambda adds the description that passwordChanged needs beyond the usual two handler
    // arguments; both password calls share that handler and differ only in this text.
    return legacyPOST(
        QStringLiteral("member/setPwd"), {{phoneKey, phoneNumber}, {codeKey, authCode}, {passwordKey, password}},
        [](const QJsonValue &reply, QVariantMap &result) { passwordChanged(reply, result, resetDescription); },
        std::move(completion));
}

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeChangePassword(const QString &password,
                                                                                  const QString &oldPassword,
                                                                                  LegacyCompletion completion)
{
    if (password.isNull() || oldPassword.isNull())
        return refuseMissingArgument(std::move(completion));
    return legacyPOST(
        QStringLiteral("member/chgPwd"), {{QStringLiteral("old"), oldPassword}, {passwordKey, password}},
        [](const QJsonValue &reply, QVariantMap &result) { passwordChanged(reply, result, changeDescription); },
        std::move(completion));
}

// Sorts the reply of either password call into one of three results. Success puts the message
// under DataKey, a refusal with text puts that text under ErrorKey, and any other refusal gets an
// error value built from the description. For example, a refusal with the message "Wrong code"
// yields exactly that text, while one whose message is "" or a number yields the built value.
void JurvanSDLibraryMembers::passwordChanged(const QJsonValue &reply, QVariantMap &result,
                                             const QString &description)
{
    const QJsonValue message = reply[messageKey];
    if (JurvanAPIUtil::isExecutionSucceedByCheckReturnResult(reply)) {
        NSMutableDictionaryUtility::safeSetObject(result, JurvanAPIUtil::stringOrNilOfData(message), DataKey);
    } else if (message.isString() && !message.toString().isEmpty()) {
        result.insert(ErrorKey, message.toString());
    } else {
        result.insert(ErrorKey, unsucceedErrorValue(description));
    }
}

// Shared by both bindings, which post to the same path. Null values are dropped instead of
// refused, so neither binding has a required argument on this side.
QVariantMap JurvanSDLibraryMembers::bindingParameters(const QString &phoneNumber, const QString &password,
                                                      const QString &authCode, const QString &nickName)
{
    return FacadeParameters::withoutNil({{phoneKey, phoneNumber},
                                         {passwordKey, password},
                                         {codeKey, authCode},
                                         {nickKey, nickName}});
}

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeBindingSocialWithPhoneNumber(
    const QString &phoneNumber, const QString &password, const QString &authCode, const QString &nickName,
    const QString &targetId, LegacyCompletion completion)
{
    QVariantMap parameters = bindingParameters(phoneNumber, password, authCode, nickName);
    NSMutableDictionaryUtility::safeSetObject(parameters, targetId, QStringLiteral("targetId"));
    // The handler runs when the reply arrives, long after the reference parameter may have ended,
    // so the number is captured by copy.
    return legacySECPOST(
        QStringLiteral("member/bind"), parameters,
        [phoneNumber](const QJsonValue &reply, QVariantMap &result) { socialAccountBound(reply, result, phoneNumber); },
        std::move(completion));
}

// Turns an accepted binding into the signed-in account. Both early returns come before the first
// store, so a refused or incomplete reply leaves user, token, vendors and columns untouched.
void JurvanSDLibraryMembers::socialAccountBound(const QJsonValue &reply, QVariantMap &result,
                                                const QString &phoneNumber)
{
    const QVariant refusal = MemberReplyCode::refusalOf(reply, socialBindingDescription);
    if (refusal.isValid()) {
        result.insert(ErrorKey, refusal);
        return;
    }
    const QJsonValue userData = reply[userKey];
    const auto user = JurvanUser::fromDictionary(userData);
    const QString token = JurvanAPIUtil::stringOrNilOfData(reply[TokenKey]);
    // An accepted reply without a user or token still counts as a failure, because there is no
    // account to sign in with.
    if (!isUsableAccount(user, token)) {
        result.insert(ErrorKey, unsucceedErrorValue(socialBindingDescription));
        return;
    }
    // A number sent by the server wins; the given one only fills a gap. This must precede
    // storeAccount, so that the stored user and the one in the result carry it.
    if (user->phoneNumber.isEmpty() && !phoneNumber.isEmpty())
        user->phoneNumber = phoneNumber;
    storeAccount(user, token);
    // The variant holds a pf::CodingPtr, not a pointer to JurvanUser, so readers must take it out
    // as that type.
    result.insert(BoundUserKey, QVariant::fromValue(pf::CodingPtr(user)));
    // The user's own list is preferred whenever it is an array, even an empty one: with [] in the
    // user and two vendors at the top level of the reply, [] is used.
    const QJsonValue vendors = userData[vendorsKey].isArray() ? userData[vendorsKey] : reply[vendorsKey];
    SocialVendors::didGetVendorsData(vendors);
    WeiboStatusNotice::post(JurvanSDLibraryColumns::clipsWithColumnsData(reply[QStringLiteral("columns")]));
}

JurvanSDLibraryMembers::OperationPtr JurvanSDLibraryMembers::executeBindingWithPhoneNumber(
    const QString &phoneNumber, const QString &password, const QString &authCode, const QString &nickName,
    LegacyCompletion completion)
{
    return legacySECPOST(
        QStringLiteral("member/bind"), bindingParameters(phoneNumber, password, authCode, nickName),
        [phoneNumber](const QJsonValue &reply, QVariantMap &result) { phoneBound(reply, result, phoneNumber); },
        std::move(completion));
}

// Unlike a social binding, this takes no user from the reply: it writes the number into the user
// already signed in and leaves the token alone.
void JurvanSDLibraryMembers::phoneBound(const QJsonValue &reply, QVariantMap &result, const QString &phoneNumber)
{
    const QVariant refusal = MemberReplyCode::refusalOf(reply, phoneBindingDescription);
    if (refusal.isValid()) {
        result.insert(ErrorKey, refusal);
        return;
    }
    const auto user = JurvanSDLibraryAccount::getCurrentUser();
    // With no current user or no number there is nothing to update; the result stays without an
    // error, so the binding still reads as a success.
    if (!user || phoneNumber.isEmpty())
        return;
    user->phoneNumber = chinaPrefix + phoneNumber;
    // Changing the field alone would neither store the user nor tell observers; setUser does both.
    JurvanSDLibraryAccount::setUser(user);
}
