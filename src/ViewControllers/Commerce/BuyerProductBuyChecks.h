#pragma once

#include "Core/Model/Money.h"
#include "ViewControllers/ScreenHandOffs/OrderDraft.h"

#include <QString>

class JurvanShop;
class RenderableProduct;

// The rules of a product page's buy button, without widgets: the checks before the purchase
// sheet opens, the delivery check of the chosen quantity, and what the order confirmation is
// given. The page runs the login gate and the quantity bound of its product kind between them.
class BuyerProductBuyChecks
{
public:
    static inline const QString OwnShopText = QStringLiteral("不能购买自己店铺的东西喔");
    static inline const QString OutOfStockText = QStringLiteral("商品数量不足");
    static inline const QString BelowMinimumText = QStringLiteral("订单总价未达到商家起送价，不能下单");

    BuyerProductBuyChecks() = delete;

    // Before the sheet: the buyer's own shop, then the stock; null when both pass. Without a shop
    // the product is nobody's own.
    static QString sheetFailure(const RenderableProduct &product, const JurvanShop *shop, const QString &currentUserId);
    // The shop's minimum delivery amount less the order's total, in whole cents.
    static Money remainder(qint64 quantity, const RenderableProduct &product, const JurvanShop &shop);
    // The shop delivers and the order reaches its minimum: the rule the sheet's chips show.
    static bool toHomeEnabled(qint64 quantity, const RenderableProduct &product, const JurvanShop *shop);
    // After the sheet: null when the buyer can collect or the shop delivers this order.
    static QString deliveryFailure(qint64 quantity, const RenderableProduct &product, const JurvanShop *shop);
    // What the order confirmation is told of an order of one product, but the product itself (the
    // page adds its record). Cash on delivery: only for a retail product of a shop that takes cash.
    static OrderDraft handOff(qint64 quantity, const RenderableProduct &product, const JurvanShop *shop);
};
