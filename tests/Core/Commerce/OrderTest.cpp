/*
 * Checks how orders, their product lines and their group-buying details are read from JSON, and
 * which texts, colours and buttons follow from them. Most tests build an order from a JSON literal
 * through one helper and then query it. The button tests also pass an actor, which the returned
 * items keep as the target of their action. Texts, colours and buttons are worked out from the
 * current fields when asked for, so changing a status or payment type on an existing order changes
 * the answers.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "Core/Commerce/CommerceTestSupport.h"
#include "Core/Model/GroupInfo.h"
#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/OrderActor.h"
#include "Core/Model/ProductInfo.h"
#include "support/ScopedScreenRegistrations.h"

using coretest::json;

namespace {

// Returns null when the JSON is refused, so a test that dereferences the result directly relies on
// its literal being a readable order.
std::shared_ptr<JurvanOrder> order(const QByteArray &text)
{
    return JurvanOrder::fromDictionary(json(text));
}

TEST(JurvanOrder, RefusesWhatIsNoOrder)
{
    // An empty object is refused like the non-objects, yet orderId is not required: the button
    // cases below build orders from a status alone.
    for (const char *text : {"{}", "[]", "\"order\"", "null", "3"})
        EXPECT_EQ(order(text), nullptr) << text;
}

TEST(JurvanOrder, ReadsItsFields)
{
    // The literal mixes numbers and strings on purpose. The order id, pay type and order type are
    // converted from either form, while confirmTime given as a string stays invalid. The order
    // number 20240301001 does not fit 32 bits and is kept as text.
    const auto o = order(R"({"orderId": 5, "item": {"itemId": "s", "title": "店"}, "title": "t", "status": 3,
        "createTime": 1500, "confirmTime": "1500", "buyer": {"userId": "u1"}, "data": {"name": "Wang"},
        "statusMessage": "m", "notice": "n", "pay": {"type": "1", "payMethod": 101, "payStatusMessage": "ok",
        "result": 1}, "reason": "r", "sellerMemo": "s", "type": "2", "num": 20240301001,
        "group": {"minAmount": 3}, "turnover": "99.9", "discount": 0.1})");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->orderId, QStringLiteral("5"));
    // ASSERT stops the test here, since the next check reads through the pointer.
    ASSERT_NE(o->item, nullptr);
    EXPECT_EQ(o->item->title, QStringLiteral("店"));
    EXPECT_EQ(o->status, 3);
    EXPECT_EQ(o->createTime, QDateTime::fromMSecsSinceEpoch(1500, QTimeZone::utc()));
    EXPECT_FALSE(o->confirmTime.isValid());
    EXPECT_NE(o->buyer, nullptr);
    EXPECT_TRUE(o->onlinePay);
    EXPECT_TRUE(o->paid);
    EXPECT_EQ(o->textOfPaymentType(), QStringLiteral("在线支付：支付宝"));
    EXPECT_EQ(o->payStatusMessage, QStringLiteral("ok"));
    EXPECT_EQ(o->type, 2);
    EXPECT_EQ(o->orderNum, QStringLiteral("20240301001"));
    ASSERT_NE(o->groupInfo, nullptr);
    EXPECT_EQ(o->groupInfo->minAmount, 3);
    // Turnover comes from a string and discount from a number, yet both end up as exact cents:
    // 9990 - 10 = 9980.
    EXPECT_EQ((o->turnover - o->discount).toText(), QStringLiteral("99.80"));
}

TEST(JurvanOrder, TimesOnlyWhenPositiveNumbers)
{
    // Zero, negative, quoted, null and out-of-range values all leave the time invalid, so callers
    // can test isValid() instead of meeting a date in 1970.
    for (const char *value : {"0", "-5", "\"1500\"", "null", "1e300"}) {
        const auto o = order(QByteArray(R"({"orderId": 1, "createTime": )") + value + "}");
        EXPECT_FALSE(o->createTime.isValid()) << value;
    }
}

TEST(JurvanOrder, PaymentWithoutPayDictionary)
{
    // A pay value that is not an object counts as no payment data: the flags stay false and the
    // type stays 0, which reads as cash on delivery.
    const auto o = order(R"({"orderId": 1, "pay": "online"})");
    EXPECT_FALSE(o->onlinePay);
    EXPECT_FALSE(o->paid);
    EXPECT_EQ(o->paymentType, 0);
    EXPECT_EQ(o->textOfPaymentType(), QStringLiteral("货到付款"));
    o->paymentType = 102;
    EXPECT_EQ(o->textOfPaymentType(), QStringLiteral("在线支付：微信支付"));
    // An unknown payment type gives a null string, not an empty one.
    o->paymentType = 7;
    EXPECT_TRUE(o->textOfPaymentType().isNull());
}

// The status is raw JSON pasted into the order, so a case can pass a number or, with its own
// quotes, a string.
struct StatusCase {
    const char *status;
    const char *text;
    ThemedColor color;
};

void PrintTo(const StatusCase &c, std::ostream *os)
{
    commercetest::printLabel(c.status, os);
}

class OrderStatus : public testing::TestWithParam<StatusCase>
{
};

TEST_P(OrderStatus, HasItsTextAndColour)
{
    const auto o = order(QByteArray(R"({"orderId": 1, "status": )") + GetParam().status + "}");
    EXPECT_EQ(o->textOfStatus(), QString::fromUtf8(GetParam().text)) << GetParam().status;
    // QString treats null and empty as equal, so the comparison above cannot tell them apart. This
    // check demands a non-null string even for statuses without a text.
    EXPECT_FALSE(o->textOfStatus().isNull());
    EXPECT_EQ(o->colorOfStatus(), GetParam().color) << GetParam().status;
}

// These colours are copied into the button constants further down. Namespace-scope objects in one
// source file are initialized from top to bottom, so they must stay above those buttons.
const ThemedColor alertRed = ThemedColor::fixed(231, 76, 60);
const ThemedColor skinA = ThemedColor::skin(QStringLiteral("a"));
const ThemedColor skinE = ThemedColor::skin(QStringLiteral("e"));
const ThemedColor orange = ThemedColor::fixed(249, 135, 0);

// A quoted "3" is not taken as status 3 but falls back to the text and colour of status 0.
// Unlisted numbers, including one too large for 32 bits, give an empty text and a clear colour.
INSTANTIATE_TEST_SUITE_P(
    Statuses, OrderStatus,
    testing::Values(StatusCase{"-1", "已删除", alertRed}, StatusCase{"0", "未确认", alertRed},
                    StatusCase{"1", "买家已确认", ThemedColor::fixed(46, 204, 113)}, StatusCase{"2", "", ThemedColor::clear()},
                    StatusCase{"3", "已在线支付", skinA}, StatusCase{"\"3\"", "未确认", alertRed},
                    StatusCase{"10", "卖家已确认", skinA}, StatusCase{"11", "交易已完成", skinA},
                    StatusCase{"14", "", ThemedColor::clear()}, StatusCase{"10003", "", ThemedColor::clear()},
                    StatusCase{"99999999999", "", ThemedColor::clear()}));

// Records the actions it receives, by title.
class RecordingActor : public OrderActor
{
public:
    // Holds entries such as "close:关闭订单" in the order of the calls. Actions without an override
    // here go to the base class and leave no entry.
    QStringList calls;
    void closeButtonTapped(const OrderActionItem &sender) override { calls << "close:" + sender.title; }
    void cancelButtonTapped(const OrderActionItem &sender) override { calls << "cancel:" + sender.title; }
};

using Action = OrderActionItem::Action;

// The expected look and effect of one button; the action is a pointer to the OrderActor method
// that the tap should call.
struct Button {
    const char *title;
    ThemedColor color;
    Action action;
};

// One order, the side looking at it, and the buttons expected from left to right of the list; an
// empty vector means that no button is offered.
struct ActionCase {
    const char *order;
    bool seller;
    std::vector<Button> buttons;
};

void PrintTo(const ActionCase &c, std::ostream *os)
{
    commercetest::printLabel(c.order, os);
}

class OrderActions : public testing::TestWithParam<ActionCase>
{
};

TEST_P(OrderActions, OfferTheButtonsOfTheStatus)
{
    // The items hold a plain pointer to the actor, so it is declared before them and outlives
    // them.
    RecordingActor actor;
    const auto o = order(GetParam().order);
    ASSERT_NE(o, nullptr);
    const QList<OrderActionItem> items =
        GetParam().seller ? o->statusItemsForSellerActor(&actor) : o->statusItemsForBuyerActor(&actor);
    const auto &expected = GetParam().buttons;
    // The loop indexes both lists by the expected size, so a mismatch has to end the test before
    // it.
    ASSERT_EQ(items.size(), qsizetype(expected.size())) << GetParam().order;
    for (size_t i = 0; i < expected.size(); ++i) {
        const OrderActionItem &item = items.at(i);
        EXPECT_EQ(item.title, QString::fromUtf8(expected[i].title)) << GetParam().order;
        EXPECT_EQ(item.tintColor, expected[i].color) << expected[i].title;
        EXPECT_TRUE(item.action == expected[i].action) << expected[i].title;
        EXPECT_EQ(item.target, &actor);
        // Width 0 marks the plain list; the bottom bar variants carry a fixed width instead.
        EXPECT_EQ(item.width, 0.0);
    }
}

const Button close{"关闭订单", skinA, &OrderActor::closeButtonTapped};
const Button confirm{"确认订单", orange, &OrderActor::confirmButtonTapped};
const Button cancel{"取消订单", skinA, &OrderActor::cancelButtonTapped};
const Button checkReview{"查看评价", skinA, &OrderActor::checkReviewButtonTapped};
// White is the tint of the title here; the orange of this button is its background, which a
// separate test checks.
const Button share{"分享获免单", ThemedColor::fixed(Qt::white), &OrderActor::shareButtonTapped};

// Confirming is offered for status 0 or 3 unless data.action reads as false: 0 and "false" remove
// it, while " +1", "true" or a missing key keep it. In status 1 the payment decides: paid online
// gives a refund button that calls the cancel action, online but unpaid gives nothing, and an
// order without online payment can be closed. A share discount adds nothing for the seller.
INSTANTIATE_TEST_SUITE_P(
    Seller, OrderActions,
    testing::Values(
        ActionCase{R"({"status": 0})", true, {close, confirm}},
        ActionCase{R"({"status": 0, "data": {"action": 0}})", true, {close}},
        ActionCase{R"({"status": 3, "data": {"action": "false"}})", true, {close}},
        ActionCase{R"({"status": 3, "data": {"action": "true"}})", true, {close, confirm}},
        ActionCase{R"({"status": 0, "data": {"action": " +1"}})", true, {close, confirm}},
        ActionCase{R"({"status": 1, "pay": {"type": 1, "result": 1}})", true,
                   {{"退款给用户", skinE, &OrderActor::cancelButtonTapped}}},
        ActionCase{R"({"status": 1, "pay": {"type": 1, "result": 0}})", true, {}},
        ActionCase{R"({"status": 1})", true, {close}},
        ActionCase{R"({"status": 15})", true, {checkReview}},
        ActionCase{R"({"status": 20})", true,
                   {{"拒绝退款", skinA, &OrderActor::refuseButtonTapped}, {"退款", skinE, &OrderActor::refundButtonTapped}}},
        ActionCase{R"({"status": 10003})", true, {close}},
        ActionCase{R"({"status": -1})", true, {}}, ActionCase{R"({"status": 2})", true, {}},
        ActionCase{R"({"status": 14, "pay": {"type": 1}})", true, {}},
        ActionCase{R"({"status": 22, "data": {"shareDiscount": 1}})", true, {}}));

// A non-zero shareDiscount puts the share button in front, even for status -1, which has no other
// button; "0" does not. For status 1, online payment selects refund and confirm-receipt, otherwise
// revert and finish. Status 14 offers a review only when the order was paid online.
INSTANTIATE_TEST_SUITE_P(
    Buyer, OrderActions,
    testing::Values(
        ActionCase{R"({"status": 0})", false, {cancel}},
        ActionCase{R"({"status": 0, "data": {"shareDiscount": "2"}})", false, {share, cancel}},
        ActionCase{R"({"status": -1, "data": {"shareDiscount": 1}})", false, {share}},
        ActionCase{R"({"status": 0, "data": {"shareDiscount": "0"}})", false, {cancel}},
        ActionCase{R"({"status": 1, "pay": {"type": 1}})", false,
                   {{"申请退款", skinE, &OrderActor::refundButtonTapped},
                    {"确认收货", orange, &OrderActor::confirmPayButtonTapped}}},
        ActionCase{R"({"status": 1})", false,
                   {{"申请退单", skinE, &OrderActor::revertButtonTapped},
                    {"确认完成", orange, &OrderActor::finishButtonTapped}}},
        ActionCase{R"({"status": 2})", false, {cancel, {"继续付款", orange, &OrderActor::continueButtonTapped}}},
        ActionCase{R"({"status": 3})", false, {cancel}},
        ActionCase{R"({"status": 14, "pay": {"type": "1"}})", false,
                   {{"评价订单", skinA, &OrderActor::requestReviewButtonTapped}}},
        ActionCase{R"({"status": 14})", false, {}}, ActionCase{R"({"status": 15})", false, {checkReview}},
        ActionCase{R"({"status": 22})", false, {{"申诉", skinE, &OrderActor::complainButtonTapped}}},
        ActionCase{R"({"status": 10003})", false, {cancel}}, ActionCase{R"({"status": 20})", false, {}},
        ActionCase{R"({"status": -1})", false, {}}, ActionCase{R"({"status": 10})", false, {}}));

TEST(JurvanOrder, ShareButtonIsASolidOrangeBlock)
{
    RecordingActor actor;
    // The order is a temporary that is gone after this statement, while the returned items are
    // still read below.
    const auto items = order(R"({"status": 0, "data": {"shareDiscount": 1}})")->statusItemsForBuyerActor(&actor);
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.first().solidBackgroundColor, QColor(249, 135, 0));
    // The cancel button comes last and has no background at all, which is different from having a
    // transparent one.
    EXPECT_FALSE(items.last().solidBackgroundColor.has_value());
}

TEST(JurvanOrder, ButtonsSendTheirActionToTheActor)
{
    RecordingActor actor;
    // Paid online in status 1, so the seller gets a single button, the refund that arrives as a
    // cancel call.
    const auto o = order(R"({"status": 1, "pay": {"type": 1, "result": 1}})");
    for (const OrderActionItem &item : o->statusItemsForSellerActor(&actor))
        item.trigger();
    // The next list is built from the new status and offers close and confirm, adding one more
    // recorded entry.
    o->status = 0;
    for (const OrderActionItem &item : o->statusItemsForSellerActor(&actor))
        item.trigger(); // the confirmation goes to the default, which does nothing
    EXPECT_EQ(actor.calls, (QStringList{QStringLiteral("cancel:退款给用户"), QStringLiteral("close:关闭订单")}));
    // An item that was given neither target nor action must survive being triggered.
    OrderActionItem orphan;
    orphan.trigger();
}

TEST(JurvanOrder, BottomBarItemsAreTheSameButtons110Wide)
{
    RecordingActor actor;
    const auto o = order(R"({"status": 20, "data": {"shareDiscount": 1}})");
    for (const bool seller : {true, false}) {
        const auto plain = seller ? o->statusItemsForSellerActor(&actor) : o->statusItemsForBuyerActor(&actor);
        const auto bottom = seller ? o->statusBottomItemsForSellerActor(&actor) : o->statusBottomItemsForBuyerActor(&actor);
        // Equal sizes are required before indexing, because the loop reads plain with the index of
        // bottom.
        ASSERT_EQ(bottom.size(), plain.size());
        for (qsizetype i = 0; i < bottom.size(); ++i) {
            EXPECT_EQ(bottom.at(i).title, plain.at(i).title);
            EXPECT_EQ(bottom.at(i).width, 110.0);
        }
    }
}

TEST(JurvanOrder, ValuesTakenFromTheData)
{
    // Flags and numbers are accepted as strings or numbers: "1" is true, 0 is false, an empty
    // shareDiscount is false, and "3" becomes 3. The share code 42 turns into text.
    const auto o = order(R"({"orderId": 1, "data": {"self": "1", "toHome": 0, "fetchAddress": "门口",
        "shareDiscount": "", "shareCode": 42, "shareUrl": "u", "groupStatus": "3", "tel": 139, "addr": ["x"]}})");
    EXPECT_TRUE(o->selfFetch());
    EXPECT_FALSE(o->toHome());
    EXPECT_EQ(o->fetchAddress(), QStringLiteral("门口"));
    EXPECT_FALSE(o->shareDiscount());
    EXPECT_EQ(o->shareCode(), QStringLiteral("42"));
    EXPECT_EQ(o->shareURL(), QStringLiteral("u"));
    EXPECT_TRUE(o->shareName().isNull());
    EXPECT_EQ(o->groupStatus(), 3);
    // The data has no action key, and a missing key means that the order may be confirmed.
    EXPECT_TRUE(o->isConfirmable());
    // Phone and address are handed out as raw JSON values, so a number stays a number and an array
    // stays an array; callers must handle the type.
    EXPECT_EQ(o->buyerPhone(), QJsonValue(139));
    EXPECT_TRUE(o->buyerAddress().isArray());
    EXPECT_FALSE(o->containsBuyerNameData());

    // Data that is not an object behaves like empty data: lookups are undefined, flags take their
    // defaults and there are no rows.
    const auto noData = order(R"({"orderId": 1, "data": "x"})");
    EXPECT_FALSE(noData->selfFetch());
    EXPECT_TRUE(noData->isConfirmable());
    EXPECT_TRUE(noData->dataValueForKey(QStringLiteral("tel")).isUndefined());
    EXPECT_TRUE(noData->sortedDataKeys().isEmpty());
}

TEST(JurvanOrder, FormRowsListFilledKeysNameFirst)
{
    // An empty string, null and an empty object count as unfilled and get no row. The name must
    // come first although it is third in the literal; the order of the remaining keys is not
    // checked here.
    const auto o = order(R"({"orderId": 1, "data": {"tel": "", "addr": "路1号", "name": "Wang", "age": 3,
        "memo": null, "qq": {}}})");
    const QStringList keys = o->sortedDataKeys();
    EXPECT_EQ(keys.first(), QStringLiteral("name"));
    EXPECT_TRUE(keys.contains(QStringLiteral("addr")));
    EXPECT_TRUE(keys.contains(QStringLiteral("age")));
    EXPECT_FALSE(keys.contains(QStringLiteral("tel")));
    EXPECT_FALSE(keys.contains(QStringLiteral("memo")));
    EXPECT_FALSE(keys.contains(QStringLiteral("qq")));
    EXPECT_TRUE(o->containsBuyerNameData());
}

TEST(JurvanOrder, FormLabelsAndAccessories)
{
    // One row per form key; a key without a known label, such as age, still has to return
    // accessory 0.
    const struct {
        const char *key;
        const char *label; // nullptr: none
        qint32 accessory;
    } cases[] = {{"name", "用户名", 103}, {"tel", "联系电话", 104}, {"qq", "QQ", 0},        {"email", "Email", 0},
                 {"addr", "地址", 0},     {"memo", "买家留言", 0},  {"weixin", "微信", 0}, {"age", nullptr, 0}};
    for (const auto &c : cases) {
        const QString label = JurvanOrder::hintTextForKey(QString::fromUtf8(c.key));
        if (c.label) {
            EXPECT_EQ(label, QString::fromUtf8(c.label));
        } else {
            // A missing label must be null, which a comparison with an empty string would not
            // prove.
            EXPECT_TRUE(label.isNull()) << c.key;
        }
        EXPECT_EQ(JurvanOrder::accessoryTypeForKey(QString::fromUtf8(c.key)), c.accessory) << c.key;
    }
    EXPECT_EQ(JurvanOrder::hintTextOfAddr(), QStringLiteral("地址"));
    EXPECT_EQ(JurvanOrder::accessoryTypeOfPhone(), 104);
}

TEST(JurvanOrder, ProductLinesAndQuantities)
{
    // Three of the seven entries survive, those with ids 11, 12 and 13. Entries with no id, a
    // non-object, or an array as id are dropped.
    const auto o = order(R"({"orderId": 1, "products": [{"id": 11, "num": 2, "name": "a"}, {"num": 3}, {},
        "junk", {"id": "12", "num": 0}, {"id": 13, "num": "-1"}, {"id": [1], "num": 1}]})");
    ASSERT_EQ(o->productInfos.size(), 3);
    EXPECT_EQ(o->productAmount.value(QStringLiteral("11")), 2);
    EXPECT_EQ(o->productAmount.size(), 3);
    // Quantities of 0 and -1 are stored in productAmount but filtered out here, so product 11 with
    // quantity 2 is the one line left.
    const auto ordered = o->amountedProductInfos();
    ASSERT_EQ(ordered.size(), 1);
    EXPECT_EQ(ordered.first()->name, QStringLiteral("a"));
    EXPECT_EQ(o->productInfoAtIndex(2)->productId, QStringLiteral("13"));
    // The valid indexes are 0 to 2; outside them the lookup returns null on both sides instead of
    // reading past the list.
    EXPECT_EQ(o->productInfoAtIndex(3), nullptr);
    EXPECT_EQ(o->productInfoAtIndex(-1), nullptr);

    const auto none = order(R"({"orderId": 1, "products": []})");
    EXPECT_TRUE(none->productInfos.isEmpty());
    EXPECT_TRUE(none->amountedProductInfos().isEmpty());
}

TEST(ProductInfo, ReadsALine)
{
    // The image text is split at semicolons and image() returns the first part. The price stays
    // text, while the quantity "2" becomes a number.
    const auto line = ProductInfo::fromDictionary(json(R"({"id": 3, "image": "a;b", "price": 12.5, "total": "25",
        "num": "2", "type": 2, "discount": {"rate": 0.9}})"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->images, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(line->image(), QStringLiteral("a"));
    EXPECT_EQ(line->price, QStringLiteral("12.5"));
    EXPECT_EQ(line->num, 2);
    EXPECT_TRUE(line->discountInfo.isObject());
    // An empty image text must give an empty list, not a list with one empty entry, and then
    // image() is null.
    const auto bare = ProductInfo::fromDictionary(json(R"({"image": ""})"));
    EXPECT_TRUE(bare->images.isEmpty());
    EXPECT_TRUE(bare->image().isNull());
}

TEST(ProductInfo, OpensThePageOfItsType)
{
    const QString page = QStringLiteral("BuyerGroupProductDetailViewController");
    // The factory below writes here by reference. Being declared before the registrations, the
    // string is destroyed after them.
    QString openedId;
    ScopedScreenRegistrations registrations;
    registrations.registerClass(page, [&openedId](const ScreenRequest &request) {
        openedId = request.argument;
        return std::make_unique<QObject>();
    });
    const auto group = ProductInfo::fromDictionary(json(R"({"id": 3, "type": 2})"));
    const auto unknown = ProductInfo::fromDictionary(json(R"({"id": 4, "type": 7})"));
    EXPECT_NE(group->productControllerWithShop(nullptr), nullptr);
    EXPECT_EQ(unknown->productControllerWithShop(nullptr), nullptr);
    // Still "3" after both calls, so the product of unknown type 7 opened no page; otherwise its
    // id 4 would have replaced it.
    EXPECT_EQ(openedId, QStringLiteral("3"));
}

TEST(GroupInfo, DatesInWholeSecondsAndRows)
{
    // Times are in milliseconds and may be strings here, unlike those of an order: 1999 and 1000
    // both fall in second 1.
    const auto info = GroupInfo::fromDictionary(json(R"({"startTime": "1999", "closeTime": 1000,
        "minAmount": "5", "sellAmount": 2, "notice": "快"})"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->startTime.toSecsSinceEpoch(), 1);
    EXPECT_EQ(info->closeTime.toSecsSinceEpoch(), 1);
    // Keys and values are parallel lists matched by index. The notice row has an empty label but
    // keeps its place, so index 4 of the values is the notice.
    EXPECT_EQ(info->keys(), (QStringList{QStringLiteral("开始时间："), QStringLiteral("结束时间："),
                                         QStringLiteral("起团量："), QStringLiteral("参团量："), QStringLiteral("")}));
    EXPECT_EQ(info->values().at(2), QStringLiteral("5"));
    EXPECT_EQ(info->values().at(4), QStringLiteral("快"));

    // An empty time and one too large for 64 bits both stay invalid.
    const auto bare = GroupInfo::fromDictionary(json(R"({"startTime": "", "closeTime": "99999999999999999999999"})"));
    EXPECT_FALSE(bare->startTime.isValid());
    EXPECT_FALSE(bare->closeTime.isValid());
    EXPECT_EQ(bare->startTimePair().second, QStringLiteral(""));
    // The row count does not shrink when data is missing; absent values become empty text, keeping
    // the two lists aligned.
    EXPECT_EQ(bare->values().size(), 5);
    EXPECT_EQ(bare->noticePair().second, QStringLiteral(""));
}

} // namespace
