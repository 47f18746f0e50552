/*
 * Turns the server's WeChat parameter list into a map, platform result codes into toast texts, and
 * the ways on offer into a preselected method. The functions keep no state and depend only on
 * their arguments, so they can be called in any order. Unknown failures end in the general
 * platform error text.
 */
#include "ViewControllers/Payment/OrderOnlinePaymentRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Vendors/Alipay/AlipayResult.h"
#include "Vendors/WeChat/WXBaseResp.h"

#include <QJsonValue>

namespace {

// A text stays, a number becomes its decimal text, anything else is nothing.
QString paymentText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return JurvanAPIUtil::stringOrNilOfData(QJsonValue::fromVariant(value));
    return QString();
}

} // namespace

QVariantMap OrderOnlinePaymentRules::wechatParams(const QVariantList &queryParams)
{
    QVariantMap params;
    for (const QVariant &element : queryParams) {
        // An element that is no map converts to an empty one, so both lookups yield null texts and
        // the pair is dropped below.
        const QVariantMap pair = element.toMap();
        const QString key = paymentText(pair.value(QStringLiteral("k")));
        const QString value = paymentText(pair.value(QStringLiteral("v")));
        if (!key.isNull() && !value.isNull())
            params.insert(key, value);
    }
    return params;
}

QString OrderOnlinePaymentRules::alipayFailureText(int resultStatus)
{
    switch (resultStatus) {
    case AlipayResult::StatusProcessing:
        return QStringLiteral("正在处理");
    case AlipayResult::StatusNetworkError:
        return QStringLiteral("网络错误，支付失败");
    case AlipayResult::StatusCancelled:
        return QStringLiteral("已取消支付");
    default:
        return PlatformErrorText;
    }
}

QString OrderOnlinePaymentRules::wechatFailureText(int errCode, const QString &errStr)
{
    // Cancelling is tested first, so its fixed text wins even when the platform sent an errStr.
    if (errCode == WXBaseResp::WXErrCodeUserCancel)
        return QStringLiteral("用户取消支付");
    return errStr.isEmpty() ? PlatformErrorText : errStr;
}

qint32 OrderOnlinePaymentRules::preselectedMethod(bool wechatOffered, bool alipayOffered, qint32 current)
{
    // With only Alipay offered, a current value of 102 becomes 101; with neither offered it stays
    // 102.
    if (wechatOffered)
        return WXPayMethod;
    return alipayOffered ? AlipayMethod : current;
}
