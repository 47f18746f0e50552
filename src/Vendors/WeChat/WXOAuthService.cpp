#include "Vendors/WeChat/WXOAuthService.h"

#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/MainQueue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

WXOAuthService::WXOAuthService(const QUrl &service) : m_service(service)
{ }

void WXOAuthService::accessToken(const QString &appId, const QString &secret, const QString &code,
                                 Completion completion) const
{
    get(QStringLiteral("/sns/oauth2/access_token"),
        QUrlQuery({{QStringLiteral("appid"), appId},
                   {QStringLiteral("secret"), secret},
                   {QStringLiteral("code"), code},
                   {QStringLiteral("grant_type"), QStringLiteral("authorization_code")}}),
        std::move(completion));
}

void WXOAuthService::refreshToken(const QString &appId, const QString &refreshToken, Completion completion) const
{
    get(QStringLiteral("/sns/oauth2/refresh_token"),
        QUrlQuery({{QStringLiteral("appid"), appId},
                   {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
                   {QStringLiteral("refresh_token"), refreshToken}}),
        std::move(completion));
}

void WXOAuthService::userInfo(const QString &accessToken, const QString &openId, Completion completion) const
{
    get(QStringLiteral("/sns/userinfo"),
        QUrlQuery({{QStringLiteral("access_token"), accessToken}, {QStringLiteral("openid"), openId}}),
        std::move(completion));
}

std::optional<pf::Error> WXOAuthService::refusal(const QByteArray &body, QJsonObject *reply)
{
    const std::optional<QJsonObject> object = pf::JsonReader::readObject(body);
    if (!object)
        return pf::Error::withDescription(ErrorDomain, TransportErrorCode,
                                          QStringLiteral("the sign-in service gave no usable reply"));
    *reply = *object;
    const int errcode = reply->value(QStringLiteral("errcode")).toInt();
    if (errcode == 0)
        return std::nullopt;
    return pf::Error::withDescription(ErrorDomain, errcode, reply->value(QStringLiteral("errmsg")).toString());
}

void WXOAuthService::get(const QString &path, const QUrlQuery &query, Completion completion) const
{
    QUrl url = m_service;
    url.setPath(path);
    url.setQuery(query);
    // One manager per call, gone with its reply, so no connection outlives the exchange.
    auto *network = new QNetworkAccessManager();
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMilliseconds);
    QNetworkReply *reply = network->get(request);
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, completion = std::move(completion)] {
        const QByteArray body = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        network->deleteLater();
        QJsonObject object;
        const std::optional<pf::Error> error = refusal(body, &object);
        pf::MainQueue::post([completion, object, error] {
            if (completion)
                completion(object, error);
        });
    });
}
