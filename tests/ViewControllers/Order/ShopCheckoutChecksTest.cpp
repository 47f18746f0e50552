/*
 * Runs ShopCheckoutChecks::check on a shop, a product list and a table of chosen quantities, and
 * compares the outcome it returns. The fixture supplies a shop owned by user 3001 and four
 * products. A table of cases sets the delivery switches, the minimum and the quantities, and
 * states the expected failure, message and options. Two further tests cover the owner buying from
 * their own shop and what a passed check hands over.
 */
#include "ViewControllers/Shop/ShopCheckoutChecks.h"

#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"

#include <gtest/gtest.h>

namespace {

using Failure = ShopCheckoutChecks::Failure;
using Presentation = ShopCheckoutChecks::Presentation;

std::shared_ptr<JurvanProduct> retail(const QString &id, const char *price, qint32 stock)
{
    auto product = std::make_shared<JurvanProduct>();
    product->productId = id;
    product->name = QStringLiteral("商品") + id;
    product->price = Money::fromText(QString::fromLatin1(price));
    product->stock = stock;
    return product;
}

// A limit of 0 means no limit: 40 pieces of f0 pass, while f3 with a limit of 3 is stopped at 4
// pieces.
std::shared_ptr<JurvanProduct> flashSale(const QString &id, qint32 limit, qint32 stock)
{
    auto product = std::make_shared<FlashSaleProduct>();
    product->productId = id;
    product->name = QStringLiteral("秒杀") + id;
    product->type = 1;
    product->price = Money::fromText(QStringLiteral("0.10"));
    product->groupLimit = limit;
    product->stock = stock;
    return product;
}

// After the name come four inputs, then four expected results. toHome is the shop's switch and
// toHomeOffered the result; they differ when the switch is on but the order stays under the
// minimum.
struct CheckCase {
    const char *name;
    bool selfFetch;
    bool toHome;
    const char *minimum;
    QList<QPair<QString, qint64>> quantities;
    Failure failure;
    const char *message;
    bool cash;
    bool toHomeOffered;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CheckCase; without it a failure would print the struct's raw bytes.
void PrintTo(const CheckCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShopCheckoutChecksTest : public testing::Test
{
protected:
    ShopCheckoutChecksTest()
    {
        shop.formId = QStringLiteral("6001");
        shop.isCashPaymentEnabled = true;
        shop.owner = std::make_shared<JurvanFormContact>();
        shop.owner->user = std::make_shared<JurvanUser>();
        // Buyer 3001 is stopped by the own-shop check because of this id; buyer 2001 gets past it.
        shop.owner->user->userId = QStringLiteral("3001");
    }

    JurvanShop shop;
    // In list order: the stock check of the lamp comes before the flash sales.
    ShopQuantityTable::Products products {retail(QStringLiteral("lamp"), "19.99", 5),
                                          retail(QStringLiteral("tea"), "0.20", 100),
                                          flashSale(QStringLiteral("f3"), 3, 50),
                                          flashSale(QStringLiteral("f0"), 0, 50)};
};

class ShopCheckoutChecksTable : public ShopCheckoutChecksTest, public testing::WithParamInterface<CheckCase>
{
};

TEST_P(ShopCheckoutChecksTable, StopsAtTheFirstFailingCheck)
{
    const CheckCase &c = GetParam();
    shop.selfFetchEnabled = c.selfFetch;
    shop.toHomeEnabled = c.toHome;
    shop.toHomeMinAmount = Money::fromText(QString::fromLatin1(c.minimum));
    ShopQuantityTable table;
    for (const auto &[id, quantity] : c.quantities)
        table.setQuantity(id, quantity);
    const auto outcome = ShopCheckoutChecks::check(shop, products, table, QStringLiteral("2001"));
    EXPECT_EQ(outcome.failure, c.failure);
    EXPECT_EQ(outcome.message, QString::fromUtf8(c.message));
    // Within this table only an empty order is shown as a toast; the own-shop failure, also a
    // toast, has its own test.
    const bool toast = c.failure == Failure::NothingChosen;
    const Presentation expected = c.failure == Failure::None ? Presentation::None
                                                             : (toast ? Presentation::Toast : Presentation::Alert);
    EXPECT_EQ(outcome.presentation, expected);
    EXPECT_EQ(outcome.cashEnabled, c.cash);
    EXPECT_EQ(outcome.toHomeEnabled, c.toHomeOffered);
    // A failure withdraws self-fetch even where the shop allows it, as in stockShort.
    EXPECT_EQ(outcome.selfFetchEnabled, c.failure == Failure::None && c.selfFetch);
}

// Several cases sit on both sides of a boundary: five lamps match the stock of 5 and six exceed
// it; a total of 0.30 reaches a minimum of 0.30 and misses 0.31. Three lamps at 19.99 must make
// 59.97 to the cent. A case's name becomes part of the test name, so it has to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Orders, ShopCheckoutChecksTable,
    testing::Values(
        CheckCase{"nothing", true, true, "0", {}, Failure::NothingChosen, "亲，请选取几件商品再购买吧", false, false},
        CheckCase{"onlyZeros", true, true, "0", {{"tea", 0}}, Failure::NothingChosen, "亲，请选取几件商品再购买吧", false,
                  false},
        CheckCase{"stockExactly", true, false, "0", {{"lamp", 5}}, Failure::None, "", true, false},
        CheckCase{"stockShort", true, false, "0", {{"lamp", 6}}, Failure::OutOfStock, "商品库存不足,剩余5件: 商品lamp",
                  false, false},
        CheckCase{"limitExactly", true, false, "0", {{"f3", 3}}, Failure::None, "", false, false},
        CheckCase{"limitPassed", true, false, "0", {{"f3", 4}}, Failure::LimitExceeded, "限购商品最多购买3件: 秒杀f3",
                  false, false},
        CheckCase{"noLimit", true, false, "0", {{"f0", 40}}, Failure::None, "", false, false},
        // A flash sale set back to 0 is not in the order: cash on delivery stays.
        CheckCase{"flashSaleAtZero", true, false, "0", {{"tea", 1}, {"f3", 0}}, Failure::None, "", true, false},
        CheckCase{"listOrder", true, false, "0", {{"f3", 9}, {"lamp", 9}}, Failure::OutOfStock,
                  "商品库存不足,剩余5件: 商品lamp", false, false},
        // 0.10 + 0.20 against a minimum of 0.30: reached to the cent.
        CheckCase{"minimumExactly", false, true, "0.30", {{"tea", 1}, {"f0", 1}}, Failure::None, "", false, true},
        CheckCase{"oneCentShort", false, true, "0.31", {{"tea", 1}, {"f0", 1}}, Failure::BelowMinimum,
                  "订单总价尚未达到商家起送价，无法下单", false, false},
        CheckCase{"selfFetchBelowMinimum", true, true, "100", {{"tea", 1}}, Failure::None, "", true, false},
        CheckCase{"noWayAtAll", false, false, "0", {{"tea", 1}}, Failure::BelowMinimum,
                  "订单总价尚未达到商家起送价，无法下单", false, false},
        CheckCase{"floatHostile", false, true, "59.97", {{"lamp", 3}}, Failure::None, "", true, true}),
    [](const testing::TestParamInfo<CheckCase> &testInfo) { return std::string(testInfo.param.name); });

TEST_F(ShopCheckoutChecksTest, OwnShopComesBeforeEverythingElse)
{
    ShopQuantityTable table;
    // The table is empty too, so getting OwnShop rather than NothingChosen proves which check runs
    // first.
    auto outcome = ShopCheckoutChecks::check(shop, products, table, QStringLiteral("3001"));
    EXPECT_EQ(outcome.failure, Failure::OwnShop);
    EXPECT_EQ(outcome.message, QStringLiteral("不能购买自己店铺的东西喔"));
    EXPECT_EQ(outcome.presentation, Presentation::Toast);
    // Neither an unknown user nor a shop without an owner is anyone's own shop.
    EXPECT_EQ(ShopCheckoutChecks::check(shop, products, table, QString()).failure, Failure::NothingChosen);
    shop.owner.reset();
    EXPECT_EQ(ShopCheckoutChecks::check(shop, products, table, QStringLiteral("3001")).failure, Failure::NothingChosen);
}

TEST_F(ShopCheckoutChecksTest, APassedCheckHandsOverTheChosenProductsAndTheRemainder)
{
    shop.selfFetchEnabled = true;
    shop.toHomeMinAmount = Money::fromText(QStringLiteral("100"));
    ShopQuantityTable table;
    table.setQuantity(QStringLiteral("lamp"), 3);
    table.setQuantity(QStringLiteral("tea"), 0);
    // No product has this id, so the entry must reach neither countInfo nor the total; the same
    // goes for tea at 0.
    table.setQuantity(QStringLiteral("notListed"), 4);
    const auto outcome = ShopCheckoutChecks::check(shop, products, table, QStringLiteral("2001"));
    ASSERT_TRUE(outcome.passed());
    EXPECT_EQ(outcome.countInfo, (QVariantMap{{QStringLiteral("lamp"), qint64(3)}}));
    EXPECT_EQ(outcome.totals.price, Money::fromCents(5997));
    // Three lamps cost 59.97, which leaves 100.00 - 59.97 = 40.03 to the minimum. The check passes
    // all the same because self-fetch is on.
    EXPECT_EQ(outcome.toHomeRemainder, Money::fromCents(4003));
}

} // namespace
