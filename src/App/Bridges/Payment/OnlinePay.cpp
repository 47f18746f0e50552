#include "App/Bridges/Payment/OnlinePay.h"

#include "App/Bridges/Payment/AlipayOrderString.h"
#include "Core/Config/AppScheme.h"
#include "Core/Config/WelmAppInfoManager.h"
#include "Vendors/Alipay/AlipayAPI.h"
#include "Vendors/WeChat/WXApi.h"

#include <QPointer>

#include <limits>

namespace {

QString paramText(const QVariant &value)
{
    return value.canConvert<QString>() ? value.toString() : QString();
}

// A number or its decimal text; 0 (which no payment has) for anything else.
quint32 timeStampOf(const QVariant &value)
{
    bool whole = false;
    const qulonglong number = value.typeId() == QMetaType::QString ? value.toString().toULongLong(&whole)
                                                                   : value.toULongLong(&whole);
    return whole && number <= std::numeric_limits<quint32>::max() ? quint32(number) : 0;
}

} // namespace

OnlinePay::OnlinePay() = default;

OnlinePay::~OnlinePay()
{
    m_alipay.complete(false, AlipayResult());
    m_wxPay.complete(false, unsentPayment());
}

WXBaseResp OnlinePay::unsentPayment()
{
    WXBaseResp resp;
    resp.kind = WXBaseResp::Kind::Pay;
    resp.errCode = WXBaseResp::WXErrCodeSentFail;
    return resp;
}

void OnlinePay::callAlipayWithParams(const QVariantList &params, JurvanAppDelegateBridges::AlipayCompletion completion)
{
    KeptCompletion<bool, AlipayResult>::runLater(m_alipay.keep(std::move(completion)), false, AlipayResult());
    m_alipayOrder = AlipayOrderString::pairsFromParams(params);
    QPointer<QObject> context = m_context.get();
    const quint64 payment = m_alipay.generation();
    AlipayAPI::library()->payOrder(AlipayOrderString::fromParams(params), AppScheme::appScheme(),
                                   [this, context, payment](const QVariantMap &resultDic) {
                                       if (context && m_alipay.isKept(payment))
                                           alipayAnswered(resultDic);
                                   });
}

bool OnlinePay::processAlipayURL(const QUrl &url)
{
    return AlipayAPI::library()->processOrderWithPaymentResult(
        url, [this](const QVariantMap &resultDic) { alipayAnswered(resultDic); });
}

void OnlinePay::alipayAnswered(const QVariantMap &resultDic)
{
    if (!m_alipay.isKept())
        return;
    const AlipayResult result(resultDic);
    const QString publicKey = WelmAppInfoManager::defaultManager().alipayPubKey();
    m_alipay.complete(AlipayResultCheck::isSuccess(result, m_alipayOrder, publicKey), result);
}

void OnlinePay::callWXPayWithParams(const QVariantMap &params, JurvanAppDelegateBridges::WXPayCompletion completion)
{
    KeptCompletion<bool, WXBaseResp>::runLater(m_wxPay.keep(std::move(completion)), false, unsentPayment());
    PayReq request;
    request.openID = WelmAppInfoManager::defaultManager().wxKey();
    request.partnerId = paramText(params.value(QStringLiteral("partnerid")));
    request.prepayId = paramText(params.value(QStringLiteral("prepayid")));
    request.nonceStr = paramText(params.value(QStringLiteral("noncestr")));
    request.timeStamp = timeStampOf(params.value(QStringLiteral("timestamp")));
    request.package = paramText(params.value(QStringLiteral("package")));
    request.sign = paramText(params.value(QStringLiteral("sign")));
    if (!WXApi::sendReq(request))
        m_wxPay.complete(false, unsentPayment());
}

void OnlinePay::onPayResp(const WXBaseResp &resp)
{
    m_wxPay.complete(resp.errCode == WXBaseResp::WXSuccess, resp);
}
