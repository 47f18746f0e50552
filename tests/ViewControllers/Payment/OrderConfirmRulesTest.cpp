/*
 * Checks the rules of the order confirmation step one class at a time, with no screen and no
 * server. Products and chosen counts become order lines, which give a failure text, the counts to
 * send and the turnover; other tests cover the entry checks, the payment and delivery choices, the
 * order fields, the phone code and the row height. PlacedOrderSearch is used in two steps:
 * before() notes the newest order ahead of placing, and search() looks for the new one on a page
 * fetched later. Most cases sit in tables whose rows differ in the one condition that decides the
 * result.
 */
#include "ViewControllers/Payment/ConfirmChoices.h"
#include "ViewControllers/Payment/OnlinePaymentOffer.h"
#include "ViewControllers/Payment/OrderConfirmChecks.h"
#include "ViewControllers/Payment/OrderConfirmTotals.h"
#include "ViewControllers/Payment/OrderPlacement.h"
#include "ViewControllers/Payment/OrderQuantities.h"
#include "ViewControllers/Payment/PaymentCheckedTableViewCell.h"
#include "ViewControllers/Payment/PhoneCodeCheck.h"
#include "Core/API/Commerce/PlacedOrderSearch.h"

#include "Core/API/Commerce/OrderPageReply.h"
#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanOrder.h"
#include "Platform/Foundation/Error.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Tables/JurvanRow.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

// Makes the class that fits the type: GroupProduct for 2, FlashSaleProduct for 1, the base class
// otherwise. The given price goes to the field the product sells at, groupPrice for the two timed
// kinds.
std::shared_ptr<JurvanProduct> product(const char *id, qint64 priceCents, qint32 type = 0)
{
    std::shared_ptr<JurvanProduct> made;
    if (type == 2) {
        auto group = std::make_shared<GroupProduct>();
        group->groupPrice = Money::fromCents(priceCents);
        made = group;
    } else if (type == 1) {
        auto flash = std::make_shared<FlashSaleProduct>();
        flash->groupPrice = Money::fromCents(priceCents);
        made = flash;
    } else {
        made = std::make_shared<JurvanProduct>();
    }
    made->productId = QString::fromLatin1(id);
    made->type = type;
    // A timed product's own price is far off, so that a sum taking it shows.
    made->price = type == 0 ? Money::fromCents(priceCents) : Money::fromCents(99999);
    // The stock cases below rest on this 100.
    made->stock = 100;
    return made;
}

TEST(OrderConfirmTotals, TurnoverIsExactAndCountsOnlyChosenProductsAtTheirSellingPrice)
{
    // Ten lines of 0.10 and 0.20 sum to exactly 3.00 in cents, where float yuan drift.
    OrderQuantities::Products products;
    // The counts are keyed by product id. Five products at 10 cents and five at 20 make 150, and
    // two of each make 300.
    QVariantMap counts;
    for (int i = 0; i < 10; ++i) {
        const QByteArray id = QByteArray::number(100 + i);
        products << product(id.constData(), i % 2 ? 20 : 10);
        counts.insert(QString::fromLatin1(id), 2);
    }
    EXPECT_EQ(OrderConfirmTotals::turnover(OrderQuantities::lines(products, counts)), Money::fromCents(300));

    // Flash-sale and group products sell at their group price; count 0 and unknown ids are out;
    // a count given as text counts.
    const OrderQuantities::Products mixed = {product("1", 1250), product("2", 1990, 1), product("3", 3000, 2),
                                             product("4", 500)};
    // 3 × 12.50 + 2 × 19.90 + 1 × 30.00 = 107.30. Product 4 has count 0, and id 9 matches no
    // product.
    const QVariantMap chosen = {{"1", 3}, {"2", "2"}, {"3", 1}, {"4", 0}, {"9", 5}};
    EXPECT_EQ(OrderConfirmTotals::turnover(OrderQuantities::lines(mixed, chosen)),
              Money::fromCents(3 * 1250 + 2 * 1990 + 3000));
    // Takes the second amount off the first: 107.30 less 5.00 is 102.30.
    EXPECT_EQ(OrderConfirmTotals::total(Money::fromCents(10730), Money::fromCents(500)), Money::fromCents(10230));
}

TEST(OrderQuantities, ACountTheProductDoesNotAllowIsNamedAndNeverSentWhileTheTotalCountsWhatIsSent)
{
    // The cast works because type 1 is made as a FlashSaleProduct; the limit of 2 is a field of
    // that class.
    auto limited = std::dynamic_pointer_cast<FlashSaleProduct>(product("2", 1990, 1));
    limited->groupLimit = 2;
    limited->name = QStringLiteral("限时抢购");
    auto plain = product("1", 1250);
    plain->name = QStringLiteral("骨汤面");
    const OrderQuantities::Products products = {plain, limited};
    // One count of the plain product varies while the limited one stays at an allowed 2, so any
    // failure comes from the first. The stock limit is inclusive: 100 passes and 101 does not. 2.5
    // is refused, not rounded. 3000000000 does not fit 32 bits and would wrap to a negative
    // number, so it must be compared with the stock before it is narrowed.
    struct Case {
        QVariant plainCount;
        QString failure; // null: every count allowed
    } cases[] = {
        {3, QString()},
        {"3", QString()},
        {-3, "商品数量有误: 骨汤面"},
        {"-3", "商品数量有误: 骨汤面"},
        {2.5, "商品数量有误: 骨汤面"},
        {"三", "商品数量有误: 骨汤面"},
        {qint64(3000000000), "商品库存不足,剩余100件: 骨汤面"},
        {"3000000000", "商品库存不足,剩余100件: 骨汤面"},
        {101, "商品库存不足,剩余100件: 骨汤面"},
        {100, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.plainCount.toString().toStdString());
        const auto lines = OrderQuantities::lines(products, {{"1", c.plainCount}, {"2", 2}});
        // failure() is null when every line is allowed, which is what the null texts in the table
        // stand for.
        EXPECT_EQ(OrderQuantities::failure(lines), c.failure);
        // A line that is not allowed is left out, while the other line keeps its 2. A caller
        // therefore has to look at failure() before sending, or the order would lack a product.
        const QMap<QString, qint32> sent = OrderQuantities::allowedCounts(lines);
        EXPECT_EQ(sent.contains("1"), c.failure.isNull()) << "a count the product does not allow never leaves";
        EXPECT_EQ(sent.value("2"), 2);
        // The total is what the sent counts cost, never a count wrapped or dropped apart from them.
        if (c.failure.isNull())
            EXPECT_EQ(OrderConfirmTotals::turnover(lines), Money::fromCents(1250).times(sent.value("1")) + Money::fromCents(3980));
    }
    // Three is well within the stock of 100 but above the purchase limit of 2, so the text names
    // the limit.
    const auto overLimit = OrderQuantities::lines(products, {{"1", 1}, {"2", 3}});
    EXPECT_EQ(OrderQuantities::failure(overLimit), QStringLiteral("限购商品最多购买2件: 限时抢购"));
    EXPECT_TRUE(OrderQuantities::lines(products, {{"1", 0}}).isEmpty()) << "a product chosen 0 times is no line";
}

TEST(OrderConfirmChecks, TheFirstFailingTestNamesTheToast)
{
    // Each row mends the fault of an earlier one. The first lacks both phone and address and is
    // told about the phone. The third and fourth have no payment way set and differ in the third
    // value, which turns the general text into the group one. The last two show that one payment
    // way is enough, though a group order needs the online one.
    struct Case {
        OrderConfirmChecks::Entries entries;
        QString expected;
    } cases[] = {
        {{"", "", false, true, true}, OrderConfirmChecks::NoPhoneText},
        {{"138", "", false, true, true}, OrderConfirmChecks::NoAddressText},
        {{"138", "城南", true, false, false}, OrderConfirmChecks::GroupNeedsOnlineText},
        {{"138", "城南", false, false, false}, OrderConfirmChecks::NoPaymentWayText},
        {{"138", "城南", false, false, true}, QString()},
        {{"138", "城南", true, true, false}, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(OrderConfirmChecks::failure(c.entries), c.expected) << c.expected.toStdString();
}

TEST(OnlinePaymentOffer, ConfigurationThenShopThenAUsableAppDecideTheOnlineRow)
{
    // The first false value decides, even when everything after it is true. The last two values
    // are alternatives: either one makes the row usable. The client answer is empty while an
    // earlier refusal decides, which is different from false, where the apps were considered and
    // none was there.
    struct Case {
        OnlinePaymentOffer::Situation situation;
        QString suffix;
        bool greyed;
        std::optional<bool> client;
    } cases[] = {
        {{false, true, true, true}, OnlinePaymentOffer::AppRefusesSuffix, true, std::nullopt},
        {{true, false, true, true}, OnlinePaymentOffer::ShopRefusesSuffix, true, std::nullopt},
        {{true, true, false, false}, OnlinePaymentOffer::NoClientSuffix, true, false},
        {{true, true, true, false}, QString(), false, true},
        {{true, true, false, true}, QString(), false, true},
    };
    for (const Case &c : cases) {
        const OnlinePaymentOffer offer = OnlinePaymentOffer::of(c.situation);
        EXPECT_EQ(offer.suffix, c.suffix);
        EXPECT_EQ(offer.greyed, c.greyed);
        EXPECT_EQ(offer.hasPaymentClient, c.client);
    }
}

TEST(ConfirmChoices, ABuyersOwnChoiceSurvivesRebuildsWhileItIsStillOffered)
{
    ConfirmChoices choices;
    // Nothing has been chosen yet, so the defaults apply.
    choices.applyPaymentDefault(true, true);
    choices.applyDeliveryDefault(true, true);
    EXPECT_TRUE(choices.isPayOnline()) << "online when usable";
    EXPECT_TRUE(choices.isSellerDelivery()) << "seller delivery when offered";

    // From here on the buyer has made a choice, and applying the same defaults again must not undo
    // it.
    choices.choosePayOnline(false);
    choices.chooseSellerDelivery(false);
    choices.applyPaymentDefault(true, true); // the rebuild after a phone check or a code
    choices.applyDeliveryDefault(true, true);
    EXPECT_FALSE(choices.isPayOnline());
    EXPECT_FALSE(choices.isSellerDelivery());

    // The second flag is now false, so the chosen cash is gone and the choice moves to online.
    choices.applyPaymentDefault(true, false); // cash no longer offered
    EXPECT_TRUE(choices.isPayOnline());

    // A fresh object, so that the earlier choices have no part in the result. Seller delivery is
    // not offered here, which leaves self pickup.
    ConfirmChoices selfOnly;
    selfOnly.applyDeliveryDefault(false, true);
    EXPECT_FALSE(selfOnly.isSellerDelivery());
}

TEST(OrderPlacement, TheOrderInfoCarriesExactlyOneDeliveryKeyAndKeepsNilApartFromEmpty)
{
    // A null memo leaves the key out, while the empty memo below is sent as an empty text. Whole
    // maps are compared, so an extra key, such as both delivery keys at once, would fail.
    const QVariantMap seller = OrderPlacement::orderInfo("13800002001", "城南", QString(), true);
    EXPECT_EQ(seller, (QVariantMap{{"tel", "13800002001"}, {"addr", "城南"}, {"toHome", "1"}}));
    const QVariantMap self = OrderPlacement::orderInfo("13800002001", "城南", QStringLiteral(""), false);
    EXPECT_EQ(self, (QVariantMap{{"tel", "13800002001"}, {"addr", "城南"}, {"memo", ""}, {"self", "1"}}));

    // Product ids are the keys and their types the values, with the ordinary type 0 written out
    // too.
    EXPECT_EQ(OrderPlacement::productTypes({product("1", 100), product("2", 100, 2)}),
              (QJsonObject{{"1", 0}, {"2", 2}}));
    // No code gives an empty list, not a list with one empty entry.
    EXPECT_TRUE(OrderPlacement::codes(QString()).isEmpty());
    EXPECT_EQ(OrderPlacement::codes("YX8006"), QStringList{"YX8006"});
}

// Covers finding out, from a later page of orders, whether an order really was placed. An older
// order with the same products must not be taken for the new one.
TEST(PlacedOrderSearch, FindsTheNewestOrderOfTheShopWithTheSameProductsListedAboveTheNewestOfBefore)
{
    const qint64 then = 1700000000000; // the server's time of the newest order of before
    const auto orderJson = [](const char *id, const char *shop, qint64 createdMs, QJsonArray products) {
        return QJsonObject{{"orderId", id}, {"item", QJsonObject{{"itemId", shop}}}, {"createTime", createdMs},
                           {"products", products}};
    };
    // The ids are numbers here but texts in the counts given to before(), so the search has to
    // match them across types.
    const QJsonArray same{QJsonObject{{"id", 8003}, {"num", 2}}, QJsonObject{{"id", 8011}, {"num", 1}}};
    const auto page = [](QJsonArray items) {
        return OrderPageReply::fromReply(QJsonObject{{"code", 0}, {"items", items}}, std::nullopt);
    };
    const QJsonObject newestOfBefore = orderJson("9300", "6002", then, same);
    // Notes the shop, the counts and the newest order seen before placing. Order 9300 has the same
    // shop and products as the one sought, so it is the one most easily mistaken for it.
    const PlacedOrderSearch::Placing placing =
        PlacedOrderSearch::before("6002", {{"8003", 2}, {"8011", 1}}, page({newestOfBefore}));
    EXPECT_EQ(placing.newestBeforeId, QStringLiteral("9300"));
    // The page is listed newest first. A match above 9300 is new, and the topmost wins: 9303, not
    // 9302. Position is enough when the time is missing, as with 9307. When 9300 is not on the
    // page, time has to decide: 9298 is a minute older and is passed over. Shop, quantities and
    // the set of products must all agree, so 3 pieces in place of 2, or a missing product, is no
    // match.
    struct Case {
        const char *name;
        QJsonArray items;
        PlacedOrderSearch::Outcome outcome;
        const char *orderId;
    } cases[] = {
        {"the newest match", {orderJson("9303", "6002", then + 900, same), orderJson("9302", "6002", then + 500, same), newestOfBefore},
         PlacedOrderSearch::Outcome::Found, "9303"},
        {"a match without a time", {orderJson("9307", "6002", 0, same), newestOfBefore}, PlacedOrderSearch::Outcome::Found, "9307"},
        {"only the order of before", {newestOfBefore}, PlacedOrderSearch::Outcome::NotFound, ""},
        {"below the order of before", {newestOfBefore, orderJson("9299", "6002", then - 500, same)},
         PlacedOrderSearch::Outcome::NotFound, ""},
        {"the order of before gone, an older match", {orderJson("9298", "6002", then - 60000, same)},
         PlacedOrderSearch::Outcome::NotFound, ""},
        {"another shop", {orderJson("9304", "6003", then + 500, same), newestOfBefore}, PlacedOrderSearch::Outcome::NotFound, ""},
        {"another quantity",
         {orderJson("9305", "6002", then + 500, {QJsonObject{{"id", 8003}, {"num", 3}}, QJsonObject{{"id", 8011}, {"num", 1}}})},
         PlacedOrderSearch::Outcome::NotFound, ""},
        {"a product fewer", {orderJson("9306", "6002", then + 500, {QJsonObject{{"id", 8003}, {"num", 2}}})},
         PlacedOrderSearch::Outcome::NotFound, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = PlacedOrderSearch::search(placing, page(c.items));
        EXPECT_EQ(result.outcome, c.outcome);
        // Without an order the left side is a null string. QString counts null and empty as equal,
        // so the cases with "" pass.
        EXPECT_EQ(result.order ? result.order->orderId : QString(), QString::fromLatin1(c.orderId));
    }
    // With no order before, there is nothing to be newer than, so any match counts as the new
    // order.
    const PlacedOrderSearch::Placing firstOrder = PlacedOrderSearch::before("6002", {{"8003", 2}, {"8011", 1}}, page({}));
    EXPECT_EQ(PlacedOrderSearch::search(firstOrder, page({newestOfBefore})).outcome, PlacedOrderSearch::Outcome::Found)
        << "a buyer without orders before";

    // A page that could not be fetched gives Unknown, not NotFound. The caller must be able to
    // tell the two apart, since an order may exist although it could not be looked up.
    const pf::Error lost = pf::Error::withDescription("WelmURLErrorDomain", -1005, "lost", "");
    const OrderPageReply failed = OrderPageReply::fromReply(QJsonValue(), lost);
    EXPECT_EQ(PlacedOrderSearch::search(placing, failed).outcome, PlacedOrderSearch::Outcome::Unknown);
    EXPECT_FALSE(failed.signInNeeded);
    // A refusal for lack of a sign-in is Unknown for the search as well, but it raises
    // signInNeeded, which the lost connection above does not.
    const OrderPageReply signedOut =
        OrderPageReply::fromReply(QJsonObject{{"code", 1}, {"result", 1}, {"message", "未登录进行操作"}}, std::nullopt);
    EXPECT_EQ(PlacedOrderSearch::search(placing, signedOut).outcome, PlacedOrderSearch::Outcome::Unknown)
        << "a refused page tells nothing";
    EXPECT_TRUE(signedOut.signInNeeded);
}

TEST(PhoneCodeCheck, ACodeProvesOnlyThePhoneItWasSentTo)
{
    PhoneCodeCheck check;
    EXPECT_FALSE(check.accepts("123456")) << "nothing sent yet";
    // The check is given a digest and not the code itself, so accepts() has to digest what was
    // typed and compare.
    check.codeWasSent("13800002001", PhoneCodeCheck::digestOfCode("123456"));
    // The expected digest is written out, so a change in how it is made shows here even if both
    // sides of the check still agreed with each other.
    EXPECT_EQ(PhoneCodeCheck::digestOfCode("123456"), QStringLiteral("ea48576f30be1669971699c09ad05c94"));
    EXPECT_TRUE(check.accepts("123456"));
    EXPECT_FALSE(check.accepts(" 123456")) << "the digest covers the text as typed";
    EXPECT_FALSE(check.accepts("135791"));

    check.phoneDidChange("13800002001");
    EXPECT_TRUE(check.accepts("123456")) << "the same phone keeps its code";
    // Another number drops both the code and the phone it was sent to, so a code received on one
    // phone cannot confirm a different one.
    check.phoneDidChange("13900000000");
    EXPECT_FALSE(check.accepts("123456"));
    EXPECT_TRUE(check.sentPhone().isEmpty());
}

TEST(PaymentCheckedTableViewCell, HeightIsTheTextsWithInsetsAndAGapButAtLeast47)
{
    // The line height is rounded up here, so the expected title height is a whole number.
    const qreal title = std::ceil(pf::Font::lineHeight(pf::Font::system(17)));
    // 24 is both insets together; the result does not go below 47.
    const qreal titleOnly = std::max<qreal>(47, 24 + title);
    EXPECT_EQ(PaymentCheckedTableViewCell::heightForText("货到付款", QString(), 320), titleOnly);
    // An empty detail has to count as no detail, or the row would grow by the gap.
    EXPECT_EQ(PaymentCheckedTableViewCell::heightForText("货到付款", QStringLiteral(""), 320), titleOnly) << "no gap";
    EXPECT_EQ(PaymentCheckedTableViewCell::heightForText(QString(), QString(), 320), 47) << "never below 47";

    const qreal oneLine = PaymentCheckedTableViewCell::heightForText("在线支付", QStringLiteral("担保"), 320);
    // Takes the insets of 24, the title and the gap of 5 off the height; what is left is the
    // detail's own line.
    const qreal detailLine = oneLine - 24 - title - 5;
    EXPECT_GT(detailLine, 0) << "title, gap and detail";
    // Repeated four times so that it has to wrap at a width of 320.
    const QString longDetail = QStringLiteral("支持支付宝、微信支付；担保交易、可退款。").repeated(4);
    EXPECT_GT(PaymentCheckedTableViewCell::heightForText("在线支付", longDetail, 320), oneLine) << "a wrapping detail grows";

    JurvanRow row;
    row.text = QStringLiteral("商家配送");
    row.detailText = longDetail;
    // The plain detail would wrap, but the styled one is a single short line. A height equal to
    // oneLine therefore shows which of the two was measured.
    row.attributedDetailText = AttributedText(QStringLiteral("短"));
    EXPECT_EQ(PaymentCheckedTableViewCell::heightForRow(row, 320), oneLine) << "the styled detail wins";
}

} // namespace
