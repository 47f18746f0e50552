#pragma once

#include "App/BridgesTestSupport.h"

#include "App/Bridges/Payment/OnlinePayChannels.h"
#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Config/AppScheme.h"
#include "Vendors/Alipay/AlipayResult.h"

#include <QVariantList>

// Payments against the sample server: its channel list gives the public key, its cashier signs
// the payment platform's results with the matching private key.
class PaymentTest : public BridgesTest
{
protected:
    PaymentTest()
    {
        alipay->setCashier(QUrl(server.baseUrl()));
        bool fetched = false;
        JurvanSDLibrary::getOnlinePaymentChannelWithCompletionBlock(
            [&fetched](const QJsonValue &reply, const std::optional<pf::Error> &) {
                OnlinePayChannels::applyChannels(reply);
                fetched = true;
            });
        EXPECT_TRUE(waitUntil([&fetched] { return fetched; }));
    }

    static QVariantList orderParams(const QString &orderId, const QString &fee)
    {
        const auto pair = [](const char *k, const QString &v) { return QVariantMap{{"k", k}, {"v", v}}; };
        return {pair("partner", QStringLiteral("2088000000000001")), pair("out_trade_no", orderId),
                pair("subject", QStringLiteral("鲜肉包（四个）等")), pair("total_fee", fee),
                pair("notify_url", QStringLiteral("http://yunxi.example/pay/notify"))};
    }

    // What the payment library hands over for the order string, as the sample cashier answers.
    QVariantMap cashierResult(const QString &orderString, int status)
    {
        alipay->setResultRoute(AlipayStandIn::ResultRoute::LibraryCallback);
        alipay->setNextResultStatus(status);
        QVariantMap result;
        bool answered = false;
        alipay->payOrder(orderString, AppScheme::appScheme(), [&](const QVariantMap &resultDic) {
            result = resultDic;
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&answered] { return answered; }));
        return result;
    }

    QString publicKey() const { return WelmAppInfoManager::defaultManager().alipayPubKey(); }
};

// What a payment's completion received, and how.
template <class Result>
struct PaymentAnswer
{
    int calls = 0;
    bool success = false;
    Result result;
    bool onMainThread = true;

    std::function<void(bool, const Result &)> block()
    {
        return [this](bool succeeded, const Result &received) {
            ++calls;
            success = succeeded;
            result = received;
            onMainThread = onMainThread && bridgestest::onMainThread();
        };
    }
    bool waitForOne()
    {
        waitUntil([this] { return calls > 0; }, 5000);
        waitForPostedTasks();
        return calls == 1 && onMainThread;
    }
};
