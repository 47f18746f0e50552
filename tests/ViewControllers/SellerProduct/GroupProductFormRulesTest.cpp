/*
 * Checks the rules of the group-buy form as plain functions on text, without a screen or a server.
 * One part runs a table of forms through refusal(), which gives the message of the first failing
 * check or nothing for a form that may be published. The others cover filling the draft from the
 * form, switching a price between its edited and shown text, and deciding whether a changed
 * delivery area raises a question.
 */
#include "ViewControllers/Seller/SellerProduct/GroupProductFormRules.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"

#include "Core/Model/JurvanProductDraft.h"
#include "Core/Model/Support/JVSDUtilities.h"

#include <gtest/gtest.h>

namespace {

using GroupFormRules = GroupProductFormRules;

// A form that passes every check; each case changes what it names.
GroupProductForm passing()
{
    GroupProductForm form;
    // One price has the currency sign and the other does not, since both spellings must be read.
    // They differ by one cent, just enough for the group price to be lower. Home delivery is not
    // switched on and the amounts stay empty.
    form.price = QStringLiteral("￥10.00");
    form.groupPrice = QStringLiteral("9.99");
    form.startDate = QStringLiteral("2024-06-03");
    form.endDate = QStringLiteral("2024-06-04");
    return form;
}

// One row of the table. An empty refusal means that the form is accepted. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct CheckCase
{
    const char *name;
    std::function<void(GroupProductForm &)> change;
    std::optional<QString> refusal;
};

class GroupProductChecksTest : public ::testing::TestWithParam<CheckCase>
{
};

// Comparing the whole optional covers both outcomes: a message where none is expected fails just
// like a wrong or absent one.
TEST_P(GroupProductChecksTest, TheFirstFailingCheckSpeaks)
{
    GroupProductForm form = passing();
    GetParam().change(form);
    EXPECT_EQ(GroupFormRules::refusal(form), GetParam().refusal);
}

// Switches on home delivery, without which the delivery fields are not checked. An empty string
// stands for a field the seller left blank.
void home(GroupProductForm &form, const char *days, const char *area)
{
    form.deliversToHome = true;
    form.deliveryTime = QString::fromUtf8(days);
    form.deliveryArea = QString::fromUtf8(area);
}

// The cases sit on both sides of the limits: 30 days pass and 31 do not, a price of 9999999 passes
// and one cent more does not. Amounts are compared with the total only when there is one: a group
// of 5 fails against a total of 3 but passes with the total left empty. An empty amount is fine,
// while a typed "0" is refused. A group price equal to the original is too high, and an end date
// equal to the start is too early.
INSTANTIATE_TEST_SUITE_P(
    Checks, GroupProductChecksTest,
    ::testing::Values(
        CheckCase {"passes", [](GroupProductForm &) {}, std::nullopt},
        CheckCase {"noHomeDeliveryIgnoresDeliveryFields", [](GroupProductForm &f) { f.deliveryTime = "0"; }, std::nullopt},
        CheckCase {"deliveryTimeMissing", [](GroupProductForm &f) { home(f, "", "城区"); }, "请输入预计配送时间"},
        CheckCase {"deliveryTimeZero", [](GroupProductForm &f) { home(f, "0", "城区"); }, "配送时间的范围应该是从1到30天内"},
        CheckCase {"deliveryTimeThirty", [](GroupProductForm &f) { home(f, "30", "城区"); }, std::nullopt},
        CheckCase {"deliveryTimeThirtyOne", [](GroupProductForm &f) { home(f, "31", "城区"); }, "配送时间的范围应该是从1到30天内"},
        CheckCase {"deliveryAreaMissing", [](GroupProductForm &f) { home(f, "3", ""); }, "请输入配送范围"},
        CheckCase {"priceMissingComesBeforeDelivery", [](GroupProductForm &f) { f.price.clear(); }, "请输入正确的原价"},
        CheckCase {"priceZero", [](GroupProductForm &f) { f.price = "0"; }, "请输入正确的原价"},
        CheckCase {"priceAtTheLimit", [](GroupProductForm &f) { f.price = "9999999"; }, std::nullopt},
        CheckCase {"priceOneCentOver", [](GroupProductForm &f) { f.price = "9999999.01"; }, "原价最高为9,999,999"},
        CheckCase {"groupLargerThanTotal", [](GroupProductForm &f) { f.groupAmount = "5"; f.groupMaxAmount = "3"; },
                   "成团量不能超过团购商品总量"},
        CheckCase {"groupWithoutTotal", [](GroupProductForm &f) { f.groupAmount = "5"; }, std::nullopt},
        CheckCase {"groupPriceMissing", [](GroupProductForm &f) { f.groupPrice.clear(); }, "请填入团购价格"},
        CheckCase {"groupPriceZero", [](GroupProductForm &f) { f.groupPrice = "0.00"; }, "请填入正确的团购价格"},
        CheckCase {"groupPriceEqual", [](GroupProductForm &f) { f.groupPrice = "￥10.00"; }, "团购价格必须低于原价"},
        CheckCase {"limitLargerThanTotal", [](GroupProductForm &f) { f.groupLimit = "4"; f.groupMaxAmount = "3"; },
                   "限购数量不能超过抢购商品总量"},
        CheckCase {"limitZero", [](GroupProductForm &f) { f.groupLimit = "0"; }, "限购数量不能为0"},
        CheckCase {"groupZero", [](GroupProductForm &f) { f.groupAmount = "0"; }, "成团量不能为0"},
        CheckCase {"totalZeroLast", [](GroupProductForm &f) { f.groupMaxAmount = "0"; }, "团购商品总量不能为0"},
        CheckCase {"endOnTheStart", [](GroupProductForm &f) { f.endDate = f.startDate; }, ProductEditRules::SalePeriodAlert},
        CheckCase {"endBeforeTheStart", [](GroupProductForm &f) { f.endDate = "2024-06-02"; }, ProductEditRules::SalePeriodAlert}),
    [](const ::testing::TestParamInfo<CheckCase> &testInfo) { return std::string(testInfo.param.name); });

TEST(GroupProductFormRulesTest, TheDraftTakesExactPricesAndOnlyTheDeliveryOfAHomeDeliveringShop)
{
    GroupProductForm form = passing();
    form.price = QStringLiteral("￥200,000.01");
    // Over the limit and above the original price on purpose: fillDraft() converts without
    // checking, so refusal() has to be asked first. As cents the amount is 999999901, with nothing
    // lost to rounding.
    form.groupPrice = QStringLiteral("9999999.01");
    form.groupAmount = QStringLiteral("5");
    form.deliveryTime = QStringLiteral("3");
    form.deliveryArea = QStringLiteral("城区");
    JurvanProductDraft draft;
    GroupFormRules::fillDraft(draft, form, true);
    EXPECT_EQ(draft.type, JurvanProductDraft::GroupBuyType);
    EXPECT_EQ(draft.price, Money::fromCents(20000001));
    EXPECT_EQ(draft.groupPrice, Money::fromCents(999999901));
    EXPECT_EQ(draft.groupAmount, 5);
    // An amount left empty becomes 0 in the draft.
    EXPECT_EQ(draft.groupLimit, 0);
    // The form holds "3" and an area, but both are left out because the shop does not deliver to
    // the home.
    EXPECT_EQ(draft.deliveryTime, 0);
    EXPECT_TRUE(draft.deliveryArea.isNull());
    EXPECT_TRUE(draft.overrideShop);
    EXPECT_EQ(draft.groupEndDate, QStringLiteral("2024-06-04"));

    // The same draft is filled a second time, now with delivery, and takes over the values that
    // were held back before.
    form.deliversToHome = true;
    GroupFormRules::fillDraft(draft, form, false);
    EXPECT_EQ(draft.deliveryTime, 3);
    EXPECT_EQ(draft.deliveryArea, QStringLiteral("城区"));
}

TEST(GroupProductFormRulesTest, PriceFieldsSwitchBetweenTheBareAmountAndTheCurrencyText)
{
    // Editing works on the bare number, so the currency sign is taken off; an empty field stays
    // empty.
    EXPECT_EQ(GroupFormRules::editedPriceText(QStringLiteral("￥12.50")), QStringLiteral("12.50"));
    EXPECT_EQ(GroupFormRules::editedPriceText(QString()), QString());
    EXPECT_EQ(GroupFormRules::shownPriceText(QStringLiteral("200000.01")),
              JVSDUtilities::currencyStringWithPrice(200000.01));
    EXPECT_EQ(GroupFormRules::shownPriceText(QStringLiteral("9999999")), JVSDUtilities::currencyStringWithPrice(9999999));
    // No value means that the text is refused as a price, here for being over 9999999 and below
    // for being negative.
    EXPECT_EQ(GroupFormRules::shownPriceText(QStringLiteral("9999999.5")), std::nullopt);
    EXPECT_EQ(GroupFormRules::shownPriceText(QStringLiteral("-1")), std::nullopt);
    // The shown text must parse back to the same cents, because the form is later read from what
    // the row shows.
    EXPECT_EQ(Money::fromPriceText(*GroupFormRules::shownPriceText(QStringLiteral("200000.01"))), Money::fromCents(20000001));
}

// The arguments are whether the shop delivers to the home, the area entered and the shop's default
// area.
TEST(GroupProductFormRulesTest, OnlyAChangedAreaOfAHomeDeliveringShopAsksAboutTheDefault)
{
    EXPECT_FALSE(GroupFormRules::asksForDefaultArea(false, QStringLiteral("城区"), QStringLiteral("县城")));
    EXPECT_FALSE(GroupFormRules::asksForDefaultArea(true, QStringLiteral("城区"), QStringLiteral("城区")));
    EXPECT_TRUE(GroupFormRules::asksForDefaultArea(true, QStringLiteral("城区"), QStringLiteral("县城")));
    EXPECT_TRUE(GroupFormRules::asksForDefaultArea(true, QStringLiteral("城区"), QString())) << "no default is a change";
    // Adds the suffix without checking the range; refusal() is what rejects 0 days.
    EXPECT_EQ(GroupFormRules::deliveryTimeText(0), QStringLiteral("0天内"));
}

} // namespace
