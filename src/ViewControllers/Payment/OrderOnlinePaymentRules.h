#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

#include <optional>

// What the online payment screen decides from the server's and the platforms' answers, apart
// from the screen: the parameters handed to each platform, the failure texts, the verdict table
// and the way preselected.
class OrderOnlinePaymentRules
{
public:
    static constexpr qint32 AlipayMethod = 101;
    static constexpr qint32 WXPayMethod = 102;

    static inline const QString PayFailedText = QStringLiteral("支付失败, 请稍候重试");
    static inline const QString PlatformErrorText = QStringLiteral("支付发生错误");
    static inline const QString ProcessingText = QStringLiteral("订单正在处理，请稍候刷新订单信息查看详情");
    static inline const QString PaidText = QStringLiteral("订单支付成功");

    // After a verdict: fetch the order again and close with the message, or show the text.
    struct Verdict
    {
        bool fetchesOrder = false;
        QString text;
    };

    OrderOnlinePaymentRules() = delete;

    // "order/getPayParams" counts with "code" 0 as a number or a text.
    static bool acceptsPayParams(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // The reply's "queryParams" as the platform takes them; empty when missing or not a list.
    static QVariantList queryParamsOf(const QJsonValue &reply);
    static QString payParamsFailureText(const QJsonValue &reply);
    // The "k"/"v" pairs as one dictionary; pairs without both texts are left out, a later key wins.
    static QVariantMap wechatParams(const QVariantList &queryParams);
    static QString alipayFailureText(int resultStatus);
    static QString wechatFailureText(int errCode, const QString &errStr);
    // "order/payResult": 1 and 0 fetch the order, the other codes tell why not.
    static Verdict verdictOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
    // WeChat Pay whenever it is offered, else Alipay, else what was chosen.
    static qint32 preselectedMethod(bool wechatOffered, bool alipayOffered, qint32 current);
    // The closing toast once the order is fetched again.
    static QString closingText(bool paid, const QString &message) { return paid ? PaidText : message; }
};
