#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

class JurvanOrder;
class JurvanProduct;

// What the buyer's order page decides from an order, apart from the page: the total line, the
// voucher and its brightness, the delivery lines, the closing reason and what a share for the
// discount sends.
class PlacedOrderDetailRules
{
public:
    static constexpr qint32 GroupBuyType = 2;

    struct TotalTexts
    {
        QString discount; // empty without a discount
        QString total;
    };

    PlacedOrderDetailRules() = delete;

    // "优惠: -5.00" over "共计: 25.00" (turnover less discount), or the total alone.
    static TotalTexts totalTexts(const JurvanOrder &order);
    // Orders of types 1 and 2 with a number carry the voucher, except while unpaid.
    static bool showsVoucher(const JurvanOrder &order);
    // A formed group order's voucher is shown at full brightness.
    static bool raisesBrightness(const JurvanOrder &order);
    static bool isGroupBuy(const JurvanOrder &order);
    // "到店自提" or "商家配送"; nil for neither.
    static QString deliveryText(const JurvanOrder &order);
    // The pick-up address, or the shop owner's when the order names none.
    static QString pickUpAddress(const JurvanOrder &order);
    // The reason, then two spaces and the seller's memo when there is one.
    static QString closingReasonText(const JurvanOrder &order);
    // The shared product is the order's last line: its first image id, nil without any.
    static QString sharedImageId(const JurvanOrder &order);
    static QString sharedProductName(const JurvanOrder &order);
    // The last line as a product, so that the share is reported as a product's; nullptr
    // without lines.
    static std::shared_ptr<JurvanProduct> sharedProduct(const JurvanOrder &order);
};
