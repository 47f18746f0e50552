#pragma once

#include "Vendors/QQ/QQClientLibrary.h"

#include <QList>
#include <QMutex>

#include <memory>

// Our own stand-in for the closed QQ client library, which cannot be had here. By default it
// answers honestly for a device without the QQ app: nothing is installed, so no sign-in starts
// and no share is taken. Tests (and a developer's build) can say the app is installed; the
// stand-in then plays the QQ app and the platform: a sign-in or a share is answered on a later
// turn by opening the application's callback URL ("tencent<app id>://auth?…", "…://share?…")
// with the answer set here, and the user information comes from what is set here. Nothing
// leaves the process. GUI thread, except isQQInstalled.
class QQClientStandIn : public QQClientLibrary, public std::enable_shared_from_this<QQClientStandIn>
{
public:
    enum class LoginOutcome { SignedIn, Cancelled, Failed, NoNetwork };

    bool registerApp(const QString &appId) override;
    bool isQQInstalled() const override;
    void setSessionDelegate(QQSessionDelegate *delegate) override { m_sessionDelegate = delegate; }
    QQSessionDelegate *sessionDelegate() const override { return m_sessionDelegate; }
    bool authorize(const QStringList &permissions) override;
    QQSignInData signInData() const override { return m_signIn; }
    bool getUserInfo() override;
    int sendNews(const QQNewsMessage &message) override;
    bool handleOpenURL(const QUrl &url, QQApiInterfaceDelegate *delegate) override;

    void setInstalled(bool installed);
    // How the next sign-in ends; a sign-in without data gets a made-up token and id.
    void setLoginAnswer(LoginOutcome outcome, const QQSignInData &data = {});
    void setUserInfoResponse(const QQApiResponse &response) { m_userInfo = response; }
    // The QQ app's answer to the next shares ("0" shared).
    void setShareAnswer(const QString &result, const QString &errorDescription = QString());
    QList<QQNewsMessage> sentMessages() const { return m_sent; }
    QStringList requestedPermissions() const { return m_permissions; }

    // Null until an id was registered.
    QString registeredAppId() const;

private:
    QString callbackScheme() const;
    void openLater(const QUrl &url);
    void answerSignIn(const QUrl &url);

    mutable QMutex m_mutex;
    bool m_installed = false;
    QString m_appId;
    QQSessionDelegate *m_sessionDelegate = nullptr;
    LoginOutcome m_loginOutcome = LoginOutcome::SignedIn;
    QQSignInData m_loginData;
    QQSignInData m_signIn;
    QStringList m_permissions;
    QQApiResponse m_userInfo{0, QJsonObject{{QStringLiteral("ret"), 0}}, QString()};
    QString m_shareResult = QStringLiteral("0");
    QString m_shareError;
    QList<QQNewsMessage> m_sent;
};
