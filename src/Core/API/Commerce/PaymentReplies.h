#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// What the server says of an online payment, read below the screens: the parameters the payment
// platform takes from "order/getPayParams", and the verdict of "order/payResult".
class PaymentReplies
{
public:
    static inline const QString PayFailedText = QStringLiteral("支付失败, 请稍候重试");
    static inline const QString ProcessingText = QStringLiteral("订单正在处理，请稍候刷新订单信息查看详情");
    static inline const QString PaidText = QStringLiteral("订单支付成功");

    // Accepted only with "code" 0, as a number or a text, in a dictionary that holds something.
    struct PayParams
    {
        bool accepted = false;
        QVariantList queryParams; // of an accepted reply; empty when missing or not a list
        QString failureText;      // of a failure: the server's message, else PayFailedText
    };
    // 1 and 0 fetch the order (and close with the text), the other codes tell why not.
    struct Result
    {
        bool fetchesOrder = false;
        QString text;
    };
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    PaymentReplies() = delete;

    static PayParams payParamsOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    static Result resultOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The calls' completions that hand the block what the reply says.
    static Completion judgingPayParams(std::function<void(const PayParams &params)> block);
    static Completion judgingResult(std::function<void(const Result &result)> block);
};
