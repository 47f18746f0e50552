/*
 * Tests an order from placing through payment, confirming, cancelling and refunding, along with
 * the buyer's contact card. A table fixes the HTTP method, path and parameters of the calls; the
 * other tests read orders from the local server through JurvanOrder, inject faults or leave out
 * required arguments. Some calls answer with a plain reply and error, others with a ReplyVerdict,
 * which judged() unwraps so that both kinds fit the same Block. Placing an order can also be read
 * through OrderPlacementVerdict, which tells placed, refused and unknown apart.
 */
#include "CommerceApiTest.h"

#include "Core/API/Commerce/OrderPlacementVerdict.h"
#include "Core/API/Transport/WelmURLError.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/ProductInfo.h"
#include "support/WaitUntil.h"

#include <QSet>

using namespace commerceapitest;
using Orders = JurvanSDLibrary;
using Block = JurvanSDLibraryBase::CompletionBlock;

namespace {

// The order's life hands a verdict; the table reads the reply and error it was made from.
ReplyVerdict::Block judged(Block b)
{
    // The block is captured by value because the verdict arrives after this function has returned.
    // Reply and error pass through as they are, so what the verdict made of them is tested
    // separately.
    return [b](const ReplyVerdict &verdict) { b(verdict.reply(), verdict.error()); };
}

// QVariantMap keeps its keys sorted, so the order of entry here does not matter: the form goes out
// as addr, memo, tel.
const QVariantMap orderForm{{"tel", "13800002001"}, {"addr", "城南桂花巷12号"}, {"memo", "少放辣"}};
// The text expected in the data parameter: compact JSON with sorted keys. A form without entries
// is still sent, as "{}".
const QString orderFormText = QStringLiteral(R"({"addr":"城南桂花巷12号","memo":"少放辣","tel":"13800002001"})");
// Product ids with their counts. Iteration follows the sorted keys, which keeps the lists
// parallel: pids "11;12;13" go with amounts "1;2;1". The types given for 11 and 12 are 0 and 2,
// and 13 has none and falls back to 0, hence "0,2,0"; an empty text type also becomes 0. Ids and
// amounts are joined by semicolons, types and codes by commas. Further down, page sizes of 0 or
// less are left out, while a group status of 0 is sent.
const QMap<QString, qint32> threeProducts{{"11", 1}, {"12", 2}, {"13", 1}};

// clang-format off
const CommerceRequestCase orderRequests[] = {
    {"PlaceWithListsOnline", [](Block b) { return Orders::placeOrderWithFormId("6002", "4", orderForm, "8003;8004", "1;2", "0,1", "A1,B2", true, b); },
     "POST", "/api/order/place", {{"itemId", "6002"}, {"data", orderFormText}, {"rev", "4"}, {"pay", "1"}, {"pids", "8003;8004"}, {"amounts", "1;2"}, {"types", "0,1"}, {"codes", "A1,B2"}}, true},
    {"PlaceFromCountsTypesFallBackToRetail", [](Block b) { return Orders::placeOrderWithFormId("6002", "4", orderForm, threeProducts, QJsonObject{{"11", 0}, {"12", 2}}, false, {"c1", "c2"}, b); },
     "POST", "/api/order/place", {{"itemId", "6002"}, {"data", orderFormText}, {"rev", "4"}, {"pids", "11;12;13"}, {"amounts", "1;2;1"}, {"types", "0,2,0"}, {"codes", "c1,c2"}}, true},
    {"PlaceFromCountsWithTextTypes", [](Block b) { return Orders::placeOrderWithFormId("6002", QString(), orderForm, {{"8003", 3}, {"8004", 1}}, QJsonObject{{"8003", "1"}, {"8004", ""}}, true, b); },
     "POST", "/api/order/place", {{"itemId", "6002"}, {"data", orderFormText}, {"pay", "1"}, {"pids", "8003;8004"}, {"amounts", "3;1"}, {"types", "1,0"}}, true},
    {"PlaceWithoutProducts", [](Block b) { return Orders::placeOrderWithFormId("6002", "4", QVariantMap(), {}, {}, false, {}, b); },
     "POST", "/api/order/place", {{"itemId", "6002"}, {"data", "{}"}, {"rev", "4"}}, true},
    {"Confirm", [](Block b) { return Orders::confirmOrderWithOrderId("5201", judged(b)); }, "POST", "/api/order/confirm", {{"orderId", "5201"}}, true},
    {"Finish", [](Block b) { return Orders::confirmPostWithOrder("5102", judged(b)); }, "POST", "/api/order/finish", {{"orderId", "5102"}}, true},
    {"UseCode", [](Block b) { return Orders::useOrderNum("70005202", b); }, "POST", "/api/order/use", {{"num", "70005202"}}, true},
    {"Order", [](Block b) { return Orders::getOrderWithOrderId("5101", b); }, "GET", "/api/order/order", {{"orderId", "5101"}}},
    {"OrderStatus", [](Block b) { return Orders::getOrderStatus("5101", b); }, "GET", "/api/order/orderStatus", {{"orderId", "5101"}}},
    {"PlacedAllStatuses", [](Block b) { return Orders::getPlacedOrdersWithStatus("", QString(), 20, b); }, "GET", "/api/order/orders", {{"type", "1"}, {"status", ""}, {"size", "20"}}},
    {"PlacedNegativeSize", [](Block b) { return Orders::getPlacedOrdersWithStatus("0", "10", -3, b); }, "GET", "/api/order/orders", {{"type", "1"}, {"status", "0"}, {"offset", "10"}}},
    {"Received", [](Block b) { return Orders::getReceivedOrdersWithStatus("10", QString(), 0, b); }, "GET", "/api/order/orders", {{"type", "0"}, {"status", "10"}}},
    {"GroupStatusZeroIsSent", [](Block b) { return Orders::getGroupOrders("5300", 0, QString(), 0, b); }, "GET", "/api/order/groupOrders", {{"orderId", "5300"}, {"status", "0"}}},
    {"CancelWithoutReason", [](Block b) { return Orders::cancelOrder("5101", QString(), QString(), judged(b)); }, "POST", "/api/order/cancel", {{"orderId", "5101"}}},
    {"CancelWithReason", [](Block b) { return Orders::cancelOrder("5101", "不想买了", "下次再来", judged(b)); }, "POST", "/api/order/cancel", {{"orderId", "5101"}, {"reason", "不想买了"}, {"remark", "下次再来"}}},
    {"CancelReasons", [](Block b) { return Orders::getReasonOfClosingOrder("5101", judged(b)); }, "GET", "/api/order/reasons", {{"orderId", "5101"}}},
    {"RefundApply", [](Block b) { return Orders::applyRefundWithOrder("5103", judged(b)); }, "GET", "/api/refund/apply", {{"orderId", "5103"}}},
    {"RefundConfirm", [](Block b) { return Orders::comfirmRefundWithOrder("5204", judged(b)); }, "GET", "/api/refund/confirm", {{"orderId", "5204"}}},
    {"RefundDeny", [](Block b) { return Orders::denyRefundWithOrder("5204", judged(b)); }, "GET", "/api/refund/deny", {{"orderId", "5204"}}},
    {"RefundComplain", [](Block b) { return Orders::complainRefundWithOrder("5103", "卖家不理睬", judged(b)); }, "GET", "/api/refund/complain", {{"orderId", "5103"}, {"reason", "卖家不理睬"}}},
    {"PhoneCheck", [](Block b) { return Orders::getSMSCheckPhone("13800002001", b); }, "GET", "/api/sms/check", {{"phone", "13800002001"}}},
    {"PaymentChannels", [](Block b) { return Orders::getOnlinePaymentChannelWithCompletionBlock(b); }, "GET", "/api/app/pay", {}},
    {"Alipay", [](Block b) { return Orders::setAlipayWithOrder("5101", b); }, "GET", "/api/order/getPayParams", {{"orderId", "5101"}, {"payMethodId", "101"}}},
    {"WxPay", [](Block b) { return Orders::setWxPayWithOrder("5101", b); }, "GET", "/api/order/getPayParams", {{"orderId", "5101"}, {"payMethodId", "102"}}},
    {"PaymentResult", [](Block b) { return Orders::getPaymentResultWithMethod(102, "5101", b); }, "GET", "/api/order/payResult", {{"orderId", "5101"}, {"payMethodId", "102"}, {"result", "1"}}},
    {"SaveContact", [](Block b) { return Orders::saveContactWithName("小鱼", "城北新村", "13800002002", b); }, "POST", "/api/user/saveContact", {{"name", "小鱼"}, {"address", "城北新村"}, {"phone", "13800002002"}}},
    {"Contact", [](Block b) { return Orders::getContactWithCompletionBlock(b); }, "GET", "/api/user/contact", {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JurvanSDLibraryOrders, CommerceRequestTest, ::testing::ValuesIn(orderRequests),
                         [](const auto &testInfo) { return std::string(testInfo.param.name); });

class JurvanSDLibraryOrdersTest : public CommerceApiTest
{
protected:
    // Converts the "items" of a list reply in the server's order; a reply without them gives an
    // empty list, so tests check sizes before relying on the content.
    QList<std::shared_ptr<JurvanOrder>> ordersOf(const apitest::Completion &reply)
    {
        QList<std::shared_ptr<JurvanOrder>> orders;
        for (const QJsonValue &item : reply.reply[QStringLiteral("items")].toArray())
            orders.append(JurvanOrder::fromDictionary(item));
        return orders;
    }
};

// Placed orders are asked for with an empty status, which is sent as such and returns mixed
// statuses, while the received list is narrowed to status 10.
TEST_F(JurvanSDLibraryOrdersTest, OrderListsHoldOrdersInEveryStatus)
{
    signIn(QStringLiteral("aming"));
    const auto placed = ordersOf(run([](Block b) { return Orders::getPlacedOrdersWithStatus("", QString(), 20, b); }));
    const auto received = ordersOf(run([](Block b) { return Orders::getReceivedOrdersWithStatus("10", QString(), 20, b); }));
    const auto group = ordersOf(run([](Block b) { return Orders::getGroupOrders("5300", 0, QString(), 0, b); }));

    QSet<qint32> statuses;
    // The statuses that must both occur among the placed orders and have a text. Others may turn
    // up as well and are not checked for one.
    const QSet<qint32> named{-1, 0, 1, 3, 10, 11};
    for (const auto &order : placed) {
        statuses.insert(order->status);
        if (named.contains(order->status))
            EXPECT_FALSE(order->textOfStatus().isEmpty()) << order->status;
    }
    // Given a set, contains() tests for a subset, so further statuses don't fail this, but a
    // missing named one does.
    EXPECT_TRUE(statuses.contains(named));
    ASSERT_EQ(received.size(), 2);
    // Shows that the server applied the filter; the size check above keeps this loop from passing
    // on an empty list.
    for (const auto &order : received)
        EXPECT_EQ(order->status, 10);
    EXPECT_EQ(group.size(), 3);
}

// Two reply shapes from one family of calls: the order call answers the record itself at the top
// level, and the status call answers a bare JSON number with no object around it.
TEST_F(JurvanSDLibraryOrdersTest, AnOrderReplyIsTheOrderAndItsStatusABareValue)
{
    signIn(QStringLiteral("aming"));
    const auto order = JurvanOrder::fromDictionary(run([](Block b) { return Orders::getOrderWithOrderId("5101", b); }).reply);
    const auto status = run([](Block b) { return Orders::getOrderStatus("5102", b); });

    ASSERT_TRUE(order);
    EXPECT_EQ(order->item->title, QStringLiteral("溪口早餐铺"));
    EXPECT_EQ(order->productAmount.value(QStringLiteral("8001")), 2);
    // 1550 cents are 15.50, the form in which other tests give amounts to Money::fromText.
    EXPECT_EQ(order->turnover, Money::fromCents(1550));
    EXPECT_FALSE(status.error);
    // Comparing with a QJsonValue fixes the type too: the text "1" would not match.
    EXPECT_EQ(status.reply, QJsonValue(1));
}

// Places an order paid online, then uses its new id to fetch the payment parameters and the
// payment result. The later steps depend on that id, so the test stops if the reply has no order
// or the id is empty.
TEST_F(JurvanSDLibraryOrdersTest, PlacingAnswersTheNewOrderAndPaymentFollows)
{
    signIn(QStringLiteral("aming"));
    const auto placed = run([](Block b) {
        return Orders::placeOrderWithFormId("6002", "4", orderForm, {{"8003", 2}, {"8004", 1}},
                                            QJsonObject{{"8003", 0}, {"8004", 0}}, true, b);
    });
    const auto order = JurvanOrder::fromDictionary(placed.reply);
    ASSERT_TRUE(order);
    ASSERT_FALSE(order->orderId.isEmpty());
    EXPECT_EQ(order->status, 2) << "an order paid online waits for its payment";
    // The new order carries its lines and their sum, as the order pages show it.
    ASSERT_EQ(order->productInfos.size(), 2);
    EXPECT_EQ(order->productInfos[0]->name, QStringLiteral("招牌骨汤面"));
    EXPECT_EQ(order->productAmount.value(QStringLiteral("8003")), 2);
    // The sum covers two of product 8003 and one of 8004, so a turnover that ignored the amounts
    // would not match.
    EXPECT_EQ(order->turnover, Money::fromText(QStringLiteral("65.90")));

    const QString orderId = order->orderId;
    const auto alipay = run([orderId](Block b) { return Orders::setAlipayWithOrder(orderId, b); });
    const auto result = run([orderId](Block b) { return Orders::getPaymentResultWithMethod(101, orderId, b); });
    // The payment parameters come as a list of pairs with the name under "k", not as an object, so
    // the names are collected before one is looked up.
    QStringList keys;
    for (const QJsonValue &pair : alipay.reply[QStringLiteral("queryParams")].toArray())
        keys.append(pair[QStringLiteral("k")].toString());
    EXPECT_TRUE(keys.contains(QStringLiteral("out_trade_no")));
    // A missing code would read as 0 with a plain toInt() and look like success, so the default is
    // -1.
    EXPECT_EQ(result.reply[QStringLiteral("code")].toInt(-1), 0);
}

// A business refusal is a well-formed reply: the error stays empty, and the code and message say
// what happened. Callers that check the error alone would take this for a confirmed order.
TEST_F(JurvanSDLibraryOrdersTest, ARefusalArrivesAsTheReplyWithoutAnError)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto refused = run([](Block b) { return Orders::confirmOrderWithOrderId("5201", judged(b)); });

    EXPECT_FALSE(refused.error);
    EXPECT_EQ(refused.reply[QStringLiteral("code")].toInt(), 1);
    EXPECT_EQ(refused.reply[QStringLiteral("message")].toString(), QStringLiteral("订单状态已变化，无法确认"));
}

// Applies for the same refund three times. The first is accepted, the second is refused because
// the first has already changed the order, and the third meets an injected broken reply. The
// rounds have to stay in this order.
TEST_F(JurvanSDLibraryOrdersTest, TheOrdersLifeHandsItsVerdict)
{
    signIn(QStringLiteral("aming")); // the buyer of order 5103
    // Each round takes its verdict out again, so the list is empty when the next one starts and
    // applyRefund can wait for it to fill.
    QList<ReplyVerdict> verdicts;
    // True once the call has answered exactly once.
    const auto applyRefund = [&verdicts] {
        Orders::applyRefundWithOrder("5103", [&verdicts](const ReplyVerdict &verdict) { verdicts.append(verdict); });
        // The queued tasks run between the wait and the count, so that a second answer would have
        // arrived by the time the size is compared.
        return waitUntil([&verdicts] { return !verdicts.isEmpty(); }) && waitForPostedTasks() && verdicts.size() == 1;
    };

    ASSERT_TRUE(applyRefund());
    EXPECT_TRUE(verdicts.takeFirst().accepted());

    ASSERT_TRUE(applyRefund());
    const ReplyVerdict refused = verdicts.takeFirst();
    EXPECT_FALSE(refused.accepted());
    // The server's own message is preferred; the text passed in serves as a fallback.
    EXPECT_EQ(refused.failureText(QStringLiteral("处理失败")), QStringLiteral("该订单不能申请退款"));

    // Injected after the first two rounds, which need proper replies from the same path.
    server.faults().inject(QStringLiteral("/api/refund/apply"), sample::Fault::of(sample::Fault::Kind::MalformedJson));
    ASSERT_TRUE(applyRefund());
    const ReplyVerdict broken = verdicts.takeFirst();
    EXPECT_FALSE(broken.accepted());
    EXPECT_TRUE(broken.error());
    // A reply that can't be parsed offers no message, so failureText() returns the caller's text.
    EXPECT_EQ(broken.failureText(QStringLiteral("处理失败")), QStringLiteral("处理失败"));
}

// The product id selects the outcome on the server, with one unit ordered each time. The case to
// watch is Unknown: the server accepted the order but named none, so the verdict must claim
// neither success nor refusal.
TEST_F(JurvanSDLibraryOrdersTest, APlacingsVerdictTellsPlacedFromRefusedFromUnknown)
{
    using Kind = OrderPlacementVerdict::Kind;
    signIn(QStringLiteral("aming"));
    const struct
    {
        const char *product;
        Kind kind;
        // What the buyer is told: null when placed, the server's reason when refused, and a fixed
        // failure text when unknown.
        QString message;
    } cases[] = {
        {"8003", Kind::Placed, QString()},
        {"92001", Kind::Refused, "店铺休息中，暂不接单"},
        {"92003", Kind::Refused, "库存不足"},
        {"92002", Kind::Unknown, OrderPlacementVerdict::FailedText}, // accepted, yet no order
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.product);
        // Created anew in each round, so the wait below can't be satisfied by the verdict of the
        // round before.
        std::optional<OrderPlacementVerdict> verdict;
        Orders::placeOrderWithFormId("6002", "4", orderForm, {{c.product, 1}}, {}, false, {},
                                     OrderPlacementVerdict::judging([&verdict](const OrderPlacementVerdict &v) { verdict = v; }));
        ASSERT_TRUE(waitUntil([&verdict] { return verdict.has_value(); }));
        EXPECT_EQ(verdict->kind, c.kind);
        EXPECT_EQ(verdict->message, c.message);
        // Works in both directions: a placed verdict must hold an order with an id, and the other
        // kinds must not.
        EXPECT_EQ(verdict->order && !verdict->order->orderId.isEmpty(), c.kind == Kind::Placed);
    }
}

// Ties a kind of fault on the server to the domain and code that the caller must see.
struct FaultCase
{
    const char *name;
    sample::Fault::Kind kind;
    QString domain;
    int code;
};

// TEST_P needs a fixture with a parameter. Deriving a separate one leaves the plain tests of the
// base fixture to run once each.
class JurvanSDLibraryOrdersFaultTest : public JurvanSDLibraryOrdersTest, public ::testing::WithParamInterface<FaultCase>
{
};

// The fault is set on the placing path before the call is made. The block must then get no reply,
// together with an error whose domain and code match the row.
TEST_P(JurvanSDLibraryOrdersFaultTest, ABrokenReplyArrivesOnceAsTheError)
{
    server.faults().inject(QStringLiteral("/api/order/place"), sample::Fault::of(GetParam().kind));
    const auto failed = run([](Block b) {
        return Orders::placeOrderWithFormId("6002", "4", orderForm, {{"8003", 1}}, {}, false, b);
    });

    // Both null and undefined count as no reply, so callers should not depend on one of them.
    EXPECT_TRUE(failed.reply.isNull() || failed.reply.isUndefined());
    // Stops before the optional is dereferenced below.
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->domain(), GetParam().domain);
    EXPECT_EQ(failed.error->code(), GetParam().code);
}

// The domain tells whether an answer came at all: a server error and malformed JSON did arrive and
// are reported under ResponseDomain, while a dropped connection falls under Domain with the code
// for a lost connection.
INSTANTIATE_TEST_SUITE_P(
    BrokenReplies, JurvanSDLibraryOrdersFaultTest,
    ::testing::Values(
        FaultCase{"ServerError", sample::Fault::Kind::ServerError, WelmURLError::ResponseDomain, WelmURLError::BadServerResponse},
        FaultCase{"MalformedJson", sample::Fault::Kind::MalformedJson, WelmURLError::ResponseDomain, WelmURLError::CannotParseResponse},
        FaultCase{"DroppedConnection", sample::Fault::Kind::DropConnection, WelmURLError::Domain, WelmURLError::NetworkConnectionLost}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

// Each call lacks something it requires: an id, a code, a phone number, an address or the order
// form. It must return null, send nothing, and report error 10002 through the block once control
// is back in the event loop.
TEST_F(JurvanSDLibraryOrdersTest, AMissingRequiredArgumentSendsNothingAndAnswersOnceWithTheError)
{
    // For the form, absent and empty differ: nullopt is refused here, while the request table
    // sends an empty map as "{}".
    const QList<CommerceCall> calls{
        [](Block b) { return Orders::placeOrderWithFormId(QString(), "4", orderForm, "1", "1", "0", QString(), false, b); },
        [](Block b) { return Orders::placeOrderWithFormId("6002", "4", std::nullopt, threeProducts, {}, false, b); },
        [](Block b) { return Orders::confirmOrderWithOrderId(QString(), judged(b)); },
        [](Block b) { return Orders::useOrderNum(QString(), b); },
        [](Block b) { return Orders::getOrderStatus(QString(), b); },
        [](Block b) { return Orders::setWxPayWithOrder(QString(), b); },
        [](Block b) { return Orders::getPaymentResultWithMethod(101, QString(), b); },
        [](Block b) { return Orders::saveContactWithName("小鱼", QString(), "138", b); },
        [](Block b) { return Orders::getSMSCheckPhone(QString(), b); },
    };
    for (const CommerceCall &call : calls) {
        apitest::Completion refused;
        EXPECT_EQ(call(refused.block()), nullptr);
        // Checked before any events are processed, so a block run directly inside the call would
        // be caught. Callers can therefore finish their own setup before the answer comes.
        EXPECT_EQ(refused.calls, 0) << "never inside the call";
        ASSERT_TRUE(refused.waitForCall());
        ASSERT_TRUE(refused.error);
        EXPECT_EQ(refused.error->domain(), JurvanUnsucceedErrorDomain);
        EXPECT_EQ(refused.error->code(), 10002);
    }
    // Gives a request sent by mistake time to reach the server before its log is checked to be
    // empty.
    processEventsFor(50);
    EXPECT_TRUE(server.requests().all().isEmpty());
}

// Sets nothing but the id, which is what the contact card test tells users apart by.
std::shared_ptr<JurvanUser> userWithId(const char *userId)
{
    auto user = std::make_shared<JurvanUser>();
    user->userId = QString::fromLatin1(userId);
    return user;
}

// Saves a card as user 2001, switches to 2002 and back again, and reads the stored card under each
// of them.
TEST_F(JurvanSDLibraryOrdersTest, TheContactCardOnTheDeviceBelongsToOneUser)
{
    auto card = std::make_shared<JurvanUserContact>();
    // Matches the user made current below, so the card is saved by its own owner.
    card->userId = QStringLiteral("2001");
    card->name = QStringLiteral("溪畔阿明");
    card->phone = QStringLiteral("13800002001");

    JurvanSDLibrary::setCurrentUser(userWithId("2001"), false);
    JurvanSDLibrary::saveUserContact(card);
    // The getter's result needs a downcast, which gives null if nothing is stored or the object is
    // of another type; the ASSERT further down catches both.
    const auto stored = std::dynamic_pointer_cast<JurvanUserContact>(JurvanSDLibrary::currentUserContact());
    JurvanSDLibrary::setCurrentUser(userWithId("2002"), false);
    const auto otherUsers = JurvanSDLibrary::currentUserContact();
    // Switching back shows that the card was merely hidden from the other user and not erased by
    // the change.
    JurvanSDLibrary::setCurrentUser(userWithId("2001"), false);
    const auto again = std::dynamic_pointer_cast<JurvanUserContact>(JurvanSDLibrary::currentUserContact());

    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->name, QStringLiteral("溪畔阿明"));
    EXPECT_EQ(stored->phone, QStringLiteral("13800002001"));
    EXPECT_EQ(otherUsers, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->phone, card->phone);
}

// The second user has no saved contact, yet the reply still converts to a record. Code that looks
// for a missing card must check for userId "0" or a null phone, as the pointer is not null.
TEST_F(JurvanSDLibraryOrdersTest, TheServerCardReadsAsTheContactRecord)
{
    signIn(QStringLiteral("xiaoyu"));
    const auto card = JurvanUserContact::fromDictionary(run([](Block b) { return Orders::getContactWithCompletionBlock(b); }).reply);
    // The contact call takes no user id, so signing in again is what makes the next reply belong
    // to someone else.
    signIn(QStringLiteral("xiaobian"));
    const auto none = JurvanUserContact::fromDictionary(run([](Block b) { return Orders::getContactWithCompletionBlock(b); }).reply);

    ASSERT_TRUE(card && none);
    EXPECT_EQ(card->address, QStringLiteral("城北新村3栋2单元"));
    EXPECT_EQ(none->userId, QStringLiteral("0"));
    EXPECT_TRUE(none->phone.isNull());
}

} // namespace
