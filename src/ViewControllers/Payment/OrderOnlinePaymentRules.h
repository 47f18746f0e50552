#pragma once

#include "Core/API/Commerce/PaymentReplies.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtGlobal>

// What the online payment screen decides from the platforms' answers, apart from the screen (the
// server's are read by PaymentReplies): the parameters handed to each platform, the failure texts
// and the way preselected.
class OrderOnlinePaymentRules
{
public:
    static constexpr qint32 AlipayMethod = 101;
    static constexpr qint32 WXPayMethod = 102;

    static inline const QString PlatformErrorText = QStringLiteral("支付发生错误");

    OrderOnlinePaymentRules() = delete;

    // The "k"/"v" pairs as one dictionary; pairs without both texts are left out, a later key wins.
    static QVariantMap wechatParams(const QVariantList &queryParams);
    static QString alipayFailureText(int resultStatus);
    static QString wechatFailureText(int errCode, const QString &errStr);
    // WeChat Pay whenever it is offered, else Alipay, else what was chosen.
    static qint32 preselectedMethod(bool wechatOffered, bool alipayOffered, qint32 current);
    // The closing toast once the order is fetched again.
    static QString closingText(bool paid, const QString &message) { return paid ? PaymentReplies::PaidText : message; }
};
