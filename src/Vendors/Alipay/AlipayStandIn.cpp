#include "Vendors/Alipay/AlipayStandIn.h"

#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/MainQueue.h"
#include "Platform/UI/Controls/UrlOpener.h"
#include "Vendors/Alipay/AlipayCashierSheet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace {

const QString appScheme = QStringLiteral("alipay");
const QString resultHost = QStringLiteral("safepay");

QVariantMap unreachableCashier()
{
    return {{QStringLiteral("resultStatus"), QString::number(AlipayResult::StatusNetworkError)},
            {QStringLiteral("memo"), QStringLiteral("no cashier reachable")},
            {QStringLiteral("result"), QString()}};
}

} // namespace

AlipayStandIn::~AlipayStandIn()
{
    if (m_appInstalled)
        pf::UrlOpener::shared().unregisterScheme(appScheme);
}

void AlipayStandIn::setAppInstalled(bool installed)
{
    m_appInstalled = installed;
    if (installed)
        pf::UrlOpener::shared().registerScheme(appScheme, [](const QUrl &) { return true; });
    else
        pf::UrlOpener::shared().unregisterScheme(appScheme);
}

AlipayStandIn::ResultRoute AlipayStandIn::route() const
{
    return m_route.value_or(m_appInstalled ? ResultRoute::URLCallback : ResultRoute::LibraryCallback);
}

void AlipayStandIn::payOrder(const QString &orderString, const QString &fromScheme, ResultCallback callback)
{
    m_lastOrderString = orderString;
    auto pay = [weak = weak_from_this(), orderString, fromScheme, callback](int status) {
        if (const auto self = weak.lock())
            self->askCashier(orderString, status, [weak, fromScheme, callback](const QVariantMap &resultDic) {
                if (const auto self = weak.lock())
                    self->deliver(resultDic, fromScheme, callback);
            });
    };
    if (m_payer == Payer::Person && !m_cashier.isEmpty())
        AlipayCashierSheet::ask(orderString, std::move(pay));
    else
        pay(m_nextStatus);
}

void AlipayStandIn::askCashier(const QString &orderString, int status,
                               std::function<void(const QVariantMap &)> done) const
{
    if (m_cashier.isEmpty()) {
        pf::MainQueue::post([done] { done(unreachableCashier()); });
        return;
    }
    QUrl url = m_cashier;
    url.setPath(CashierPath);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(TimeoutMilliseconds);
    QUrlQuery form{{QStringLiteral("resultStatus"), QString::number(status)}};
    form.addQueryItem(QStringLiteral("orderString"), QString::fromLatin1(QUrl::toPercentEncoding(orderString)));
    // One manager per payment, gone with its reply, so no connection outlives it.
    auto *network = new QNetworkAccessManager();
    QNetworkReply *reply = network->post(request, form.toString(QUrl::FullyEncoded).toLatin1());
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, done = std::move(done)] {
        const std::optional<QJsonObject> body = pf::JsonReader::readObject(reply->readAll());
        const bool answered = reply->error() == QNetworkReply::NoError && body;
        network->deleteLater();
        done(answered ? body->toVariantMap() : unreachableCashier());
    });
}

void AlipayStandIn::deliver(const QVariantMap &resultDic, const QString &fromScheme,
                            const ResultCallback &callback) const
{
    const ResultRoute way = route();
    if (way != ResultRoute::URLCallback && callback)
        callback(resultDic);
    if (way != ResultRoute::LibraryCallback)
        pf::UrlOpener::shared().openUrl(resultURL(fromScheme, resultDic));
}

QUrl AlipayStandIn::resultURL(const QString &scheme, const QVariantMap &resultDic)
{
    QUrl url;
    url.setScheme(scheme.toLower());
    url.setHost(resultHost);
    url.setPath(QStringLiteral("/"));
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(resultDic)).toJson(QJsonDocument::Compact);
    url.setQuery(QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(json))), QUrl::StrictMode);
    return url;
}

bool AlipayStandIn::processOrderWithPaymentResult(const QUrl &url, ResultCallback callback)
{
    if (url.host() != resultHost)
        return false;
    const std::optional<QJsonObject> result = pf::JsonReader::readObject(url.query(QUrl::FullyDecoded).toUtf8());
    if (callback)
        callback(result ? result->toVariantMap() : QVariantMap());
    return true;
}
