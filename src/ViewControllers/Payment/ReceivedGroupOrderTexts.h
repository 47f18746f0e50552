#pragma once

#include "Core/Model/Money.h"
#include "UIUtils/Text/AttributedText.h"

#include <QList>
#include <QString>

#include <memory>

class JurvanOrder;

// What the seller's group-order rows say about an order. A group order's price and quantity are
// those of its last ordered line; amounts are whole cents.
class ReceivedGroupOrderTexts
{
public:
    struct Line
    {
        Money price;
        qint32 quantity = 0;
    };

    ReceivedGroupOrderTexts() = delete;

    // The last line with a positive quantity; zero price and quantity without one.
    static Line lastLine(const JurvanOrder &order);

    // "￥68.00x3件商品 共计: 204.00元" (price and quantity of the last line, the order's turnover).
    static QString indicatorDetailText(const JurvanOrder &order);
    // "￥68.00x3件商品".
    static QString batchDetailText(const JurvanOrder &order);
    // "共计: 68.00".
    static QString batchFooterDetailText(const JurvanOrder &order);
    // "未成团", "已成团", or empty for any other group state.
    static QString groupStatusText(const JurvanOrder &order);
    // The buyer's name (13 pt, skin "a"), then " :" and the memo (12 pt, skin "b"), each only
    // when not empty.
    static AttributedText buyerTitle(const JurvanOrder &order);

    // The batch total: the group order's unit price times the quantities the sub-orders ordered.
    struct Total
    {
        Money unitPrice;
        qint64 quantity = 0;
        Money amount;
    };
    static Total batchTotal(const JurvanOrder &groupOrder, const QList<std::shared_ptr<JurvanOrder>> &subOrders);
    // "￥9.90x5件商品 共计: 49.50元".
    static QString batchTotalText(const Total &total);
};
