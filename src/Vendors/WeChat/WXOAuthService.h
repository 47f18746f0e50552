#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <optional>

// The WeChat platform's sign-in web API, which the application calls itself after the WeChat
// app answered a sign-in with a code: the code is exchanged for a token, a token is refreshed,
// and the signed-in account's profile is read. Plain GETs (no API-client headers, 30 s) of
// "<service>/sns/…"; every answer is a JSON object, and one carrying a non-zero "errcode" is a
// refusal. The query holds the application's secret and the tokens, so no URL is ever logged.
// GUI thread; each completion runs once, on the GUI thread, on a later turn.
class WXOAuthService
{
public:
    static inline const QString ErrorDomain = QStringLiteral("WXOAuthService");
    static constexpr int TransportErrorCode = -1;
    static constexpr int TimeoutMilliseconds = 30000;

    using Completion = std::function<void(const QJsonObject &reply, const std::optional<pf::Error> &error)>;

    // The published address of the platform's API; tests and demos point the service elsewhere.
    static QUrl defaultServiceURL() { return QUrl(QStringLiteral("https://api.weixin.qq.com")); }

    explicit WXOAuthService(const QUrl &service = defaultServiceURL());

    // "access_token", "expires_in", "refresh_token", "openid" and "scope".
    void accessToken(const QString &appId, const QString &secret, const QString &code, Completion completion) const;
    // The same keys, for a refreshed token.
    void refreshToken(const QString &appId, const QString &refreshToken, Completion completion) const;
    // "openid", "nickname", "headimgurl" and more.
    void userInfo(const QString &accessToken, const QString &openId, Completion completion) const;

    // Nil for a usable reply; otherwise the refusal ("errcode" with "errmsg") or the error of a
    // body that is not a JSON object.
    static std::optional<pf::Error> refusal(const QByteArray &body, QJsonObject *reply);

private:
    void get(const QString &path, const QUrlQuery &query, Completion completion) const;

    QUrl m_service;
};
