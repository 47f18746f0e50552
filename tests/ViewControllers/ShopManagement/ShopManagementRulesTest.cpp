/*
 * Checks the decisions behind the merchant's shop screens as plain function calls, with no screen
 * opened and no request sent. A shop, a reply or a typed text goes in, and the test compares the
 * rows, outcome, texts or amount that come out. Most tests walk a table of cases and stream the
 * input into the failure message, so a failing row can be told from its neighbours. The delivery
 * dot is the exception to pure input and output: its state lives in the user defaults, which
 * outlast a single test.
 */
#include "Core/Model/JurvanGatherAccount.h"
#include "Core/API/Commerce/ShopDeletionReply.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Foundation/Error.h"
#include "Platform/Foundation/UserDefaults.h"
#include "ViewControllers/Seller/ShopManagement/DeliverySettingRules.h"
#include "ViewControllers/Seller/ShopManagement/GatherAccountTexts.h"
#include "ViewControllers/Seller/ShopManagement/ShopManagementMenuRules.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

namespace {

using Item = ShopManagementMenuRules::Item;
using Outcome = ShopDeletionReply::Outcome;
using Leave = DeliverySettingRules::Leave;

// Text that does not parse gives a null document, which is not an array and so comes back as an
// empty object. A typing error in a case below would therefore be read like the reply {}.
QJsonValue json(const char *text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

TEST(ShopManagementMenuRules, OptionalRowsCloseUpInTheirOrder)
{
    // Two independent switches give four menus: Member follows the shop's own flag and Withdraw
    // follows the second argument. A missing row leaves no gap, so Delivery is third with Member
    // and second without it.
    const struct
    {
        bool memberEnabled, pay;
        QList<Item> items;
    } cases[] = {
        {true, true, {Item::Coupon, Item::Member, Item::Delivery, Item::Withdraw, Item::Product}},
        {false, true, {Item::Coupon, Item::Delivery, Item::Withdraw, Item::Product}},
        {true, false, {Item::Coupon, Item::Member, Item::Delivery, Item::Product}},
        {false, false, {Item::Coupon, Item::Delivery, Item::Product}},
    };
    for (const auto &c : cases) {
        JurvanShop shop;
        shop.memberEnabled = c.memberEnabled;
        EXPECT_EQ(ShopManagementMenuRules::items(shop, c.pay), c.items) << c.memberEnabled << c.pay;
    }
}

TEST(ShopManagementMenuRules, EachShopHasItsOwnDeliveryDot)
{
    EXPECT_EQ(ShopManagementMenuRules::deliveryKey(QStringLiteral("79001")), QStringLiteral("shop_delivery_79001"));
    // The dot shows while nothing is stored for the shop, so this line needs defaults without an
    // entry for 79001.
    EXPECT_TRUE(ShopManagementMenuRules::showsDeliveryBadge(ShopManagementMenuRules::deliveryFlag(QStringLiteral("79001"))));
    ShopManagementMenuRules::markDeliveryOpened(QStringLiteral("79001"));
    EXPECT_EQ(pf::UserDefaults::standardUserDefaults().stringForKey(QStringLiteral("shop_delivery_79001")), QStringLiteral("1"));
    EXPECT_FALSE(ShopManagementMenuRules::showsDeliveryBadge(ShopManagementMenuRules::deliveryFlag(QStringLiteral("79001"))));
    // The shop id is part of the key, so marking 79001 as opened leaves the dot of 79002 alone.
    EXPECT_TRUE(ShopManagementMenuRules::showsDeliveryBadge(ShopManagementMenuRules::deliveryFlag(QStringLiteral("79002"))));
    // The entry written above would otherwise outlive this test and take the dot from a later one
    // that starts with an unvisited shop.
    pf::UserDefaults::standardUserDefaults().setObject(QVariant(), QStringLiteral("shop_delivery_79001"));
}

// A shop is gone only when the server said so; a reply that says nothing keeps it.
TEST(ShopDeletionReply, OnlyAReplyOfZeroDeletes)
{
    const pf::Error transport = pf::Error::withDescription(QStringLiteral("net"), -1001, QStringLiteral("timeout"), {});
    // The first member to decide is the transport error, which outweighs even a reply of code 0.
    // Then code goes before result: code 3 with result 0 is refused. The text "0" does not delete,
    // while the text "1" still counts as the demand to withdraw. A missing or empty message falls
    // back to the general text.
    const struct
    {
        QJsonValue reply;
        // With withdrawal false the same code 1 is an ordinary refusal that shows the server's
        // message; with true it becomes MustWithdraw and carries no message.
        bool failed, withdrawal;
        Outcome outcome;
        QString message;
    } cases[] = {
        {json(R"({"code":0})"), false, true, Outcome::Deleted, {}},
        {json(R"({"result":0})"), false, true, Outcome::Deleted, {}},
        {json(R"({"code":3,"result":0,"message":"无权管理该店铺"})"), false, true, Outcome::Refused, "无权管理该店铺"},
        {json(R"({})"), false, true, Outcome::Refused, "店铺删除失败"},
        {json(R"({"code":"0"})"), false, true, Outcome::Refused, "店铺删除失败"},
        {json(R"({"code":2,"message":""})"), false, true, Outcome::Refused, "店铺删除失败"},
        {json(R"({"code":1,"message":"店铺还有余额"})"), false, true, Outcome::MustWithdraw, {}},
        {json(R"({"code":"1","message":"店铺还有余额"})"), false, true, Outcome::MustWithdraw, {}},
        {json(R"({"code":1,"message":"店铺还有余额"})"), false, false, Outcome::Refused, "店铺还有余额"},
        {json(R"([{"code":0}])"), false, true, Outcome::Failed, "店铺删除失败,请稍后重试"},
        {json(R"({"code":0})"), true, true, Outcome::Failed, "店铺删除失败,请稍后重试"},
    };
    for (const auto &c : cases) {
        // Wrapping the error in std::optional gives both arms of the conditional one type, since
        // std::nullopt converts to it.
        const auto answer = ShopDeletionReply::read(c.reply, c.failed ? std::optional(transport) : std::nullopt, c.withdrawal);
        const QString shown = QJsonDocument::fromVariant(c.reply.toVariant()).toJson(QJsonDocument::Compact);
        EXPECT_EQ(answer.outcome, c.outcome) << shown.toStdString();
        EXPECT_EQ(answer.message, c.message) << shown.toStdString();
    }
}

TEST(ShopDeletionReply, TheWithdrawalAccountTakesItsCardFromAccountNo)
{
    const auto answer = ShopDeletionReply::read(
        json(R"({"code":1,"name":"云溪小编","bankName":"云溪建设银行","accountNo":"6217 0000 7900 2468","amount":"268.5"})"),
        std::nullopt, true);
    // Fatal on purpose, because the next line uses the pointer.
    ASSERT_TRUE(answer.account);
    // The spaces in the card number do not survive masking: 16 digits become twelve stars and the
    // last four, 2468. The amount "268.5" is padded to two decimals.
    EXPECT_EQ(GatherAccountTexts::detailTexts(answer.account.get()),
              (QStringList{"云溪小编", "云溪建设银行", "************2468", "268.50元"}));
}

TEST(GatherAccountTexts, MissingValuesAndCardsMaskedOnce)
{
    JurvanGatherAccount empty;
    EXPECT_EQ(GatherAccountTexts::detailTexts(&empty), (QStringList{"无", "无", "无", "0.00元"}));
    // A full number keeps its last four digits. A card that already holds stars passes through
    // with its spaces, so masking twice does no harm, and "123" is too short to mask.
    const struct
    {
        QString card, shown;
    } cards[] = {
        {"6222000011113301", "************3301"},
        {"6222 **** **** 9003", "6222 **** **** 9003"},
        {"123", "123"},
        {"", "无"},
    };
    for (const auto &c : cards)
        EXPECT_EQ(GatherAccountTexts::maskedCard(c.card), c.shown) << c.card.toStdString();
}

TEST(DeliverySettingRules, TheMinimumAmountIsANonNegativeAmountWithTwoDecimalsAtMost)
{
    const struct
    {
        QString text;
        // An empty optional means the text is refused, which differs from 0: an empty field is a
        // valid minimum of zero.
        std::optional<qint64> cents;
    } cases[] = {
        {"", 0}, {"0", 0}, {"12", 1200}, {" 12.5 ", 1250}, {"9.99", 999}, {"3.", 300},
        {"-1", std::nullopt}, {"1.234", std::nullopt}, {"abc", std::nullopt}, {"1e3", std::nullopt},
        {".5", std::nullopt}, {"1,000", std::nullopt},
    };
    for (const auto &c : cases) {
        const std::optional<Money> amount = DeliverySettingRules::minAmountOf(c.text);
        EXPECT_EQ(amount.has_value(), c.cents.has_value()) << c.text.toStdString();
        // Reading an empty optional is undefined, so the amounts are compared when both exist; the
        // line before has already reported a mismatch.
        if (amount && c.cents)
            EXPECT_EQ(amount->cents(), *c.cents) << c.text.toStdString();
    }
}

TEST(DeliverySettingRules, ChangesAndWhatLeavingDoes)
{
    JurvanShop shop;
    shop.toHomeEnabled = true;
    shop.toHomeMinAmount = Money::fromCents(2000);
    shop.toHomeArea = QStringLiteral("城关镇内");
    shop.selfFetchEnabled = true;
    shop.selfFetchAddress = QStringLiteral("书房门口");
    const DeliverySettingValues same = DeliverySettingRules::valuesOf(shop);
    EXPECT_EQ(same.minAmountText, QStringLiteral("20.00"));

    // Each case starts from a copy of the untouched values and alters just what its name says.
    const auto with = [&same](auto change) {
        DeliverySettingValues values = same;
        change(values);
        return values;
    };
    // Amounts are compared by value, so "20" equals the stored 2000 cents shown as "20.00". Junk
    // counts as a change but cannot be saved. The last case shows that an empty area matters just
    // while home delivery is on.
    const struct
    {
        const char *what;
        DeliverySettingValues values;
        bool changed;
        Leave leave;
    } cases[] = {
        {"untouched", same, false, Leave::Pop},
        {"the same amount typed otherwise", with([](auto &v) { v.minAmountText = "20"; }), false, Leave::Pop},
        {"amount cleared", with([](auto &v) { v.minAmountText = ""; }), true, Leave::Save},
        {"amount junk", with([](auto &v) { v.minAmountText = "abc"; }), true, Leave::AmountAlert},
        {"area cleared", with([](auto &v) { v.area = ""; }), true, Leave::AreaAlert},
        {"address changed", with([](auto &v) { v.address = "书房后门"; }), true, Leave::Save},
        {"both off", with([](auto &v) { v.toHomeEnabled = v.selfFetchEnabled = false; }), true, Leave::NoWayAlert},
        {"delivery off", with([](auto &v) { v.toHomeEnabled = false; v.area = ""; }), true, Leave::Save},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(DeliverySettingRules::settingChanged(shop, c.values), c.changed) << c.what;
        EXPECT_EQ(DeliverySettingRules::leave(shop, c.values), c.leave) << c.what;
    }
}

TEST(DeliverySettingRules, AStoredAreaThatIsMissingNeverEqualsAndAZeroMinimumShowsEmpty)
{
    // The area is left unset here while home delivery is on, so leaving asks for an area although
    // the user touched nothing.
    JurvanShop shop;
    shop.toHomeEnabled = true;
    const DeliverySettingValues shown = DeliverySettingRules::valuesOf(shop);
    // QString equality treats null and empty alike, so this accepts either.
    EXPECT_EQ(shown.minAmountText, QString());
    EXPECT_TRUE(DeliverySettingRules::settingChanged(shop, shown));
    EXPECT_EQ(DeliverySettingRules::leave(shop, shown), Leave::AreaAlert);
    DeliverySettingValues typedZero = shown;
    typedZero.minAmountText = QStringLiteral("0");
    typedZero.area = QStringLiteral("");
    // An empty string that is not null stands for an area that was stored as empty. It equals the
    // empty area in the values, unlike the unset one above.
    shop.toHomeArea = QStringLiteral("");
    EXPECT_FALSE(DeliverySettingRules::settingChanged(shop, typedZero)) << "0 is no change of a zero minimum";
}

} // namespace
