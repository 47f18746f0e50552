#pragma once

#include "App/Bridges/Social/SocialSignInCompletion.h"
#include "Vendors/Weibo/SinaWeiboDelegate.h"

#include <QObject>

#include <memory>

class SinaWeibo;

// The microblog sign-in: the client's single sign-on, then the binding of the account on the
// server (provider "11", the token's remaining seconds and the token), with the sign-in stored
// (SinaWeiboAuthStore). The completion gets the binding's reply with the client object added
// under DataKey, and the binding's error; a cancel gets {DataKey: client, "cancel": true} and
// the 10002 error; a failure or an invalid token {DataKey: client} and the client's error. A
// sign-in started while one is under way cancels the earlier one. GUI thread.
class SinaWeiboSignIn : public SinaWeiboDelegate
{
public:
    static inline const QString DataKey = QStringLiteral("AppDelegateSinaWeiboDataKey");
    static inline const QString CancelKey = QStringLiteral("cancel");
    static inline const QString Provider = QStringLiteral("11");

    SinaWeiboSignIn();
    ~SinaWeiboSignIn() override;

    void sinaweiboAuthorizeWithCompletionBlock(JurvanAppDelegateBridges::SocialCompletion completion);

    void sinaweiboDidLogIn(SinaWeibo &sinaweibo) override;
    void sinaweiboLogInDidCancel(SinaWeibo &sinaweibo) override;
    void sinaweiboLogInDidFailWithError(SinaWeibo &sinaweibo, const pf::Error &error) override;
    void sinaweiboAccessTokenInvalidOrExpired(SinaWeibo &sinaweibo, const pf::Error &error) override;

private:
    QVariantMap withClient(QVariantMap result) const;
    QVariantMap cancelled() const;

    std::shared_ptr<SinaWeibo> m_client;
    SocialSignInCompletion m_completion;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
