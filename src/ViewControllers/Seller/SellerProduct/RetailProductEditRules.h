#pragma once

#include "Core/Model/Money.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// What the retail editor's fields hold, as typed or as shown after formatting.
struct RetailProductForm
{
    QString priceText;
    QString stockText;
    bool flashSale = false;
    QString groupPriceText;
    QString limitText; // empty: no limit per buyer
    QString totalText; // empty: the whole stock is on sale
    QString startText; // "yyyy-MM-dd HH:mm:ss"
    QString endText;
};

// The retail editor's rules without widgets: its checks in their order (prices in exact cents),
// and what a price or stock field says when the seller leaves it.
class RetailProductEditRules
{
public:
    static constexpr qint32 kMaxStock = 9999;
    static inline const QString SaleDatePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

    static inline const QString PriceAlert = QStringLiteral("请输入正确的原价");
    static inline const QString PriceLimitAlert = QStringLiteral("原价最高为9,999,999");
    static inline const QString StockAlert = QStringLiteral("请输入正确的库存");
    static inline const QString StockLimitAlert = QStringLiteral("库存最高为9,999");
    static inline const QString StockFieldAlert = QStringLiteral("输入库存有误，请重新输入，最高为9,999");
    static inline const QString GroupPriceMissingAlert = QStringLiteral("请填入抢购价格");
    static inline const QString GroupPriceAlert = QStringLiteral("请填入正确的抢购价格");
    static inline const QString GroupPriceHighAlert = QStringLiteral("抢购价格必须低于原价");
    static inline const QString TotalZeroAlert = QStringLiteral("抢购商品总量不能为0");
    static inline const QString TotalAboveStockAlert = QStringLiteral("抢购商品总量不能超过商品库存");
    static inline const QString LimitZeroAlert = QStringLiteral("限购数量不能为0");
    static inline const QString LimitAboveAlert = QStringLiteral("限购数量不能超过抢购商品总量以及商品库存");

    RetailProductEditRules() = delete;

    // The first failing check; nil when the form may go. Without the flash sale only the price
    // and the stock count.
    static std::optional<QString> firstAlert(const RetailProductForm &form);
    // The leading whole number of a count field's text, 0 when there is none.
    static qint32 countOfText(const QString &text);
    // A left stock field with text outside 1 to 9,999 is told at once.
    static bool isStockFieldValid(const QString &text);

private:
    static std::optional<QString> flashSaleAlert(const RetailProductForm &form, Money price, qint32 stock);
};
