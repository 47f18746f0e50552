#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

// The payment platform's (Alipay's) client library as the application uses it: a payment of an
// order string the server composed, answered with the library's result dictionary
// ("resultStatus", "memo", "result"), either to the callback given with the payment or, when the
// platform's app handled the payment, through the URL that app opens the application with. A
// real adapter wraps the vendor's library behind this interface. GUI thread.
class AlipayLibrary
{
public:
    using ResultCallback = std::function<void(const QVariantMap &resultDic)>;

    virtual ~AlipayLibrary() = default;

    // `fromScheme` is the application's own URL scheme, which the platform's app opens to
    // answer. The callback runs on the GUI thread, on a later turn, when the library itself
    // answers.
    virtual void payOrder(const QString &orderString, const QString &fromScheme, ResultCallback callback) = 0;
    // Whether the URL carries a payment result; when it does, the callback gets it before this
    // returns.
    virtual bool processOrderWithPaymentResult(const QUrl &url, ResultCallback callback) = 0;
};
