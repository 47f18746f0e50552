#include "Vendors/WeChat/WXApiStandIn.h"

#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/WeChat/WXApiDelegate.h"

#include <QMutexLocker>
#include <QUrlQuery>
#include <QUuid>

#include <optional>

namespace {

const QString kindNames[] = {QStringLiteral("message"), QStringLiteral("oauth"), QStringLiteral("pay")};

QString kindName(WXBaseResp::Kind kind)
{
    return kindNames[int(kind)];
}

std::optional<WXBaseResp::Kind> kindNamed(const QString &name)
{
    for (int i = 0; i < 3; ++i) {
        if (kindNames[i] == name)
            return WXBaseResp::Kind(i);
    }
    return std::nullopt;
}

bool fits(const QString &text, qsizetype maxBytes)
{
    return text.toUtf8().size() <= maxBytes;
}

bool isAcceptableMessage(const SendMessageToWXReq &request)
{
    if (request.bText)
        return !request.text.isEmpty() && fits(request.text, WXApiStandIn::MaxTextBytes);
    const WXMediaMessage &message = request.message;
    return !message.webpageUrl.isEmpty() && fits(message.title, WXApiStandIn::MaxTitleBytes)
        && fits(message.description, WXApiStandIn::MaxDescriptionBytes)
        && message.thumbData.size() <= WXApiStandIn::MaxThumbBytes;
}

bool isAcceptablePayment(const PayReq &request)
{
    return !request.partnerId.isEmpty() && !request.prepayId.isEmpty() && !request.nonceStr.isEmpty()
        && request.timeStamp != 0 && !request.package.isEmpty() && !request.sign.isEmpty();
}

} // namespace

bool WXApiStandIn::registerApp(const QString &appKey)
{
    if (appKey.trimmed().isEmpty())
        return false;
    QMutexLocker lock(&m_mutex);
    m_appKey = appKey;
    return true;
}

bool WXApiStandIn::isWXAppInstalled() const
{
    QMutexLocker lock(&m_mutex);
    return m_installed;
}

QString WXApiStandIn::registeredAppKey() const
{
    QMutexLocker lock(&m_mutex);
    return m_appKey;
}

void WXApiStandIn::setInstalled(bool installed)
{
    QMutexLocker lock(&m_mutex);
    m_installed = installed;
}

void WXApiStandIn::setAnswer(int errCode, const QString &errStr)
{
    QMutexLocker lock(&m_mutex);
    m_errCode = errCode;
    m_errStr = errStr;
}

void WXApiStandIn::setAuthCode(const QString &code)
{
    QMutexLocker lock(&m_mutex);
    m_authCode = code;
}

QList<WXBaseReq> WXApiStandIn::sentRequests() const
{
    QMutexLocker lock(&m_mutex);
    return m_sent;
}

bool WXApiStandIn::isAcceptable(const WXBaseReq &request)
{
    if (const auto *message = std::get_if<SendMessageToWXReq>(&request))
        return isAcceptableMessage(*message);
    if (const auto *payment = std::get_if<PayReq>(&request))
        return isAcceptablePayment(*payment);
    return !std::get<SendAuthReq>(request).scope.isEmpty();
}

bool WXApiStandIn::sendReq(const WXBaseReq &request)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_installed || m_appKey.isNull() || !isAcceptable(request))
            return false;
        m_sent.append(request);
    }
    const auto kind = std::holds_alternative<SendMessageToWXReq>(request) ? WXBaseResp::Kind::Message
                      : std::holds_alternative<PayReq>(request)           ? WXBaseResp::Kind::Pay
                                                                          : WXBaseResp::Kind::Auth;
    const auto *auth = std::get_if<SendAuthReq>(&request);
    const QUrl answer = answerURL(kind, auth ? auth->state : QString());
    pf::MainQueue::post([answer] { pf::UrlOpener::shared().openUrl(answer); });
    return true;
}

QUrl WXApiStandIn::answerURL(WXBaseResp::Kind kind, const QString &state) const
{
    QMutexLocker lock(&m_mutex);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("errCode"), QString::number(m_errCode));
    if (!m_errStr.isEmpty())
        query.addQueryItem(QStringLiteral("errStr"), m_errStr);
    if (kind == WXBaseResp::Kind::Auth && m_errCode == WXBaseResp::WXSuccess) {
        const QString code = m_authCode.isEmpty() ? QUuid::createUuid().toString(QUuid::Id128) : m_authCode;
        query.addQueryItem(QStringLiteral("code"), code);
        query.addQueryItem(QStringLiteral("state"), state);
    }
    QUrl url;
    url.setScheme(m_appKey.toLower());
    url.setHost(kindName(kind));
    url.setQuery(query);
    return url;
}

bool WXApiStandIn::handleOpenURL(const QUrl &url, WXApiDelegate *delegate)
{
    const QString key = registeredAppKey();
    const auto kind = kindNamed(url.host());
    if (key.isNull() || url.scheme() != key.toLower() || !kind)
        return false;
    const QUrlQuery query(url);
    const auto text = [&query](const char *name) {
        return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    WXBaseResp resp;
    resp.kind = *kind;
    bool numeric = false;
    resp.errCode = query.queryItemValue(QStringLiteral("errCode")).toInt(&numeric);
    if (!numeric)
        resp.errCode = WXBaseResp::WXErrCodeCommon;
    resp.errStr = text("errStr");
    resp.code = text("code");
    resp.state = text("state");
    if (delegate)
        delegate->onResp(resp);
    return true;
}
