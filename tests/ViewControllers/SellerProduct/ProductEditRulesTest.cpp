/*
 * Pins the rules behind the retail product form without building a screen. Draft checks, price
 * reading and formatting, the form's chain of alerts and the reading of count fields are each
 * tested through static calls. The two builders below supply forms with sale dates in the right
 * order, and the table rows then vary a price, count or date around its limit. An empty optional
 * stands for a form or draft that passes.
 */
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanProductDraft.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"
#include "ViewControllers/Seller/SellerProduct/RetailProductEditRules.h"

#include <gtest/gtest.h>

namespace {

using Rules = RetailProductEditRules;

// The sale runs for two hours from 10:00 to 12:00, so a flash sale built on this form passes the
// date check unless a row overwrites the dates.
RetailProductForm retail(const QString &price, const QString &stock)
{
    RetailProductForm form;
    form.priceText = price;
    form.stockText = stock;
    form.startText = QStringLiteral("2026-12-20 10:00:00");
    form.endText = QStringLiteral("2026-12-20 12:00:00");
    return form;
}

// Rows below depend on the fixed price of 20.00 and stock of 10: a sale price of 20 is equal and
// refused, a total of 12 or a limit of 11 is above the stock. Changing either value moves those
// boundaries.
RetailProductForm flashSale(const QString &groupPrice, const QString &total, const QString &limit)
{
    RetailProductForm form = retail(QStringLiteral("￥20.00"), QStringLiteral("10"));
    form.flashSale = true;
    form.groupPriceText = groupPrice;
    form.totalText = total;
    form.limitText = limit;
    return form;
}

} // namespace

// The draft is repaired one field at a time, so each expectation shows that the next check is
// reached once the one before it passes.
TEST(ProductEditRulesTest, TheBaseChecksNameDescriptionAndPicturesInThatOrder)
{
    JurvanProductDraft draft;
    EXPECT_EQ(ProductEditRules::firstBaseAlert(draft), ProductEditRules::NameAlert) << "only the first failure shows";
    draft.name = QString(31, QLatin1Char('n'));
    EXPECT_EQ(ProductEditRules::firstBaseAlert(draft), ProductEditRules::NameAlert);
    // Thirty characters pass where 31 failed. This one takes three bytes in UTF-8, so a limit
    // counted in bytes would see 90 and refuse the name.
    draft.name = QString(30, QChar(0x6843));
    draft.desc = QString(251, QLatin1Char('d'));
    EXPECT_EQ(ProductEditRules::firstBaseAlert(draft), ProductEditRules::DescAlert);
    draft.desc = QString(250, QLatin1Char('d'));
    EXPECT_EQ(ProductEditRules::firstBaseAlert(draft), ProductEditRules::NoImageAlert)
        << "a loaded description up to 250 may be saved";
    // A default-made image is enough here: the check wants an entry in the list, not a loaded
    // picture.
    draft.productImages = {std::make_shared<JurvanImage>()};
    EXPECT_EQ(ProductEditRules::firstBaseAlert(draft), std::nullopt);
}

TEST(ProductEditRulesTest, PricesAreReadAndShownToTheCent)
{
    struct Case
    {
        QString text;
        qint64 cents;
        bool inRange;
        // Compared only for rows in range; the others leave it empty.
        QString shown;
    };
    // The upper bound is 999999900 cents inclusive, so one cent more is out. The sign and
    // thousands comma are dropped on reading. Text without a number reads as 0, which is in range
    // here although the retail checks refuse a price of 0.
    const Case cases[] = {
        {QStringLiteral("9999999"), 999999900, true, QStringLiteral("￥9999999.00")},
        {QStringLiteral("9999999.01"), 999999901, false, QString()},
        {QStringLiteral("200000.01"), 20000001, true, QStringLiteral("￥200000.01")},
        {QStringLiteral("￥1,234.50"), 123450, true, QStringLiteral("￥1234.50")},
        {QStringLiteral("12.5"), 1250, true, QStringLiteral("￥12.50")},
        {QStringLiteral("abc"), 0, true, QStringLiteral("￥0.00")},
        {QStringLiteral("-3"), -300, false, QString()},
    };
    for (const Case &c : cases) {
        // Cents are compared as whole numbers because rounding shows up at this size: a
        // single-precision float near 200000 moves in steps of 1/64, so 200000.01 would come back
        // as 200000.02.
        const Money price = ProductEditRules::priceOfText(c.text);
        EXPECT_EQ(price.cents(), c.cents) << c.text.toStdString();
        EXPECT_EQ(ProductEditRules::isPriceInRange(price), c.inRange) << c.text.toStdString();
        if (c.inRange)
            EXPECT_EQ(ProductEditRules::currencyTextOfPrice(price), c.shown) << c.text.toStdString();
    }
    EXPECT_EQ(ProductEditRules::editingTextOfPrice(QStringLiteral("￥200000.01")), QStringLiteral("200000.01"));
}

// Each row keeps the other values valid, so the expected alert can come only from the value its
// name mentions.
TEST(ProductEditRulesTest, RetailChecksStopAtTheFirstFailure)
{
    struct Case
    {
        const char *name;
        RetailProductForm form;
        std::optional<QString> alert;
    };
    // Takes the form by value, so the dates are changed on a copy that is then returned into the
    // row.
    auto withDates = [](RetailProductForm form, const QString &start, const QString &end) {
        form.startText = start;
        form.endText = end;
        return form;
    };
    // An empty total or limit means none was set and passes, while a typed 0 is refused. The limit
    // is measured against the total when there is one, otherwise against the stock: with stock 10
    // a limit of 10 passes and 11 fails, with a total of 3 a limit of 3 passes and 5 fails.
    const Case cases[] = {
        {"no price", retail(QString(), QStringLiteral("1")), Rules::PriceAlert},
        {"price 0", retail(QStringLiteral("0"), QStringLiteral("1")), Rules::PriceAlert},
        {"highest price", retail(QStringLiteral("9999999"), QStringLiteral("1")), std::nullopt},
        {"one cent over", retail(QStringLiteral("9999999.01"), QStringLiteral("1")), Rules::PriceLimitAlert},
        {"stock 0", retail(QStringLiteral("5"), QStringLiteral("0")), Rules::StockAlert},
        {"no stock", retail(QStringLiteral("5"), QString()), Rules::StockAlert},
        {"highest stock", retail(QStringLiteral("5"), QStringLiteral("9999")), std::nullopt},
        {"stock over", retail(QStringLiteral("5"), QStringLiteral("10000")), Rules::StockLimitAlert},
        {"no sale price", flashSale(QString(), QString(), QString()), Rules::GroupPriceMissingAlert},
        {"sale price 0", flashSale(QStringLiteral("0"), QString(), QString()), Rules::GroupPriceAlert},
        {"sale price equal", flashSale(QStringLiteral("20"), QString(), QString()), Rules::GroupPriceHighAlert},
        {"sale price a cent lower", flashSale(QStringLiteral("19.99"), QString(), QString()), std::nullopt},
        {"total over stock", flashSale(QStringLiteral("9"), QStringLiteral("12"), QString()), Rules::TotalAboveStockAlert},
        {"total typed 0", flashSale(QStringLiteral("9"), QStringLiteral("0"), QString()), Rules::TotalZeroAlert},
        {"limit typed 0", flashSale(QStringLiteral("9"), QString(), QStringLiteral("0")), Rules::LimitZeroAlert},
        {"limit the stock", flashSale(QStringLiteral("9"), QString(), QStringLiteral("10")), std::nullopt},
        {"limit over stock", flashSale(QStringLiteral("9"), QString(), QStringLiteral("11")), Rules::LimitAboveAlert},
        {"limit over total", flashSale(QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("5")), Rules::LimitAboveAlert},
        {"limit the total", flashSale(QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("3")), std::nullopt},
        {"sale ends at its start",
         withDates(flashSale(QStringLiteral("9"), QString(), QString()), QStringLiteral("2026-12-20 10:00:00"),
                   QStringLiteral("2026-12-20 10:00:00")),
         ProductEditRules::SalePeriodAlert},
        {"sale ends before it starts",
         withDates(flashSale(QStringLiteral("9"), QString(), QString()), QStringLiteral("2026-12-20 10:00:00"),
                   QStringLiteral("2026-12-19 10:00:00")),
         ProductEditRules::SalePeriodAlert},
        {"dates of a switched-off sale are not checked",
         withDates(retail(QStringLiteral("5"), QStringLiteral("1")), QStringLiteral("2026-12-20 10:00:00"),
                   QStringLiteral("2026-12-19 10:00:00")),
         std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rules::firstAlert(c.form), c.alert) << c.name;
}

TEST(ProductEditRulesTest, CountFieldsReadTheirLeadingWholeNumber)
{
    EXPECT_EQ(Rules::countOfText(QStringLiteral("12")), 12);
    // The fraction is cut off, not rounded to 13.
    EXPECT_EQ(Rules::countOfText(QStringLiteral("12.7")), 12);
    EXPECT_EQ(Rules::countOfText(QStringLiteral("")), 0);
    // Too large a number is clamped, so it still lies above the stock limit of 9999; reading it as
    // 0 would call for a different alert.
    EXPECT_EQ(Rules::countOfText(QStringLiteral("99999999999")), std::numeric_limits<qint32>::max());
    // An empty box passes the field check, yet firstAlert refuses a form without stock.
    EXPECT_TRUE(Rules::isStockFieldValid(QString()));
    EXPECT_TRUE(Rules::isStockFieldValid(QStringLiteral("9999")));
    EXPECT_FALSE(Rules::isStockFieldValid(QStringLiteral("10000")));
    EXPECT_FALSE(Rules::isStockFieldValid(QStringLiteral("0")));
}
