#pragma once

#include "Vendors/Alipay/AlipayLibrary.h"
#include "Vendors/Alipay/AlipayResult.h"

#include <QUrl>

#include <memory>

// Our own stand-in for the payment platform's closed client library, which cannot be had here.
// By default there is no platform app ("alipay://" cannot be opened) and no cashier to ask, so
// a payment ends with the network-failure status 6002. The stand-in can be pointed at a cashier
// of our own, the sample server's "/pay/alipay", which signs results as the platform does (the
// running app uses the cashier of the server it was started against); the stand-in then hands
// over that result exactly as the library would: to the payment's callback, or (with the app
// "installed") through the application's URL "<scheme>://safepay/?<result as JSON>", or both.
// What the cashier is asked to do is a test's script, or the word of the person paying, asked
// in the cashier's sheet. Nothing leaves the machine; the order string is never logged. GUI
// thread.
class AlipayStandIn : public AlipayLibrary, public std::enable_shared_from_this<AlipayStandIn>
{
public:
    enum class ResultRoute { LibraryCallback, URLCallback, Both };
    // Scripted: the status set with setNextResultStatus. Person: the cashier's sheet asks, and
    // pays (9000) or cancels (6001) as the person chooses.
    enum class Payer { Scripted, Person };

    static inline const QString CashierPath = QStringLiteral("/pay/alipay");
    static constexpr int TimeoutMilliseconds = 30000;

    ~AlipayStandIn() override;

    void payOrder(const QString &orderString, const QString &fromScheme, ResultCallback callback) override;
    bool processOrderWithPaymentResult(const QUrl &url, ResultCallback callback) override;

    // Registers (or drops) the platform app's "alipay" scheme, so the system can open it.
    void setAppInstalled(bool installed);
    // The cashier's base URL ("http://host:port"); empty for none.
    void setCashier(const QUrl &cashier) { m_cashier = cashier; }
    // The status the cashier is asked to give the next payments of a scripted payer.
    void setNextResultStatus(int status) { m_nextStatus = status; }
    void setPayer(Payer payer) { m_payer = payer; }
    // How results reach the application; by default through the URL while the app is
    // installed, else to the callback.
    void setResultRoute(ResultRoute route) { m_route = route; }
    const QString &lastOrderString() const { return m_lastOrderString; }

    // The URL the platform's app opens the application with to hand over a result.
    static QUrl resultURL(const QString &scheme, const QVariantMap &resultDic);

private:
    void askCashier(const QString &orderString, int status, std::function<void(const QVariantMap &)> done) const;
    void deliver(const QVariantMap &resultDic, const QString &fromScheme, const ResultCallback &callback) const;
    ResultRoute route() const;

    bool m_appInstalled = false;
    QUrl m_cashier;
    int m_nextStatus = AlipayResult::StatusPaid;
    Payer m_payer = Payer::Scripted;
    std::optional<ResultRoute> m_route;
    QString m_lastOrderString;
};
