#pragma once

#include "App/Bridges/Social/SocialSignInCompletion.h"
#include "Vendors/QQ/QQSessionDelegate.h"

#include <QObject>
#include <QStringList>

#include <memory>

// The QQ sign-in: the QQ client library's authorisation with the simple-user-info permission,
// then the user information, then the binding of the account on the server (provider "15",
// "user" the information's JSON text, "openId", "token", "expireTime" in seconds). The
// completion gets the binding's reply with the information added under ResponseKey, and the
// binding's error. When the sign-in or the information request cannot start, or the sign-in
// fails, it gets {"message": "登录失败"} ("网络原因登录失败" without network) and the 10002 error;
// information with a non-zero return code gives {ResponseKey: the response} and that error. A
// sign-in started while one is under way ends the earlier one as failed. GUI thread.
class QQSignIn : public QQSessionDelegate
{
public:
    static inline const QString ResponseKey = QStringLiteral("AppDelegateTencentAPIResponseDataKey");
    static inline const QString Provider = QStringLiteral("15");
    static inline const QString LoginFailedMessage = QStringLiteral("登录失败");
    static inline const QString NetworkFailedMessage = QStringLiteral("网络原因登录失败");
    static inline const QStringList Permissions{QStringLiteral("get_simple_userinfo")};

    QQSignIn();
    ~QQSignIn() override;

    void tencentAuthorizeWithCompletionBlock(JurvanAppDelegateBridges::SocialCompletion completion);

    void tencentDidLogin() override;
    void tencentDidNotLogin(bool cancelled) override;
    void tencentDidNotNetWork() override;
    void getUserInfoResponse(const QQApiResponse &response) override;

private:
    void fail(const QString &message);
    void bind(const QQApiResponse &response);

    SocialSignInCompletion m_completion;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
