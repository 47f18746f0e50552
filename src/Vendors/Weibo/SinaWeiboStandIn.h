#pragma once

#include "Vendors/Weibo/SinaWeibo.h"
#include "Vendors/Weibo/SinaWeiboApp.h"

#include <memory>

// Our own stand-in for the microblog platform's closed client library, which cannot be had
// here. It holds the sign-in in memory as that library does; with no platform to reach, signing
// out ends the session by forgetting it, and a single sign-on fails by default. Tests (and a
// developer's build) set how the next sign-on ends. With the microblog app "installed" the
// answer comes through the application's callback URL ("wb<app key>://response?…"), as from the
// app; without it, straight to the delegate, as from the library's own sign-in page. Either way
// on a later turn, and nothing leaves the process. GUI thread.
class SinaWeiboStandIn : public SinaWeibo, public std::enable_shared_from_this<SinaWeiboStandIn>
{
public:
    enum class LoginOutcome { SignedIn, Cancelled, Failed, TokenInvalid };

    explicit SinaWeiboStandIn(SinaWeiboApp app = {}) : m_app(std::move(app)) {}

    SinaWeiboAuthData authData() const override { return m_authData; }
    void setAuthData(const SinaWeiboAuthData &data) override { m_authData = data; }
    void logOut() override { m_authData = {}; }
    void setDelegate(SinaWeiboDelegate *delegate) override { m_delegate = delegate; }
    SinaWeiboDelegate *delegate() const override { return m_delegate; }
    void logIn() override;
    bool handleOpenURL(const QUrl &url) override;

    const SinaWeiboApp &app() const { return m_app; }
    void setAppInstalled(bool installed) { m_appInstalled = installed; }
    // How the next sign-ons end; a sign-in without data gets a made-up token for 30 days.
    void setLoginAnswer(LoginOutcome outcome, const SinaWeiboAuthData &data = {});
    QString callbackScheme() const { return QStringLiteral("wb") + m_app.appKey.toLower(); }

private:
    QUrl answerURL() const;
    void answer(const QUrl &url);

    SinaWeiboApp m_app;
    SinaWeiboAuthData m_authData;
    SinaWeiboDelegate *m_delegate = nullptr;
    bool m_appInstalled = false;
    LoginOutcome m_outcome = LoginOutcome::Failed;
    SinaWeiboAuthData m_answerData;
};
