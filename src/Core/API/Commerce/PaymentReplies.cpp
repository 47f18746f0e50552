/*
 * Judges the two payment replies: the one that brings the parameters for paying and the one that
 * tells how the payment went. Both refuse an error or an empty dictionary first and fall back to a
 * fixed text when the server sends no message. The judging functions wrap a block into a
 * completion that delivers the verdict.
 */
#include "Core/API/Commerce/PaymentReplies.h"

#include "Core/Model/Json/JurvanAPIUtil.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

QString textMessage(const QJsonValue &reply)
{
    const QJsonValue message = reply[QStringLiteral("message")];
    return message.isString() ? message.toString() : QString();
}

bool isFilledDictionary(const QJsonValue &reply)
{
    return reply.isObject() && !reply.toObject().isEmpty();
}

} // namespace

PaymentReplies::PayParams PaymentReplies::payParamsOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    // The code has to be present and 0 here; a missing one is a failure, unlike in resultOf.
    if (error || !isFilledDictionary(reply)
        || JurvanAPIUtil::stringOrNilOfData(reply[QStringLiteral("code")]) != QLatin1String("0")) {
        const QString message = textMessage(reply);
        return {false, {}, message.isEmpty() ? PayFailedText : message};
    }
    const QJsonValue params = reply[QStringLiteral("queryParams")];
    // Parameters that are no list become an empty list, and the verdict is still a success.
    return {true, params.isArray() ? params.toArray().toVariantList() : QVariantList(), QString()};
}

PaymentReplies::Result PaymentReplies::resultOf(const QJsonValue &reply, const std::optional<pf::Error> &error)
{
    if (error || !isFilledDictionary(reply))
        return {false, ProcessingText};
    const std::optional<double> code = JurvanAPIUtil::numberOrNilOfData(reply[QStringLiteral("code")]);
    // A missing code counts as 0 and so reads as still being confirmed. Values without a case,
    // such as -3, reach the default and show the server's message.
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
        const QString message = textMessage(reply);
        return {false, message.isEmpty() ? ProcessingText : message};
    }
    }
}

PaymentReplies::Completion PaymentReplies::judgingPayParams(std::function<void(const PayParams &params)> block)
{
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(payParamsOf(reply, error));
    };
}

PaymentReplies::Completion PaymentReplies::judgingResult(std::function<void(const Result &result)> block)
{
    return [block = std::move(block)](const QJsonValue &reply, const std::optional<pf::Error> &error) {
        if (block)
            block(resultOf(reply, error));
    };
}
