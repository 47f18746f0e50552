/*
 * Stateless decisions taken from a single order, so that the page only has to place the results.
 * Each call reads the order's fields as they are then, which means a changed status shows in the
 * next answer. The share lookups all go through sharedLine, so image, name and product come from
 * the same line.
 */
#include "ViewControllers/Payment/PlacedOrderDetailRules.h"

#include "Core/Model/JurvanOrder.h"
#include "Core/Model/JurvanProduct.h"
#include "Core/Model/ProductInfo.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/OrderStatus.h"
#include "Core/Utilities/NSStringExtensions.h"

PlacedOrderDetailRules::TotalTexts PlacedOrderDetailRules::totalTexts(const JurvanOrder &order)
{
    if (order.discount > Money())
        return {QStringLiteral("优惠: -") + NSStringExtensions::stringWithPrice(order.discount),
                QStringLiteral("共计: ") + NSStringExtensions::stringWithPrice(order.turnover - order.discount)};
    return {QString(), QStringLiteral("共计: ") + NSStringExtensions::stringWithPrice(order.turnover)};
}

bool PlacedOrderDetailRules::isGroupBuy(const JurvanOrder &order)
{
    return order.type == GroupBuyType;
}

// The order number is required because an order without one gets no voucher, whatever its status.
bool PlacedOrderDetailRules::showsVoucher(const JurvanOrder &order)
{
    return (order.type == 1 || order.type == GroupBuyType) && order.orderStatus() != OrderStatus::PaymentUnfinished
           && !order.orderNum.isEmpty();
}

// Narrower than showsVoucher: a type 1 order can show a voucher, yet it leaves the screen's
// brightness alone.
bool PlacedOrderDetailRules::raisesBrightness(const JurvanOrder &order)
{
    return order.type == GroupBuyType && order.orderStatus() == OrderStatus::PaidOnline && !order.orderNum.isEmpty();
}

QString PlacedOrderDetailRules::deliveryText(const JurvanOrder &order)
{
    // Self-fetch is tested first and wins if the order is marked for home delivery too.
    if (order.selfFetch())
        return QStringLiteral("到店自提");
    return order.toHome() ? QStringLiteral("商家配送") : QString();
}

QString PlacedOrderDetailRules::pickUpAddress(const JurvanOrder &order)
{
    const QString address = order.fetchAddress();
    if (!address.isEmpty())
        return address;
    return order.item && order.item->owner ? order.item->owner->address : QString();
}

QString PlacedOrderDetailRules::closingReasonText(const JurvanOrder &order)
{
    QString text = order.reason;
    if (!order.sellerMemo.isEmpty())
        text += QStringLiteral("  ") + order.sellerMemo;
    return text;
}

namespace {

// The empty check has to come first, since QList's last() needs at least one element.
std::shared_ptr<ProductInfo> sharedLine(const JurvanOrder &order)
{
    return order.productInfos.isEmpty() ? nullptr : order.productInfos.last();
}

} // namespace

QString PlacedOrderDetailRules::sharedImageId(const JurvanOrder &order)
{
    const auto line = sharedLine(order);
    return line ? line->image() : QString();
}

QString PlacedOrderDetailRules::sharedProductName(const JurvanOrder &order)
{
    const auto line = sharedLine(order);
    return line ? line->name : QString();
}

std::shared_ptr<JurvanProduct> PlacedOrderDetailRules::sharedProduct(const JurvanOrder &order)
{
    const auto line = sharedLine(order);
    if (!line)
        return nullptr;
    // Built anew on each call, with just these four fields taken from the line.
    auto product = std::make_shared<JurvanProduct>();
    product->productId = line->productId;
    product->name = line->name;
    product->imageIds = line->images;
    product->type = line->type;
    return product;
}
