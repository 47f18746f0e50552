/*
 * Runs shops through the code that turns their delivery settings into two chips, collection first
 * and delivery second. A table supplies the switches, the remainder in cents and the expected
 * texts and selection to one parameterised test. The remainder is the minimum less the goods
 * total, so zero or less means the minimum is reached. A separate test derives a remainder from
 * decimal texts and asks the rule directly.
 */
#include "ViewControllers/Shared/ProductParts/ProductPromptTag.h"

#include "Core/Model/JurvanShop.h"

#include <gtest/gtest.h>

namespace {

struct TagCase {
    bool selfFetch;
    bool toHome;
    qint64 remainderCents;
    const char *collection;
    const char *delivery;
    bool deliverySelected;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing row prints readable
// fields instead of raw bytes.
void PrintTo(const TagCase &c, std::ostream *os)
{
    *os << "selfFetch " << c.selfFetch << " toHome " << c.toHome << " remainder " << c.remainderCents;
}

class ProductPromptTagOfShop : public testing::TestWithParam<TagCase>
{
};

TEST_P(ProductPromptTagOfShop, AnswersTheCollectionThenTheDeliveryChip)
{
    JurvanShop shop;
    shop.selfFetchEnabled = GetParam().selfFetch;
    shop.toHomeEnabled = GetParam().toHome;
    const auto tags = ProductPromptTag::tagsOfShop(shop, Money::fromCents(GetParam().remainderCents));
    // Stops here on a wrong count, so the at() calls below stay in range.
    ASSERT_EQ(tags.size(), 2);
    EXPECT_EQ(tags.at(0).text, QString::fromUtf8(GetParam().collection));
    EXPECT_EQ(tags.at(0).selected, GetParam().selfFetch);
    EXPECT_EQ(tags.at(1).text, QString::fromUtf8(GetParam().delivery));
    EXPECT_EQ(tags.at(1).selected, GetParam().deliverySelected);
}

INSTANTIATE_TEST_SUITE_P(
    Shops, ProductPromptTagOfShop,
    testing::Values(TagCase{true, true, 0, "可自提", "可配送", true},         // exactly the minimum
                    TagCase{false, true, -1999, "不可自提", "可配送", true},  // above the minimum
                    TagCase{true, true, 1, "可自提", "还差0.01元起送", false}, // one cent short
                    TagCase{false, true, 1999, "不可自提", "还差19.99元起送", false},
                    TagCase{true, false, 0, "可自提", "不可配送", false},
                    TagCase{false, false, 5000, "不可自提", "不可配送", false}));

TEST(ProductPromptTag, TheChipAndTheCheckoutAgreeOnTheMinimum)
{
    // 0.1 + 0.2 of goods against a minimum of 0.30: reached, to the cent.
    const Money total = Money::fromText(QStringLiteral("0.1")) + Money::fromText(QStringLiteral("0.2"));
    // 30 - (10 + 20) leaves 0 cents.
    const Money remainder = Money::fromText(QStringLiteral("0.30")) - total;
    EXPECT_TRUE(ProductPromptTag::reachesToHomeMinimum(remainder));
    EXPECT_FALSE(ProductPromptTag::reachesToHomeMinimum(Money::fromCents(1)));
}

} // namespace
