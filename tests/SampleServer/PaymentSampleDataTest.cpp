/*
 * Follows orders through payment on a local server, from placing them to the verdict and the group
 * order's status polls. The fixture signs in one buyer, and its helpers add that token to the
 * order requests. Some requests that look like reads move the stored order on, so the order of
 * calls within a test is part of what is tested. The tests therefore read an order before and
 * after such a call and compare the two.
 */
#include "TestHttpClient.h"
#include "support/LocalServer.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The payment verdicts are scripted per order, and the group order turns from unpaid to formed
// from the second poll on; both change the stored order in place.
class PaymentSampleData : public ::testing::Test
{
protected:
    // The body runs after server, client and token have been built in declaration order, so the
    // client is ready to sign in.
    PaymentSampleData() { token = client.signIn("aming"); }

    QJsonValue get(const std::string &target) { return client.get(target, {{"token", token}}).json(); }
    // The reply is the bare status, not an envelope.
    int status(const char *orderId)
    {
        // A body that is not a number converts to 0, so an error page shows up as status 0.
        return client.get(std::string("/api/order/orderStatus?orderId=") + orderId, {{"token", token}}).body.toInt();
    }
    QJsonObject order(const char *orderId) { return get(std::string("/api/order/order?orderId=") + orderId).toObject(); }
    // Asking for the verdict can change the order: 9101 goes from status 2 to 3. The request sends
    // result=1 whatever the order, so a differing verdict comes from the server's side.
    QJsonObject verdict(const char *orderId)
    {
        return get(std::string("/api/order/payResult?payMethodId=101&result=1&orderId=") + orderId).toObject();
    }

    LocalServer server;
    TestHttpClient client{server.port()};
    std::string token;
};

TEST_F(PaymentSampleData, EachScriptedOrderGetsItsVerdict)
{
    const struct {
        const char *orderId;
        int code;
    } cases[] = {{"9101", 1}, {"9102", 0}, {"9103", -1}, {"9104", -2}, {"9105", -4}, {"8802", 0}};
    // The fallback 99 is none of the expected codes, so a reply without a code cannot match, not
    // even where -1 is expected.
    for (const auto &c : cases)
        EXPECT_EQ(verdict(c.orderId).value("code").toInt(99), c.code) << c.orderId;
}

TEST_F(PaymentSampleData, ASuccessfulVerdictMarksTheOrderPaidAndKeepsItsOtherPaymentFields)
{
    // This has to be read before the verdict, which changes the status.
    ASSERT_EQ(order("9101").value("status").toInt(), 2);
    verdict("9101");

    const QJsonObject paid = order("9101");
    EXPECT_EQ(paid.value("status").toInt(), 3);
    const QJsonObject pay = paid.value("pay").toObject();
    EXPECT_EQ(pay.value("result").toInt(), 1);
    EXPECT_EQ(pay.value("payMethod").toInt(), 102) << "a nested update keeps the fields beside it";
    EXPECT_EQ(paid.value("turnover").toString(), QStringLiteral("31.00"));
}

// An order paid online waits for its payment (status 2, "继续付款" on the buyer's side) until the
// cashier pays it: the platform then tells the server, whose verdict names it paid. A cancelled
// payment leaves it waiting; an order paid in cash starts unconfirmed.
TEST_F(PaymentSampleData, AnOnlineOrderWaitsUntilTheCashierPaysIt)
{
    // The two kinds of order differ by the pay field alone: without it the order starts at status
    // 0, with it at 2.
    const auto place = [this](bool online) {
        httplib::Params form{{"itemId", "6003"}, {"data", R"({"tel":"13905760001"})"}, {"pids", "8006"},
                             {"amounts", "1"}, {"sec", "sample"}};
        if (online)
            form.emplace("pay", "1");
        return client.postForm("/api/order/place", form, {{"token", token}}).object();
    };
    const auto joined = [this] {
        return get("/api/product/info?productId=8006&type=2&shop=1").toObject().value("groupSellAmount").toInt();
    };
    EXPECT_EQ(place(false).value("status").toInt(), 0);
    const QJsonObject placed = place(true);
    ASSERT_EQ(placed.value("status").toInt(), 2);
    // Going through a variant accepts the id as a JSON number or as a string.
    const std::string orderId = placed.value("orderId").toVariant().toString().toStdString();
    // Imitates the cashier's report: the order is named by out_trade_no inside orderString, and
    // resultStatus decides. 6001 leaves the order at status 2, 9000 moves it to 3.
    const auto payAtCashier = [&](const char *status) {
        const std::string orderString = "out_trade_no=\"" + orderId + "\"&total_fee=\"68.00\"";
        return client.postForm("/pay/alipay", {{"orderString", orderString}, {"resultStatus", status}}).object();
    };

    EXPECT_EQ(payAtCashier("6001").value("resultStatus").toString(), QStringLiteral("6001"));
    EXPECT_EQ(order(orderId.c_str()).value("status").toInt(), 2);
    // By now one cash order and one unpaid online order exist, and the count is still 23; the
    // payment below raises it to 24.
    EXPECT_EQ(joined(), 23) << "the group buy counts paid buyers only";
    EXPECT_EQ(verdict(orderId.c_str()).value("code").toInt(99), 0) << "nothing paid yet";

    EXPECT_FALSE(payAtCashier("9000").value("result").toString().isEmpty());
    const QJsonObject paid = order(orderId.c_str());
    EXPECT_EQ(paid.value("status").toInt(), 3);
    EXPECT_EQ(paid.value("pay").toObject().value("result").toInt(), 1);
    EXPECT_EQ(paid.value("pay").toObject().value("payMethod").toInt(), 101);
    EXPECT_EQ(verdict(orderId.c_str()).value("code").toInt(99), 1);
    EXPECT_EQ(joined(), 24) << "the paid buyer has joined the group buy";
}

TEST_F(PaymentSampleData, TheGroupOrderFormsFromItsSecondStatusPollCountedPerOrder)
{
    EXPECT_EQ(status("9108"), 2);
    EXPECT_EQ(status("9109"), 3) << "another order counts apart";
    // Order 9109 already answers 3 on its first poll, and that poll must not advance 9108. Reading
    // the order is no poll either, so the next status call is the second for 9108.
    EXPECT_EQ(order("9108").value("status").toInt(), 2);

    EXPECT_EQ(status("9108"), 3);
    // A third poll shows that the formed state stays.
    EXPECT_EQ(status("9108"), 3);
    EXPECT_EQ(order("9108").value("status").toInt(), 3);
    EXPECT_EQ(order("9108").value("data").toObject().value("groupStatus").toString(), QStringLiteral("1"));
}

TEST_F(PaymentSampleData, ARestartStartsTheSequencesAgain)
{
    // Uses up the first poll. If the count outlived the restart, the request at the end would be
    // the second and answer 3 instead of 2.
    status("9108");
    server.stop();
    ASSERT_TRUE(server.start());
    // The port is read again after the restart, and a new client signs in for its own token.
    TestHttpClient fresh(server.port());
    const std::string freshToken = fresh.signIn("aming");

    EXPECT_EQ(fresh.get("/api/order/orderStatus?orderId=9108", {{"token", freshToken}}).body.toInt(), 2);
}

} // namespace
