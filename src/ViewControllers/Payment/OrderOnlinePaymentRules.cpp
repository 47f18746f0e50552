#include "ViewControllers/Payment/OrderOnlinePaymentRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Vendors/Alipay/AlipayResult.h"
#include "Vendors/WeChat/WXBaseResp.h"

#include <QJsonArray>
#include <QJsonObject>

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

QString nonEmptyMessage(const QJsonValue &reply)
{
    const QJsonValue message = reply[QStringLiteral("message")];
    return message.isString() ? message.toString() : QString();
}

bool isFilledDictionary(const QJsonValue &reply)
{
    return reply.isObject() && !reply.toObject().isEmpty();
}

} // namespace

bool OrderOnlinePaymentRules::acceptsPayParams(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    return !error && isFilledDictionary(reply)
           && JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("code")]) == QLatin1String("0");
}

QVariantList OrderOnlinePaymentRules::queryParamsOf(const QJsonValue &reply)
{
    const QJsonValue params = reply[QStringLiteral("queryParams")];
    return params.isArray() ? params.toArray().toVariantList() : QVariantList();
}

QString OrderOnlinePaymentRules::payParamsFailureText(const QJsonValue &reply)
{
    const QString message = nonEmptyMessage(reply);
    return message.isEmpty() ? PayFailedText : message;
}

QVariantMap OrderOnlinePaymentRules::wechatParams(const QVariantList &queryParams)
{
    QVariantMap params;
    for (const QVariant &element : queryParams) {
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
    if (errCode == WXBaseResp::WXErrCodeUserCancel)
        return QStringLiteral("用户取消支付");
    return errStr.isEmpty() ? PlatformErrorText : errStr;
}

OrderOnlinePaymentRules::Verdict OrderOnlinePaymentRules::verdictOf(const QJsonValue &reply,
                                                                  const std::optional<pf::Error> &error)
{
    if (error || !isFilledDictionary(reply))
        return {false, ProcessingText};
    const std::optional<double> code = JurvanAPIUtil::numberOrNilOfData(reply[QStringLiteral("code")]);
    switch (code ? qint64(*code) : 0) {
    case 1:
        return {true, PaidText};
    case 0:
        return {true, QStringLiteral("支付结果确认中")};
    case -1:
        return {false, QStringLiteral("支付失败")};
    case -2:
        return {false, QStringLiteral("无效订单")};
    case -4:
        return {false, QStringLiteral("订单状态有错误")};
    default: {
        const QString message = nonEmptyMessage(reply);
        return {false, message.isEmpty() ? ProcessingText : message};
    }
    }
}

qint32 OrderOnlinePaymentRules::preselectedMethod(bool wechatOffered, bool alipayOffered, qint32 current)
{
    if (wechatOffered)
        return WXPayMethod;
    return alipayOffered ? AlipayMethod : current;
}
