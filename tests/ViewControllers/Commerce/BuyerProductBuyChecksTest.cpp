/*
 * Checks the rules a buyer's purchase passes through: what opening the sheet may refuse, what
 * delivery refuses, and what is handed on to the order. Shops and products are built in memory by
 * two helpers, so no server or screen takes part. The delivery cases run as one parameterized test
 * that compares the remainder, the chip drawn from it and the check on the same input. The plain
 * tests after it cover a missing shop, the order of the refusals and the effect of the product's
 * type.
 */
#include "ViewControllers/Commerce/BuyerProductBuyChecks.h"

#include "Core/Model/FlashSaleProduct.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The minimum is decimal text, so it becomes Money without passing through a float. The owner is
// filled in down to the user id because the own-shop rule compares that id with the buyer's:
// "2005" owns this shop, and another id is an ordinary buyer.
std::shared_ptr<JurvanShop> shopWith(bool selfFetch, bool toHome, const char *minimum, bool cash = false)
{
    auto shop = std::make_shared<JurvanShop>();
    shop->selfFetchEnabled = selfFetch;
    shop->toHomeEnabled = toHome;
    shop->toHomeMinAmount = Money::fromText(QString::fromLatin1(minimum));
    shop->isCashPaymentEnabled = cash;
    shop->owner = std::make_shared<JurvanFormContact>();
    shop->owner->user = std::make_shared<JurvanUser>();
    shop->owner->user->userId = QStringLiteral("2005");
    return shop;
}

// A template, because handOff gives different results for a flash-sale or group product than for a
// plain one, with all fields equal. The default stock of 10 is above each quantity used here, so
// stock matters only where a test passes its own.
template <class Product = JurvanProduct>
std::shared_ptr<Product> productAt(const char *price, qint32 stock = 10)
{
    auto product = std::make_shared<Product>();
    product->productId = QStringLiteral("8130");
    product->shopId = QStringLiteral("6005");
    product->price = Money::fromText(QString::fromLatin1(price));
    product->stock = stock;
    return product;
}

struct DeliveryCase {
    const char *price;
    qint64 quantity;
    const char *minimum;
    bool selfFetch;
    // Minimum less price times quantity. Positive is what is still missing, zero or negative means
    // the minimum is reached: 20.00 - 3 x 6.67 gives -0.01.
    const char *remainder;
    const char *deliveryChip; // what the sheet shows
    bool passes;              // what the second tap decides
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DeliveryCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const DeliveryCase &c, std::ostream *os)
{
    *os << c.price << " x " << c.quantity << " against " << c.minimum;
}

class BuyerProductDelivery : public testing::TestWithParam<DeliveryCase>
{
};

// The chip and the check read one remainder in whole cents, so a chip that still asks for
// more never sits beside a purchase that goes through with delivery, and the other way round.
TEST_P(BuyerProductDelivery, TheChipAndTheCheckFollowOneRemainder)
{
    const DeliveryCase &c = GetParam();
    // Delivery is on in each case, so the results differ only through the amounts and through
    // collection.
    const auto shop = shopWith(c.selfFetch, true, c.minimum);
    const auto product = productAt(c.price);
    const Money remainder = BuyerProductBuyChecks::remainder(c.quantity, *product, *shop);
    EXPECT_EQ(remainder, Money::fromText(QString::fromLatin1(c.remainder)));
    // The delivery chip is the second tag of the shop, hence index 1. A change in the order of the
    // tags breaks this line and the next.
    EXPECT_EQ(ProductPromptTag::tagsOfShop(*shop, remainder).at(1).text, QString::fromUtf8(c.deliveryChip));
    const bool reached = ProductPromptTag::tagsOfShop(*shop, remainder).at(1).selected;
    EXPECT_EQ(BuyerProductBuyChecks::toHomeEnabled(c.quantity, *product, shop.get()), reached);
    // A null text means the purchase may go on. This can differ from the chip: with collection on,
    // 19.99 against 20.00 passes although delivery itself is not reached.
    EXPECT_EQ(BuyerProductBuyChecks::deliveryFailure(c.quantity, *product, shop.get()).isNull(), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, BuyerProductDelivery,
    testing::Values(DeliveryCase{"6.67", 3, "20.00", false, "-0.01", "可配送", true},
                    DeliveryCase{"6.67", 2, "20.00", false, "6.66", "还差6.66元起送", false},
                    // 0.1 x 3 is 0.30000000000000004 in binary floats; in cents it is the minimum.
                    DeliveryCase{"0.10", 3, "0.30", false, "0", "可配送", true},
                    // one cent short: the float rule let this pass beside "还差0.01元起送".
                    DeliveryCase{"19.99", 1, "20.00", false, "0.01", "还差0.01元起送", false},
                    DeliveryCase{"16.67", 3, "50.00", false, "-0.01", "可配送", true},
                    // collection lets any amount through; delivery still only at the minimum
                    DeliveryCase{"19.99", 1, "20.00", true, "0.01", "还差0.01元起送", true}));

TEST(BuyerProductBuyChecks, WithoutAShopOnlyTheDeliveryCheckRefuses)
{
    const auto product = productAt("6.00");
    // The buyer id is the one that owns the shop in the other tests. With no shop there is no
    // owner to compare it with, so the sheet still opens.
    EXPECT_TRUE(BuyerProductBuyChecks::sheetFailure(*product, nullptr, QStringLiteral("2005")).isNull());
    EXPECT_EQ(BuyerProductBuyChecks::deliveryFailure(1, *product, nullptr), BuyerProductBuyChecks::BelowMinimumText);
}

TEST(BuyerProductBuyChecks, TheOwnShopIsToldBeforeTheStock)
{
    const auto shop = shopWith(true, false, "0");
    // The first row breaks both rules at once, a stock of 0 and the buyer's own shop, and so fixes
    // which text wins. The later rows break one rule or none.
    const struct {
        qint32 stock;
        const char *userId;
        QString failure;
    } cases[] = {
        {0, "2005", BuyerProductBuyChecks::OwnShopText},
        {0, "2001", BuyerProductBuyChecks::OutOfStockText},
        {-1, "2001", BuyerProductBuyChecks::OutOfStockText}, // shown as available, never bought
        {1, "2001", QString()},
        {1, "", QString()}, // nobody's own shop
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stock);
        const auto product = productAt("6.00", c.stock);
        EXPECT_EQ(BuyerProductBuyChecks::sheetFailure(*product, shop.get(), QString::fromLatin1(c.userId)), c.failure);
    }
}

TEST(BuyerProductBuyChecks, OnlyRetailProductsArePaidInCash)
{
    // The shop takes cash in all three hand-offs, so a false cashEnabled further down can only
    // come from the product's type.
    const auto shop = shopWith(true, true, "10.00", true);
    const auto retail = BuyerProductBuyChecks::handOff(2, *productAt("6.00"), shop.get());
    EXPECT_EQ(retail.shopId, QStringLiteral("6005"));
    // The order receives a map from product id to quantity. Two at 6.00 make 12.00, which is over
    // the 10.00 minimum and is why delivery is enabled below.
    EXPECT_EQ(retail.countInfo, (QVariantMap{{QStringLiteral("8130"), 2}}));
    EXPECT_TRUE(retail.cashEnabled);
    EXPECT_FALSE(retail.groupProductOrder);
    EXPECT_TRUE(retail.toHomeEnabled);
    EXPECT_TRUE(retail.selfFetchEnabled);

    const auto flash = BuyerProductBuyChecks::handOff(1, *productAt<FlashSaleProduct>("6.00"), shop.get());
    EXPECT_FALSE(flash.cashEnabled);
    EXPECT_FALSE(flash.groupProductOrder);

    const auto group = BuyerProductBuyChecks::handOff(1, *productAt<GroupProduct>("6.00"), shop.get());
    EXPECT_FALSE(group.cashEnabled);
    EXPECT_TRUE(group.groupProductOrder);
}

} // namespace
