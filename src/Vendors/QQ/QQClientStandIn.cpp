#include "Vendors/QQ/QQClientStandIn.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/QQ/QQApiInterfaceDelegate.h"
#include "Vendors/QQ/QQSessionDelegate.h"

#include <QMutexLocker>
#include <QUrlQuery>
#include <QUuid>

namespace {

const QString outcomeNames[] = {QStringLiteral("signedIn"), QStringLiteral("cancelled"), QStringLiteral("failed"),
                                QStringLiteral("noNetwork")};

QString madeUpId()
{
    return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

} // namespace

bool QQClientStandIn::registerApp(const QString &appId)
{
    if (appId.trimmed().isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    m_appId = appId;
    return true;
}

bool QQClientStandIn::isQQInstalled() const
{
    QMutexLocker lock(&m_mutex);
    return m_installed;
}

void QQClientStandIn::setInstalled(bool installed)
{
    QMutexLocker lock(&m_mutex);
    m_installed = installed;
}

void QQClientStandIn::setLoginAnswer(LoginOutcome outcome, const QQSignInData &data)
{
    m_loginOutcome = outcome;
    m_loginData = data;
}

void QQClientStandIn::setShareAnswer(const QString &result, const QString &errorDescription)
{
    m_shareResult = result;
    m_shareError = errorDescription;
}

QString QQClientStandIn::registeredAppId() const
{
    QMutexLocker lock(&m_mutex);
    return m_appId;
}

QString QQClientStandIn::callbackScheme() const
{
    return QStringLiteral("tencent") + registeredAppId().toLower();
}

void QQClientStandIn::openLater(const QUrl &url)
{
    pf::MainQueue::post([url] { pf::UrlOpener::shared().openUrl(url); });
}

bool QQClientStandIn::authorize(const QStringList &permissions)
{
    if (!isQQInstalled() || registeredAppId().isNull() || permissions.isEmpty())
        return false;
    m_permissions = permissions;
    QUrlQuery answer{{QStringLiteral("outcome"), outcomeNames[int(m_loginOutcome)]}};
    if (m_loginOutcome == LoginOutcome::SignedIn) {
        const QDateTime expiry = m_loginData.expirationDate.isValid() ? m_loginData.expirationDate
                                                                      : pf::Clock::now().addDays(90);
        answer.addQueryItem(QStringLiteral("token"), m_loginData.accessToken.isEmpty() ? madeUpId()
                                                                                       : m_loginData.accessToken);
        answer.addQueryItem(QStringLiteral("openid"), m_loginData.openId.isEmpty() ? madeUpId() : m_loginData.openId);
        answer.addQueryItem(QStringLiteral("expires"), QString::number(expiry.toSecsSinceEpoch()));
    }
    QUrl url;
    url.setScheme(callbackScheme());
    url.setHost(QStringLiteral("auth"));
    url.setQuery(answer);
    openLater(url);
    return true;
}

bool QQClientStandIn::getUserInfo()
{
    if (m_signIn.accessToken.isEmpty())
        return false;
    // The platform's reply comes on a later turn, to whoever listens by then.
    pf::MainQueue::post([weak = weak_from_this()] {
        if (const auto self = weak.lock(); self && self->m_sessionDelegate)
            self->m_sessionDelegate->getUserInfoResponse(self->m_userInfo);
    });
    return true;
}

int QQClientStandIn::sendNews(const QQNewsMessage &message)
{
    if (!isQQInstalled())
        return QQNotInstalled;
    if (message.url.isEmpty() || registeredAppId().isNull())
        return MessageRefused;
    m_sent.append(message);
    QUrlQuery answer{{QStringLiteral("result"), m_shareResult}};
    if (!m_shareError.isEmpty())
        answer.addQueryItem(QStringLiteral("error_description"), m_shareError);
    QUrl url;
    url.setScheme(callbackScheme());
    url.setHost(QStringLiteral("share"));
    url.setQuery(answer);
    openLater(url);
    return SendSucceeded;
}

bool QQClientStandIn::handleOpenURL(const QUrl &url, QQApiInterfaceDelegate *delegate)
{
    if (registeredAppId().isNull() || url.scheme() != callbackScheme())
        return false;
    if (url.host() == QLatin1String("auth")) {
        answerSignIn(url);
        return true;
    }
    if (url.host() != QLatin1String("share"))
        return false;
    const QUrlQuery query(url);
    if (delegate)
        delegate->onResp({query.queryItemValue(QStringLiteral("result"), QUrl::FullyDecoded),
                          query.queryItemValue(QStringLiteral("error_description"), QUrl::FullyDecoded)});
    return true;
}

void QQClientStandIn::answerSignIn(const QUrl &url)
{
    const QUrlQuery query(url);
    const QString outcome = query.queryItemValue(QStringLiteral("outcome"));
    if (outcome == outcomeNames[int(LoginOutcome::SignedIn)]) {
        m_signIn = {query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded),
                    query.queryItemValue(QStringLiteral("openid"), QUrl::FullyDecoded),
                    QDateTime::fromSecsSinceEpoch(query.queryItemValue(QStringLiteral("expires")).toLongLong())};
    }
    if (!m_sessionDelegate)
        return;
    if (outcome == outcomeNames[int(LoginOutcome::SignedIn)])
        m_sessionDelegate->tencentDidLogin();
    else if (outcome == outcomeNames[int(LoginOutcome::NoNetwork)])
        m_sessionDelegate->tencentDidNotNetWork();
    else
        m_sessionDelegate->tencentDidNotLogin(outcome == outcomeNames[int(LoginOutcome::Cancelled)]);
}
