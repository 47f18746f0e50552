#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"

#include <QString>

// The phone-number side of the account system: SMS codes, their check, member registration,
// forgotten and changed passwords, and binding a phone number to the signed-in user or to a user
// who came through a social platform. Registration and binding carry the device-fingerprint
// "sec"; passwords travel only in POST bodies.
//
// Except for the SMS calls, the block gets one dictionary: "error" holds a text to show or an
// error object, and is absent on success; "data" holds the server's message after a password
// call; "user" the bound user after a social binding. Only code 0 is success for registration
// and binding; a refused reply stores nothing.
class JurvanSDLibraryMembers : public JurvanSDLibraryBase
{
public:
    // The key of the bound user in a social binding's result.
    static inline const QString BoundUserKey = QStringLiteral("user");

    // Parameters stop at the first nil value: no type sends nothing, no phone only the type.
    static OperationPtr executeSendRegisterSmsWithType(const QString &type, const QString &phoneNumber,
                                                       bool forceSend, CompletionBlock completion);
    // No code sends nothing, no phone only the code.
    static OperationPtr executeVerifyAuthCode(const QString &code, const QString &phoneNumber,
                                              CompletionBlock completion);
    // Phone, password and code are required; an empty nickname or avatar id is left out.
    static OperationPtr executeCreateMemberWithPhoneNumber(const QString &phoneNumber, const QString &password,
                                                           const QString &authCode, const QString &nickName,
                                                           const QString &avatarImageId, LegacyCompletion completion);
    // Every argument is required.
    static OperationPtr executeResetPassword(const QString &password, const QString &phoneNumber,
                                             const QString &authCode, LegacyCompletion completion);
    static OperationPtr executeChangePassword(const QString &password, const QString &oldPassword,
                                              LegacyCompletion completion);
    // Each value is sent only when given.
    static OperationPtr executeBindingSocialWithPhoneNumber(const QString &phoneNumber, const QString &password,
                                                            const QString &authCode, const QString &nickName,
                                                            const QString &targetId, LegacyCompletion completion);
    static OperationPtr executeBindingWithPhoneNumber(const QString &phoneNumber, const QString &password,
                                                      const QString &authCode, const QString &nickName,
                                                      LegacyCompletion completion);

private:
    static void memberCreated(const QJsonValue &reply, QVariantMap &result);
    static void passwordChanged(const QJsonValue &reply, QVariantMap &result, const QString &description);
    static void socialAccountBound(const QJsonValue &reply, QVariantMap &result, const QString &phoneNumber);
    static void phoneBound(const QJsonValue &reply, QVariantMap &result, const QString &phoneNumber);
    static QVariantMap bindingParameters(const QString &phoneNumber, const QString &password, const QString &authCode,
                                         const QString &nickName);
};
