#include "App/Payment/PaymentTestSupport.h"

#include "App/Bridges/Payment/AlipayOrderString.h"
#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Vendors/Alipay/AlipayAPI.h"

namespace {

using Route = AlipayStandIn::ResultRoute;

class AlipayPaymentTest : public PaymentTest
{
protected:
    // Waits for the completion before returning, because the answer it fills is local to this
    // call. The check for exactly one answer therefore covers each test that pays through here.
    PaymentAnswer<AlipayResult> pay(const QVariantList &params)
    {
        PaymentAnswer<AlipayResult> answer;
        bridges->callAlipayWithParams(params, answer.block());
        EXPECT_TRUE(answer.waitForOne());
        return answer;
    }

    // The parameters the server composes for paying the signed-in buyer's order.
    QVariantList serverParams(const QString &orderId)
    {
        QVariantList params;
        bool answered = false;
        JurvanSDLibrary::setAlipayWithOrder(orderId, [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
            // A reply without the list gives empty parameters, which the caller has to check.
            params = reply.toObject().value(QStringLiteral("queryParams")).toArray().toVariantList();
            answered = true;
        });
        // An ASSERT would not compile in a function that returns a value, so a timeout is only
        // reported here and the list comes back empty.
        EXPECT_TRUE(waitUntil([&answered] { return answered; }));
        return params;
    }

    void signIn(const QString &userName)
    {
        bool answered = false;
        JurvanSDLibrary::loginWithUserName(userName, QStringLiteral("yunxi123"),
                                           [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
                                               // User and token are stored before the flag is set,
                                               // so requests made after signIn already belong to
                                               // this user.
                                               JurvanSDLibrary::setUser(
                                                   JurvanUser::fromDictionary(reply[QStringLiteral("user")]),
                                                   reply[QStringLiteral("token")].toString());
                                               answered = true;
                                           });
        // Stops signIn alone; the calling test carries on after a failure.
        ASSERT_TRUE(waitUntil([&answered] { return answered; }));
    }
};

TEST_F(AlipayPaymentTest, TheOrderStringQuotesEachValueAndSkipsWhatIsNotAPair)
{
    // Of five entries three survive: the one without "v" and the stray string are dropped. The
    // number 15.5 is quoted like text, the order is kept, and the & inside the last value stays
    // unescaped.
    const QVariantList params{QVariantMap{{"k", "partner"}, {"v", "2088000000000001"}},
                              QVariantMap{{"k", "total_fee"}, {"v", 15.5}},
                              QVariantMap{{"k", "subject"}},
                              QString("stray"),
                              QVariantMap{{"k", "body"}, {"v", QStringLiteral("包子&豆浆")}}};
    EXPECT_EQ(AlipayOrderString::fromParams(params),
              QStringLiteral("partner=\"2088000000000001\"&total_fee=\"15.5\"&body=\"包子&豆浆\""));
    EXPECT_TRUE(AlipayOrderString::fromParams({}).isEmpty());
}

TEST_F(AlipayPaymentTest, AWholeRoundPaysTheServersOrderOnceWithAVerifiedResult)
{
    // Has to come first, since the order is looked up for the signed-in buyer.
    signIn(QStringLiteral("aming"));
    const QVariantList params = serverParams(QStringLiteral("5101"));
    ASSERT_FALSE(params.isEmpty());

    const PaymentAnswer<AlipayResult> answer = pay(params);

    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.result.resultStatus(), AlipayResult::StatusPaid);
    EXPECT_EQ(alipay->lastOrderString(), AlipayOrderString::fromParams(params));
    EXPECT_EQ(answer.result.signedValueForKey(QStringLiteral("out_trade_no")), QStringLiteral("5101"));
}

TEST_F(AlipayPaymentTest, EachStatusReachesTheCompletionOnceAndOnlyAPaidOneSucceeds)
{
    for (const int status : {AlipayResult::StatusPaid, AlipayResult::StatusProcessing, AlipayResult::StatusCancelled,
                             AlipayResult::StatusNetworkError}) {
        // Set anew before each payment, as it applies to the next result.
        alipay->setNextResultStatus(status);
        const PaymentAnswer<AlipayResult> answer = pay(orderParams(QStringLiteral("5101"), QStringLiteral("15.50")));
        EXPECT_EQ(answer.result.resultStatus(), status);
        // A payment still being processed is answered too, but does not count as success.
        EXPECT_EQ(answer.success, status == AlipayResult::StatusPaid) << status;
    }
}

// The result may come from the library, through the platform app's URL, or both.
TEST_F(AlipayPaymentTest, EveryWayTheResultComesBackAnswersOnce)
{
    // The platform app is made to look installed for the rounds that return through a URL.
    alipay->setAppInstalled(true);
    EXPECT_TRUE(AlipayAPI::isAlipayInstalled());
    for (const Route route : {Route::LibraryCallback, Route::URLCallback, Route::Both}) {
        alipay->setResultRoute(route);
        // Cleared each round, so the count below is this round's alone: 0 for the library route, 1
        // for the other two.
        pf::UrlOpener::shared().clearRecordedUrls();
        const PaymentAnswer<AlipayResult> answer = pay(orderParams(QStringLiteral("5101"), QStringLiteral("15.50")));
        EXPECT_TRUE(answer.success) << int(route);
        const bool throughURL = route != Route::LibraryCallback;
        ASSERT_EQ(pf::UrlOpener::shared().recordedUrls().size(), throughURL ? 1 : 0);
        if (throughURL) {
            // The result URL must carry the application's own scheme, or it would not come back to
            // it.
            EXPECT_EQ(pf::UrlOpener::shared().recordedUrls().first().scheme(), AppScheme::appScheme());
        }
    }
    alipay->setAppInstalled(false);
    EXPECT_FALSE(AlipayAPI::isAlipayInstalled());
}

TEST_F(AlipayPaymentTest, WithoutACashierThePaymentFailsAsANetworkFailure)
{
    // An empty URL leaves no cashier to pay at; the completion must still be called, with a
    // failure.
    alipay->setCashier(QUrl());
    const PaymentAnswer<AlipayResult> answer = pay(orderParams(QStringLiteral("5101"), QStringLiteral("15.50")));
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.result.resultStatus(), AlipayResult::StatusNetworkError);
}

TEST_F(AlipayPaymentTest, ASecondPaymentEndsTheFirstAsFailedAndALateResultIsDropped)
{
    PaymentAnswer<AlipayResult> first;
    PaymentAnswer<AlipayResult> second;
    // Neither call is waited for in between, so the first payment is still open when the second
    // starts.
    bridges->callAlipayWithParams(orderParams(QStringLiteral("5101"), QStringLiteral("15.50")), first.block());
    bridges->callAlipayWithParams(orderParams(QStringLiteral("5102"), QStringLiteral("18.00")), second.block());

    ASSERT_TRUE(first.waitForOne());
    ASSERT_TRUE(second.waitForOne());
    EXPECT_FALSE(first.success);
    EXPECT_TRUE(second.success);
    EXPECT_EQ(second.result.signedValueForKey(QStringLiteral("out_trade_no")), QStringLiteral("5102"));

    // A result of the first order arriving now through the URL reaches nobody.
    const QVariantMap late = cashierResult(AlipayOrderString::fromParams(orderParams("5101", "15.50")), 9000);
    // The URL is accepted although its payment has already been answered.
    EXPECT_TRUE(bridges->handleOpenURL(AlipayStandIn::resultURL(AppScheme::appScheme(), late)));
    processEventsFor(50);
    // Both counts must still be 1 after the events ran: the late result neither answers the first
    // payment again nor passes for the second's.
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
}

} // namespace
