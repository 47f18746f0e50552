#include "Vendors/Weibo/SinaWeiboStandIn.h"

#include "Platform/Foundation/Clock.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/Weibo/SinaWeiboDelegate.h"

#include <QUrlQuery>
#include <QUuid>

namespace {

const QString weiboOutcomeNames[] = {QStringLiteral("signedIn"), QStringLiteral("cancelled"), QStringLiteral("failed"),
                                QStringLiteral("tokenInvalid")};
constexpr int failedCode = 21330;
constexpr int tokenInvalidCode = 21332;

} // namespace

void SinaWeiboStandIn::setLoginAnswer(LoginOutcome outcome, const SinaWeiboAuthData &data)
{
    m_outcome = outcome;
    m_answerData = data;
}

void SinaWeiboStandIn::logIn()
{
    const QUrl url = answerURL();
    const bool throughApp = m_appInstalled;
    pf::MainQueue::post([weak = weak_from_this(), url, throughApp] {
        if (throughApp)
            pf::UrlOpener::shared().openUrl(url);
        else if (const auto self = weak.lock())
            self->answer(url);
    });
}

QUrl SinaWeiboStandIn::answerURL() const
{
    QUrlQuery query{{QStringLiteral("outcome"), weiboOutcomeNames[int(m_outcome)]}};
    if (m_outcome == LoginOutcome::SignedIn) {
        const QString uuid = QUuid::createUuid().toString(QUuid::Id128);
        const QDateTime expiry = m_answerData.expirationDate.isValid() ? m_answerData.expirationDate
                                                                       : pf::Clock::now().addDays(30);
        query.addQueryItem(QStringLiteral("access_token"),
                           m_answerData.accessToken.isEmpty() ? uuid : m_answerData.accessToken);
        query.addQueryItem(QStringLiteral("expires"), QString::number(expiry.toSecsSinceEpoch()));
        query.addQueryItem(QStringLiteral("uid"), m_answerData.userID.isEmpty() ? uuid.left(10) : m_answerData.userID);
        if (!m_answerData.refreshToken.isEmpty())
            query.addQueryItem(QStringLiteral("refresh_token"), m_answerData.refreshToken);
    }
    QUrl url;
    url.setScheme(callbackScheme());
    url.setHost(QStringLiteral("response"));
    url.setQuery(query);
    return url;
}

bool SinaWeiboStandIn::handleOpenURL(const QUrl &url)
{
    if (m_app.appKey.isEmpty() || url.scheme() != callbackScheme() || url.host() != QLatin1String("response"))
        return false;
    answer(url);
    return true;
}

void SinaWeiboStandIn::answer(const QUrl &url)
{
    const QUrlQuery query(url);
    const QString outcome = query.queryItemValue(QStringLiteral("outcome"));
    const auto value = [&query](const char *name) {
        return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    if (outcome == weiboOutcomeNames[int(LoginOutcome::SignedIn)]) {
        m_authData = {value("access_token"), QDateTime::fromSecsSinceEpoch(value("expires").toLongLong()),
                      value("uid"), query.hasQueryItem(QStringLiteral("refresh_token")) ? value("refresh_token")
                                                                                         : QString()};
    }
    if (!m_delegate)
        return;
    if (outcome == weiboOutcomeNames[int(LoginOutcome::SignedIn)])
        m_delegate->sinaweiboDidLogIn(*this);
    else if (outcome == weiboOutcomeNames[int(LoginOutcome::Cancelled)])
        m_delegate->sinaweiboLogInDidCancel(*this);
    else if (outcome == weiboOutcomeNames[int(LoginOutcome::TokenInvalid)])
        m_delegate->sinaweiboAccessTokenInvalidOrExpired(
            *this, pf::Error::withDescription(ErrorDomain, tokenInvalidCode, QStringLiteral("expired_token")));
    else
        m_delegate->sinaweiboLogInDidFailWithError(
            *this, pf::Error::withDescription(ErrorDomain, failedCode, QStringLiteral("no microblog platform here")));
}
