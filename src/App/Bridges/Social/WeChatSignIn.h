#pragma once

#include "App/Bridges/Social/SocialSignInCompletion.h"
#include "Vendors/WeChat/WXOAuthService.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

struct WXBaseResp;

// The WeChat sign-in: an authorisation request to the WeChat app (scope "snsapi_userinfo", the
// application's bundle name as state); on its answer, a token (the stored one, refreshed when the
// platform refuses it, or one exchanged for the answer's code, which needs the configuration's
// WeChat key and vendor 16's secret), the account's profile, and the binding on the server
// (provider "16", "openId", "name", "avatar"). The token record is kept (WXLibrary) for the next
// sign-in. The completion gets the binding's reply and error; a request that cannot be sent, an
// answer that refuses, does not come from this request (another state) or lacks what the
// exchange needs, and every failure on the way give no data and an error. GUI thread.
class WeChatSignIn
{
public:
    static inline const QString Scope = QStringLiteral("snsapi_userinfo");

    explicit WeChatSignIn(const QUrl &service = WXOAuthService::defaultServiceURL());
    ~WeChatSignIn();

    void wxAuthorizeWithCompletionBlock(JurvanAppDelegateBridges::SocialCompletion completion);
    // The WeChat app's answer to the authorisation request.
    void onAuthResp(const WXBaseResp &resp);

private:
    using Step = std::function<void(const QJsonObject &reply, const std::optional<pf::Error> &error)>;

    void fail(const pf::Error &error);
    void fail(const QString &reason);
    void refreshThenReadProfile(const QVariantMap &stored, const QString &code);
    void exchangeThenReadProfile(const QString &code);
    void keepTokenThenReadProfile(const QJsonObject &token);
    void readProfile(const QVariantMap &token, std::function<void(const pf::Error &)> refused);
    void bind(const QJsonObject &profile);
    // The step runs only while the sign-in it belongs to is still the kept one.
    WXOAuthService::Completion guarded(Step step);

    WXOAuthService m_service;
    QString m_state;
    QString m_appId;
    QString m_secret;
    SocialSignInCompletion m_completion;
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};
