/*
 * Decides whether the retail form may be saved and returns the first alert that applies.
 * firstAlert parses price and stock, then hands both to flashSaleAlert when the sale is on, so the
 * sale checks can rely on a price and a stock already in range.
 */
#include "ViewControllers/Seller/SellerProduct/RetailProductEditRules.h"

#include "ViewControllers/Seller/SellerProduct/ProductEditRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

std::optional<QString> RetailProductEditRules::firstAlert(const RetailProductForm &form)
{
    const Money price = ProductEditRules::priceOfText(form.priceText);
    if (form.priceText.isEmpty() || price <= Money())
        return PriceAlert;
    if (price > ProductEditRules::kMaxPrice)
        return PriceLimitAlert;
    const qint32 stock = countOfText(form.stockText);
    if (form.stockText.isEmpty() || stock < 1)
        return StockAlert;
    if (stock > kMaxStock)
        return StockLimitAlert;
    if (!form.flashSale)
        return std::nullopt;
    return flashSaleAlert(form, price, stock);
}

std::optional<QString> RetailProductEditRules::flashSaleAlert(const RetailProductForm &form, Money price, qint32 stock)
{
    if (form.groupPriceText.isEmpty())
        return GroupPriceMissingAlert;
    const Money groupPrice = ProductEditRules::priceOfText(form.groupPriceText);
    if (groupPrice <= Money())
        return GroupPriceAlert;
    if (groupPrice >= price)
        return GroupPriceHighAlert;
    const qint32 total = countOfText(form.totalText);
    // An empty total and a typed "0" both parse to 0; only the typed one is an error.
    if (total == 0 && !form.totalText.isEmpty())
        return TotalZeroAlert;
    if (total > stock)
        return TotalAboveStockAlert;
    const qint32 limit = countOfText(form.limitText);
    if (limit == 0 && !form.limitText.isEmpty())
        return LimitZeroAlert;
    // With stock 10 and total 5, a limit of 6 fails. With the total empty, the limit may go up to
    // 10.
    if (limit > stock || (total >= 1 && limit > total))
        return LimitAboveAlert;
    // A sale that ends before it starts would be published as a sale nobody can buy.
    if (!ProductEditRules::isSalePeriodValid(form.startText, form.endText, SaleDatePattern))
        return ProductEditRules::SalePeriodAlert;
    return std::nullopt;
}

qint32 RetailProductEditRules::countOfText(const QString &text)
{
    // Reads leading digits and ignores the rest: "12 pcs" gives 12, "abc" gives 0.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?[0-9]+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const qlonglong value = match.captured(1).toLongLong(&ok);
    // The pattern guarantees digits, so a failed conversion means overflow. Returning the extreme
    // value lets a huge stock fail the upper limit instead of reading as 0.
    if (!ok)
        return match.captured(1).startsWith(QLatin1Char('-')) ? std::numeric_limits<qint32>::min()
                                                               : std::numeric_limits<qint32>::max();
    return qint32(std::clamp<qlonglong>(value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

bool RetailProductEditRules::isStockFieldValid(const QString &text)
{
    // An empty field passes here and is refused by firstAlert on saving.
    if (text.isEmpty())
        return true;
    const qint32 stock = countOfText(text);
    return stock >= 1 && stock <= kMaxStock;
}
