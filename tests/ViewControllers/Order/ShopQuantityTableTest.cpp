/*
 * Checks that chosen quantities are kept by product id alone, while counts and prices are worked
 * out from whichever product list is passed in. A quantity can therefore outlive its product's
 * absence from a list and take up a new price when the product returns.
 */
#include "ViewControllers/Shop/ShopQuantityTable.h"

#include "Core/Model/JurvanProduct.h"

#include <gtest/gtest.h>

namespace {

// Prices are given as text and compared as whole cents later, so "0.10" has to become exactly 10.
std::shared_ptr<JurvanProduct> productOf(const QString &id, const char *price)
{
    auto product = std::make_shared<JurvanProduct>();
    product->productId = id;
    product->price = Money::fromText(QString::fromLatin1(price));
    return product;
}

class ShopQuantityTableTest : public testing::Test
{
protected:
    std::shared_ptr<JurvanProduct> tenCents = productOf(QStringLiteral("p1"), "0.10");
    std::shared_ptr<JurvanProduct> twentyCents = productOf(QStringLiteral("p2"), "0.20");
    std::shared_ptr<JurvanProduct> lamp = productOf(QStringLiteral("p3"), "19.99");
    ShopQuantityTable table;
};

TEST_F(ShopQuantityTableTest, TotalsAreExactAndCountOnlyListedProducts)
{
    table.setQuantity(QStringLiteral("p1"), 1);
    table.setQuantity(QStringLiteral("p2"), 1);
    table.setQuantity(QStringLiteral("p3"), 3);
    // Neither this id nor the empty one below belongs to a listed product, so their 5 and 9 must
    // not show in a total.
    table.setQuantity(QStringLiteral("gone"), 5);
    table.setQuantity(QString(), 9);
    EXPECT_EQ(table.totalsOver({tenCents, twentyCents}), (ShopQuantityTable::Totals{2, Money::fromCents(30)}));
    // 10 + 20 + 3 × 1999 = 6027 cents, for 1 + 1 + 3 = 5 pieces.
    EXPECT_EQ(table.totalsOver({tenCents, twentyCents, lamp}), (ShopQuantityTable::Totals{5, Money::fromCents(6027)}));
    // A product listed twice (a page overlapping the one before) counts once.
    EXPECT_EQ(table.totalsOver({lamp, lamp}), (ShopQuantityTable::Totals{3, Money::fromCents(5997)}));
    EXPECT_EQ(table.countInfo({lamp, tenCents}),
              (QVariantMap{{QStringLiteral("p3"), qint64(3)}, {QStringLiteral("p1"), qint64(1)}}));
}

TEST_F(ShopQuantityTableTest, AQuantityWaitsForItsProductToComeBackAndZeroIsNotChosen)
{
    table.setQuantity(QStringLiteral("p3"), 2);
    table.setQuantity(QStringLiteral("p1"), 0);
    EXPECT_EQ(table.totalsOver({tenCents}).count, 0) << "refreshed list without the lamp";
    EXPECT_TRUE(table.countInfo({tenCents}).isEmpty());
    // The refreshed record of the lamp is another object with a new price: the total follows it.
    auto refreshed = productOf(QStringLiteral("p3"), "18.88");
    // 2 × 1888 = 3776 cents; the cheap product adds nothing, as its quantity was set to 0.
    EXPECT_EQ(table.totalsOver({tenCents, refreshed}).price, Money::fromCents(3776));
    EXPECT_EQ(table.quantityOf(QStringLiteral("p3")), 2);
    table.clear();
    EXPECT_TRUE(table.isEmpty());
    // An unknown id reads as 0, the same as one set to 0.
    EXPECT_EQ(table.quantityOf(QStringLiteral("p3")), 0);
}

} // namespace
